/*
 * Registers system-wide hot keys for a receiving window and subclasses that window once. Its
 * subclass procedure sends the feedback message to the latest target before passing WM_HOTKEY on.
 * A static registry holds the next identifier, the current target and each window's identifiers.
 * At WM_NCDESTROY the subclass procedure unregisters that window's keys and removes itself.
 */
#include "runtime/hotkey_service.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <vector>

// The receiving window is subclassed so that the feedback goes out before
// the window's own procedure sees WM_HOTKEY. All of this runs on the
// user-interface thread, so the service's state needs no lock.

namespace {

// The feedback message's value also serves as the subclass identifier, so adding and removing the
// subclass name the same one.
constexpr UINT_PTR kSubclassId = kHotkeyFeedbackMessage;

struct HotkeyRegistry {
  int nextId = kFirstHotkeyId;
  HWND target = nullptr;
  std::map<HWND, std::vector<int>> idsByWindow;
};

HotkeyRegistry& Registry() {
  static HotkeyRegistry registry;
  return registry;
}

UINT SystemModifiers(int modifiers) {
  UINT flags = 0;
  if (modifiers & kHotkeyCtrl) flags |= MOD_CONTROL;
  if (modifiers & kHotkeyShift) flags |= MOD_SHIFT;
  if (modifiers & kHotkeyAlt) flags |= MOD_ALT;
  return flags;
}

bool IsRegisteredFor(HWND window, int id) {
  const auto found = Registry().idsByWindow.find(window);
  return found != Registry().idsByWindow.end() &&
         std::find(found->second.begin(), found->second.end(), id) != found->second.end();
}

LRESULT CALLBACK ReceiverProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Only identifiers this service registered for the window send feedback; any other WM_HOTKEY
  // goes straight to the window.
  if (message == WM_HOTKEY && IsRegisteredFor(window, static_cast<int>(wParam))) {
    if (Registry().target != nullptr)
      SendMessageA(Registry().target, kHotkeyFeedbackMessage, wParam, 0);
  } else if (message == WM_NCDESTROY) {
    // Dropping the window's entry means a new registration for that handle subclasses it again.
    const auto found = Registry().idsByWindow.find(window);
    if (found != Registry().idsByWindow.end()) {
      for (int id : found->second) UnregisterHotKey(window, id);
      Registry().idsByWindow.erase(found);
    }
    RemoveWindowSubclass(window, &ReceiverProcedure, kSubclassId);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

int RegisterGlobalHotkey(HWND receivingWindow, HWND targetWindow, int modifiers, int virtualKey) {
  if (!IsWindow(receivingWindow)) return 0;
  HotkeyRegistry& registry = Registry();
  const int id = registry.nextId;
  if (!RegisterHotKey(receivingWindow, id, SystemModifiers(modifiers), static_cast<UINT>(virtualKey))) return 0;
  // A window already in the map is already subclassed, so it is not subclassed twice.
  const bool subclassed = registry.idsByWindow.count(receivingWindow) != 0;
  if (!subclassed && !SetWindowSubclass(receivingWindow, &ReceiverProcedure, kSubclassId, 0)) {
    UnregisterHotKey(receivingWindow, id);
    return 0;
  }
  registry.idsByWindow[receivingWindow].push_back(id);
  registry.target = targetWindow;
  ++registry.nextId;
  return id;
}
