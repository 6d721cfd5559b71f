#pragma once
// The small records a UIHost keeps; its frame flags are elements/'s
// frame_flags.h, its border styles and background modes paint/'s
// skin_styles.h, its size (HostSize) paint/'s surface_present.h.
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string>

#include "skin/elements/frame_flags.h"
#include "skin/paint/skin_styles.h"
#include "skin/paint/surface_present.h"

class UIElement;

// An element's access key; only the low byte of key is compared. At most
// one entry per element.
struct AccessKeyEntry {
  UIElement* element = nullptr;
  std::uint32_t key = 0;
};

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
