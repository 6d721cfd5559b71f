#pragma once
// HostTooltip: a host's tooltip control and its one tool, moved onto the
// element the mouse is over or the element whose tip is being set. Made at
// attach, taken away at detach before the host gives the window's
// procedure back: the tool subclasses the window above the host's thunk.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "skin/host/ui_host_owned.h"
#include "skin/platform/rect_f.h"

// The host's copy of the one tool of its tooltip control. Each time the
// host talks to the control it lays the values out as a TOOLINFOA of 44
// bytes (Layout) and copies them back afterwards (CopyBack).
struct ToolInfo {
  UINT size = 0;            // 44 once the host has its tooltip
  UINT flags = 0;           // TTF_SUBCLASS
  HWND window = nullptr;    // the host window
  UINT_PTR id = 0;
  RECT rect{};              // the tool's area
  HINSTANCE instance = nullptr;
  std::string text;         // the tip; empty = none
  LPARAM parameter = 0;     // never read

  // The values as the control's record. Its text points into this record
  // and stays valid until the text is changed.
  TTTOOLINFOA Layout();

  // Takes back what the control may have written into the record. A null
  // text empties the tip; a text pointer that is neither this record's own
  // buffer, a resource id nor the callback marker is copied as the new tip;
  // the others leave the tip as it is.
  void CopyBack(const TTTOOLINFOA& info);
};

// The byte count of the record the host hands the tooltip control: the
// layout without its last, reserved field.
constexpr UINT kToolInfoSize = 44;

class HostTooltip {
 public:
  // Attach: the control, topmost, with no tool yet, for owner's tips.
  void Create(HWND owner);
  // The tool on area with text; an empty text takes the tool away.
  void Show(const RectF& area, const std::string& text);
  // Detach: the tool and the control go.
  void Destroy();

  HWND window() const { return window_.get(); }
  const ToolInfo& tool() const { return tool_; }

 private:
  // Sends a tool message with the tool record laid out for the control,
  // and takes back what the control wrote into it.
  void SendToolMessage(UINT message);

  UniqueWindow window_;
  ToolInfo tool_;
};
