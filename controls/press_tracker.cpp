#include "controls/press_tracker.h"

bool PressTracker::Move(int part) {
  const bool changed = hot_ != part;
  hot_ = part;
  return changed;
}

bool PressTracker::Leave() {
  // While pressed the control holds the capture: the pointer leaving the
  // window then shows as "over no part" through Move.
  return Move(kNoPart);
}

bool PressTracker::Down(int part) {
  hot_ = part;
  if (part == kNoPart || pressed_ == part) return false;
  pressed_ = part;
  return true;
}

bool PressTracker::CaptureLost() {
  if (pressed_ == kNoPart) return false;
  pressed_ = kNoPart;
  return true;
}

int PressTracker::Up(int part) {
  const int clicked = pressed_ != kNoPart && pressed_ == part ? part : kNoPart;
  pressed_ = kNoPart;
  hot_ = part;
  return clicked;
}
