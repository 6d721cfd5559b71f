#pragma once
// The form loader and the loaded form: builds a top-level window and its
// units from a FormDescription (our skinned controls, the run time's label
// and timer), plays the form's music from creation until the window is
// destroyed, stops its timers for good when the window is destroyed, and
// raises the form's events:
//   created   during Load, once the window and its units exist and show;
//   may-close on WM_CLOSE and WM_QUERYENDSESSION, where false keeps the
//             window (and refuses the end of the session);
//   the units' events, through the handlers bound by name.
// Any handler may end the form (destroy it, delete it, destroy its window):
// a copy of the handler runs, and nothing of what it may have ended is
// touched after it.
// Destroying the window ends the run time's message loop; the session's
// end ends the program. Windows only.
//
//   Form form;
//   form.Load(MainFormDescription(), events);  // created runs in here
//   form.SetLeft(20);
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/form/form_description.h"
#include "controls/control_kit.h"
#include "controls/control_window.h"
#include "runtime/music_player.h"
#include "runtime/owned_window.h"
#include "runtime/program.h"
#include "runtime/timer_unit.h"

class CheckBox;
class LabelUnit;
class PushButton;

class Form final : private OwnedWindow {
 public:
  Form();
  ~Form() override;

  // False when the system refuses the window; a description at fault (a
  // unit placed in a missing group box, a handler for a unit without that
  // event) is a fatal run-time error.
  bool Load(const FormDescription& description, FormEvents events);

  using OwnedWindow::Handle;
  // The unit's window (a timer's hidden one); null for an unknown name.
  HWND UnitHandle(const std::string& name) const;
  TimerUnit* Timer(const std::string& name) const;
  PushButton* Button(const std::string& name) const;
  CheckBox* Box(const std::string& name) const;
  LabelUnit* Label(const std::string& name) const;

  void SetLeft(int left);
  void SetTop(int top);

  // Every write stops the music and starts it again under the new mode.
  void SetMusicMode(int mode);
  int MusicMode() const { return musicMode_; }
  const MusicPlayer* Music() const { return music_.get(); }

  // Destroys the window and its units and stops the music; what the end of
  // the program does to a loaded form.
  void Destroy();

 private:
  struct LoadedUnit {
    std::string name;
    UnitKind kind;
    std::unique_ptr<ControlWindow> control;
    std::unique_ptr<TimerUnit> timer;
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void LoadUnit(const UnitDescription& unit, HWND windowArea);
  void CheckHandlers() const;
  const LoadedUnit* Find(const std::string& name) const;
  void SetPosition(int left, int top);
  bool MayClose();

  ControlKit kit_;
  FormEvents events_;
  std::vector<LoadedUnit> units_;
  std::unique_ptr<MusicPlayer> music_;
  Bytes musicFile_;
  int musicMode_ = 0;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  std::optional<ShutdownStep> shutdown_;
};
