#pragma once
// ModalOwner: what makes a message box modal to its owner, as the system's
// own modal boxes are. While the box is open its owner is disabled, so that
// a click on the owner neither activates it nor takes the keyboard from the
// box; the box's loop still dispatches the owner's timers, painting and hot
// key. The owner is enabled again before the box hides: the system then
// gives the activation back as it does when one of its own boxes goes, to
// the box's owner, or, while the owner is still held by a box further out,
// to the window below (that box). An owner still disabled when the box hides
// would make the system activate some other window instead.
//
// Only an owner the box found enabled is disabled, and only that one is
// enabled again: a box opened while another box holds the same owner (a
// timer's box over the first) leaves the owner to the outer box.
#include <windows.h>

class ModalOwner {
 public:
  ModalOwner() = default;
  // Lets go of the owner if Release has not run: the box went some other
  // way (the thread quit, a caller or the owner's end destroyed it).
  ~ModalOwner() { Release(); }
  ModalOwner(const ModalOwner&) = delete;
  ModalOwner& operator=(const ModalOwner&) = delete;

  // Called once the box window exists, before it is shown: disables the
  // box's owner (the window GW_OWNER names) when it has one and it is
  // enabled.
  void Hold(HWND box);

  // Called before the box hides: enables the owner again when Hold disabled
  // it and it still exists. Only the first call does anything.
  void Release();

 private:
  HWND owner_ = nullptr;  // the owner Hold disabled; null when none
};
