#pragma once
// The skin painter's decisions and geometry as pure functions (no
// windows.h, no GDI+): what a border style, window alpha, background mode
// and image make the painter draw, and every fixed rectangle, region box,
// frame line and shadow ring it draws them in. UIHost::PaintSkin
// (skin_painter.cpp) follows the plan; skin_painter.h makes the calls.
//
// w and h are the window's width and height; rectangles are (x, y, width,
// height); region boxes are CreateRoundRectRgn's corners, right and bottom
// exclusive.
#include <array>
#include <cstdint>

#include "skin/platform/rect_f.h"

// How the image is placed.
enum class ImagePlacement {
  None,      // no image is drawn
  NineGrid,  // (plain border) stretched over the window in nine pieces
  AtOrigin,  // (plain border) own size at (0, 0)
  Natural,   // own size at (5, 5), bottom and right edges faded
  Stretch,   // over the content rectangle
  Centre,    // own size, centred, all edges faded
};

// What the window's shape is made of outside the skin.
enum class WindowShape {
  None,         // plain border: the image alone
  Region,       // opaque window: a rounded window region
  ShadowRings,  // translucent window: four rings of shadow
};

struct SkinPlan {
  bool plain = false;        // only the image: no clip, fill, icon, frame, region, rings or client clip
  bool fillSkin = false;     // the skin clip filled with the skin colour at fillAlpha
  int fillAlpha = 255;
  ImagePlacement placement = ImagePlacement::None;
  bool alphaPass = false;    // the painted skin is drawn again at the window alpha
  WindowShape shape = WindowShape::None;
};

// alpha -1 is an opaque window, 0-255 a translucent one.
SkinPlan PlanSkin(int borderStyle, int alpha, int backgroundMode, bool hasImage, bool hasNineGrid);

// The fixed places.
RectF ContentRect(int w, int h);                             // (5, 5, w - 10, h - 10)
constexpr int kSkinClipInset = 6, kSkinClipCorner = 4;
constexpr int kClientClipInset = 7, kClientClipCorner = 3;
constexpr int kWindowRegionInset = 6, kWindowRegionCorner = 5;
constexpr int kIconX = 11, kIconY = 11, kIconSize = 16;
constexpr int kBlurInset = 6, kBlurCorner = 6;              // (6, 6, w - 5, h - 5), corner 6
constexpr unsigned kFadeInTimerMs = 50;

// A rounded region: corners (left, top) - (right, bottom), corner ellipses
// corner x corner.
struct RoundBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int corner = 0;
};
inline bool operator==(const RoundBox& a, const RoundBox& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom && a.corner == b.corner;
}

// (inset, inset) - (w - inset + 1, h - inset + 1); corner 0 under
// BORDER_SQUARE. A maximised window's region reaches one pixel further out.
RoundBox RoundRegionBox(int w, int h, int inset, int corner, int borderStyle, bool maximised = false);

// The two frame lines: black then white at alpha 102, one pixel apart
// inward from (6, 6, w - 12, h - 12); corner 0 (plain rectangles) under
// BORDER_SQUARE, else 7 and 6.
struct FrameLine {
  RectF rect;
  int corner = 0;
  std::uint32_t argb = 0;
};
std::array<FrameLine, 2> FrameLines(int w, int h, int borderStyle);

// The four shadow rings, from the content rectangle one pixel apart outward,
// at alphas 60, 35, 15, 5 with corners 10, 12, 15, 18 (BORDER_SQUARE: 1, 4,
// 7, 11).
struct ShadowRing {
  RectF rect;
  int corner = 0;
  int alpha = 0;
};
std::array<ShadowRing, 4> ShadowRings(const RectF& content, int borderStyle);

// BG_CENTRE: an image of its own size centred in the window, unrounded.
RectF CentredImageRect(int w, int h, float imageWidth, float imageHeight);
