#pragma once
// Where the window skin puts things on a window of a given size. Portable.
#include "controls/control_geometry.h"

// The skin's pictures, in this order.
enum WindowSkinPicture {
  kSkinBackground = 0,  // covers the whole window, cut to its proportions
  kSkinFrame = 1,       // nine-grid over the whole window: border and title band
  kSkinMinimise = 2,    // three pictures of 28 x 20: normal, hot, pressed
  kSkinClose = 5,       // three pictures of 39 x 20: normal, hot, pressed
  kSkinPictures = 8,
};

// The clickable parts of the title bar.
enum WindowSkinPart { kPartMinimise = 0, kPartClose = 1, kPartTitle = 2 };

constexpr int kTitleBarHeight = 28;
constexpr GridMargins kSkinFrameMargins = {8, 30, 8, 8};

struct WindowSkinLayout {
  ControlRect titleBar;
  ControlRect icon;
  ControlRect title;
  ControlRect minimise;
  ControlRect close;
};

WindowSkinLayout LayOutWindowSkin(int width, int height);

// The part at (x, y): a caption button, the rest of the title bar (which
// drags the window), or kNoPart (-1) below it.
int WindowSkinPartAt(const WindowSkinLayout& layout, int x, int y);
