#include "automation/mouse_sender.h"

#include <cstdint>

namespace {

// Added to the position value of wheel and context-menu messages: it shifts
// the point by 585 across and 383 down.
constexpr std::int64_t kShiftedPointOffset = 25100873;  // 0x017F0249
constexpr WPARAM kWheelForward = 0x00780010;             // delta +120, low word 0x0010
constexpr WPARAM kWheelBack = 0xFF880010;                // delta -120, low word 0x0010
constexpr WPARAM kContextMenuWParam = 132782;
// The move that goes before every button's messages carries 2, not 0.
constexpr WPARAM kMoveWParam = 2;

// The position value, computed wide and truncated to 32 bits as posted.
LPARAM PositionValue(std::int64_t value) { return static_cast<LPARAM>(static_cast<std::int32_t>(value)); }

struct ButtonMessages {
  UINT down;
  WPARAM downWParam;
  UINT up;
  WPARAM upWParam;
  UINT doubleClick;
};

// Left, right and middle: the press carries its button's flag; the right
// button's release carries it too, the others' releases 0.
const ButtonMessages* MessagesOfButton(int button) {
  static const ButtonMessages kLeft{WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP, 0, WM_LBUTTONDBLCLK};
  static const ButtonMessages kRight{WM_RBUTTONDOWN, MK_RBUTTON, WM_RBUTTONUP, MK_RBUTTON, WM_RBUTTONDBLCLK};
  static const ButtonMessages kMiddle{WM_MBUTTONDOWN, MK_MBUTTON, WM_MBUTTONUP, 0, WM_MBUTTONDBLCLK};
  switch (button) {
    case 0:
    case 1: return &kLeft;
    case 2: return &kRight;
    case 3: return &kMiddle;
    default: return nullptr;
  }
}

}  // namespace

HWND DesktopIconListView() {
  HWND programManager = FindWindowA("Progman", "Program Manager");
  if (!programManager) return nullptr;
  HWND view = FindWindowExA(programManager, nullptr, "SHELLDLL_DefView", nullptr);
  if (!view) return nullptr;
  return FindWindowExA(view, nullptr, "SysListView32", nullptr);
}

POINT ClientOrigin(HWND window) {
  if (!window) window = GetForegroundWindow();
  POINT origin{0, 0};
  if (!ClientToScreen(window, &origin)) return {0, 0};
  return origin;
}

POINT CursorInClient(HWND window) {
  POINT origin{0, 0};
  if (window) origin = ClientOrigin(window);
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  return {cursor.x - origin.x, cursor.y - origin.y};
}

void PostMouse(HWND window, std::optional<int> x, std::optional<int> y, int button, int action) {
  if (!window) {
    window = DesktopIconListView();
    // Posting to a null window would drop the messages into this thread's
    // own queue, so with no list view there is nobody to post to.
    if (!window) return;
  }
  const POINT cursor = CursorInClient(window);
  const std::int64_t position = static_cast<std::int64_t>(x.value_or(cursor.x)) +
                                65536 * static_cast<std::int64_t>(y.value_or(cursor.y));
  const LPARAM v = PositionValue(position);
  const LPARAM shifted = PositionValue(position + kShiftedPointOffset);

  if (button == 4 || button == 5) {
    PostMessageA(window, WM_MOUSEWHEEL, button == 4 ? kWheelForward : kWheelBack, shifted);
    return;
  }
  PostMessageA(window, WM_MOUSEMOVE, kMoveWParam, v);
  if (const ButtonMessages* messages = MessagesOfButton(button)) {
    const bool click = action == 0 || action == 1;
    const bool doubleClick = action == 2;
    if (click || doubleClick || action == 3) PostMessageA(window, messages->down, messages->downWParam, v);
    if (click || doubleClick || action == 4) PostMessageA(window, messages->up, messages->upWParam, v);
    if (doubleClick) PostMessageA(window, messages->doubleClick, 0, v);
  }
  if (button == 2) PostMessageA(window, WM_CONTEXTMENU, kContextMenuWParam, shifted);
}

void PostedClicks::LeftClick(WindowHandle window, int x, int y) {
  PostMouse(reinterpret_cast<HWND>(window), x, y);
}
