#pragma once
// Input as a person gives it, for the tests that drive the module's popups
// as a user would: the mouse moved and clicked and keys pressed through
// SendInput. The system then does what it does for a person: it finds the
// window under the cursor, activates a clicked window, and sends keys to
// the window that has the keyboard. (Posted messages would skip all that.)
#include <windows.h>

// The absolute position of a point of the primary screen as SendInput
// takes it: 0 to 65535 across the screen. The system turns it back into
// pixels truncated, so it is rounded up to land on the pixel.
inline INPUT MouseAt(POINT point, DWORD buttons) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = static_cast<LONG>((point.x * 65536LL + width - 1) / width);
  input.mi.dy = static_cast<LONG>((point.y * 65536LL + height - 1) / height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  return input;
}

// The mouse to a point of the screen; true once the cursor is there.
inline bool MoveMouseTo(POINT point) {
  INPUT move = MouseAt(point, 0);
  if (SendInput(1, &move, sizeof move) != 1) return false;
  // The cursor follows the input a moment later (under Wine, once the X
  // server has moved its pointer).
  const DWORD start = GetTickCount();
  do {
    POINT cursor{};
    if (GetCursorPos(&cursor) && cursor.x == point.x && cursor.y == point.y) return true;
    Sleep(1);
  } while (GetTickCount() - start < 2000);
  return false;
}

// A left click at a point of the screen; true when it was sent. The press
// and the release carry the point too, so that they land there even if a
// late report of an earlier position moves the cursor meanwhile.
inline bool ClickAt(POINT point) {
  if (!MoveMouseTo(point)) return false;
  INPUT click[2] = {MouseAt(point, MOUSEEVENTF_LEFTDOWN), MouseAt(point, MOUSEEVENTF_LEFTUP)};
  return SendInput(2, click, sizeof(INPUT)) == 2;
}

// One key pressed and let go, with modifier held meanwhile when one is
// given (VK_MENU for Alt); true when it was sent.
inline bool PressKey(WORD key, WORD modifier = 0) {
  INPUT keys[4] = {};
  UINT count = 0;
  const auto add = [&](WORD vk, DWORD flags) {
    keys[count].type = INPUT_KEYBOARD;
    keys[count].ki.wVk = vk;
    keys[count].ki.dwFlags = flags;
    ++count;
  };
  if (modifier != 0) add(modifier, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (modifier != 0) add(modifier, KEYEVENTF_KEYUP);
  return SendInput(count, keys, sizeof(INPUT)) == count;
}
