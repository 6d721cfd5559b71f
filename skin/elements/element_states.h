#pragma once
// The visual states an element's look is drawn in (the push button's
// `state`, the caption button's, the state arguments of their painters).
// Portable: the looks' tables are computed without windows.h.
constexpr int STATE_NORMAL = 0;
constexpr int STATE_HOVER = 1;
constexpr int STATE_PRESSED = 2;
constexpr int STATE_FOCUSED = 3;
constexpr int STATE_DISABLED = -1;
