/*
 * Runs a popup's nested message loop and carries any WM_QUIT it swallows out to the enclosing
 * loop.
 */
#include "skin/popup/modal_loop.h"

PendingQuit::~PendingQuit() {
  if (exitCode_) PostQuitMessage(*exitCode_);
}

void RunModalLoop(HWND window, PendingQuit& quit, const ModalFilter& drop) {
  MSG message;
  while (IsWindow(window)) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    // Zero means WM_QUIT, whose wParam is the exit code.
    if (got == 0) {
      quit.Keep(static_cast<int>(message.wParam));
      break;
    }
    if (got == -1) break;
    if (drop && drop(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  if (IsWindow(window)) DestroyWindow(window);
}
