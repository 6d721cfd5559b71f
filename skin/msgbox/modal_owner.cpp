#include "skin/msgbox/modal_owner.h"

void ModalOwner::Hold(HWND box) {
  const HWND owner = GetWindow(box, GW_OWNER);
  if (owner != nullptr && IsWindowEnabled(owner)) {
    EnableWindow(owner, FALSE);
    owner_ = owner;
  }
}

void ModalOwner::Release() {
  const HWND owner = owner_;
  owner_ = nullptr;
  // An owner destroyed meanwhile (its box went with it) is left alone.
  if (owner != nullptr && IsWindow(owner)) EnableWindow(owner, TRUE);
}
