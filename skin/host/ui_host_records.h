#pragma once
// The small records a UIHost keeps; its frame flags and border styles
// are in frame_flags.h.
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string>

#include "skin/host/frame_flags.h"

class UIElement;

// The window's width and height in pixels (GetWindowRect right - left,
// bottom - top).
struct HostSize {
  int width = 0;
  int height = 0;
};
inline bool operator==(const HostSize& a, const HostSize& b) { return a.width == b.width && a.height == b.height; }
inline bool operator!=(const HostSize& a, const HostSize& b) { return !(a == b); }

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
