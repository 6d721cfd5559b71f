#include "skin/popup/popup_window.h"

#include <initializer_list>

#include "skin/host/host_hooks.h"

std::uintptr_t WindowProperty(HWND window, const char* name) {
  return reinterpret_cast<std::uintptr_t>(GetPropA(window, name));
}

void SetWindowProperty(HWND window, const char* name, std::uintptr_t value) {
  SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

HWND WindowPropertyWindow(HWND window, const char* name) { return static_cast<HWND>(GetPropA(window, name)); }

namespace {

void OnDeactivated(HWND window, int flags, HWND activated) {
  if (flags == WNDFLAG_MENU) {
    // Moving between the menus of one chain leaves the chain open; anything
    // else closes it from its root. A menu of another chain counts as
    // anything else: when that menu ends, activation goes to its owner, and
    // this chain would never hear of it again.
    const HWND root = WindowPropertyWindow(window, kMenuRootProperty);
    if (WindowPropertyWindow(activated, kMenuRootProperty) != root) {
      PostMessageA(root, WM_CLOSE, 0, 0);
    }
  } else if (flags == WNDFLAG_AUTOCLOSE) {
    PostMessageA(window, WM_CLOSE, 0, 0);
  }
}

void RemoveProperties(HWND window, int flags) {
  if (flags == WNDFLAG_MENU) {
    // A submenu takes its handle off the parent menu (its owner): left
    // there, the handle could name another window once this one has gone,
    // which the parent's items would then close.
    const HWND parent = GetWindow(window, GW_OWNER);
    if (parent != nullptr && WindowPropertyWindow(parent, kMenuSubProperty) == window) {
      RemovePropA(parent, kMenuSubProperty);
    }
    for (const char* name : {kMenuRootProperty, kMenuSubProperty, kMenuActProperty, kMenuEventProperty}) {
      RemovePropA(window, name);
    }
  } else if (flags == WNDFLAG_MSGBOX) {
    RemovePropA(window, kMsgBoxProperty);
  }
  RemovePropA(window, kWindowFlagsProperty);
}

}  // namespace

LRESULT PopupWindowHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int flags = static_cast<int>(WindowProperty(window, kWindowFlagsProperty));
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) OnDeactivated(window, flags, reinterpret_cast<HWND>(lParam));
      break;
    case WM_KEYDOWN:
      if (flags == WNDFLAG_MENU) SendMessageA(window, WM_SYSKEYDOWN, wParam, lParam);
      if (wParam == VK_ESCAPE) PostMessageA(window, WM_CLOSE, 0, 0);
      break;
    case WM_DESTROY:
      RemoveProperties(window, flags);
      break;
    default:
      break;
  }
  return kLeaveToHost;
}
