#pragma once
// A form as the program describes it: the window, its units (each with a
// kind, a place, a text and pictures; a unit may be placed in a group box
// of the form, at a place inside it) and the handlers bound to their events.
// The form loader (form.h) builds the window from it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controls/control_geometry.h"
#include "runtime/bytes.h"

enum class UnitKind {
  WindowSkin,  // skins the whole window; its place is not used. 8 pictures (window_skin_layout.h)
  GroupBox,    // title; 1 picture: its icon
  TextBox,     // read-only multi-line text
  PictureBox,  // 1 picture, a GIF plays its frames in a loop
  PushButton,  // caption; 4 state pictures; event 0
  CheckBox,    // caption; 6 state pictures; event 0 after flipping
  Label,       // text; the feedback event with two integers
  Timer,       // period in milliseconds (0 stopped); the periodic event; never shown
};

struct UnitDescription {
  std::string name;
  UnitKind kind = UnitKind::Label;
  ControlRect place;
  std::string container;  // the group box it is placed in; empty for the window
  std::string text;       // caption, title, contents or label text
  std::vector<Bytes> pictures;
  int period = 0;         // timers only
};

struct FormDescription {
  std::string name;
  ControlRect place;       // the whole window, on the screen
  std::string title;
  int iconResource = 0;    // the program's icon resource shown for the window; 0 for none
  Bytes music;             // a WAV file played from creation; empty for none
  int musicMode = 0;       // 0 loop, 1 once, other values silent
  std::vector<UnitDescription> units;
};

// Handlers by unit name. Every name must be a unit of a kind that has the
// event; anything else is a fault in the program, fatal when loading.
struct FormEvents {
  std::function<void()> created;   // once, while loading, after the window shows
  std::function<bool()> mayClose;  // false keeps the window; none: it closes
  std::map<std::string, std::function<void()>> clicked;                  // event 0: push buttons, check boxes
  std::map<std::string, std::function<void(int first, int second)>> feedback;  // labels
  std::map<std::string, std::function<void()>> ticked;                   // timers
};
