/*
 * Plays the show and close animations through an AnimationCanvas: each frame clears the surface,
 * blends the source whole and scaled (fade, zoom) or as a block plus single lines (wipes), then
 * presents and sleeps. PlayShowFrames runs ten frames and always ends on the complete image at
 * 255. PlayCloseFrames hands each type to a private player. Wipes build each frame through
 * ShowWipeStep or CloseWipeStep. Show alpha rises by 25 a frame from 0; close alpha falls by 17 a
 * frame, or by 12 for the zoom-out.
 */
#include "skin/host/animation_frames.h"

#include <algorithm>

namespace {

constexpr int kShowFrames = 10;
// Over the ten show frames alpha runs 0, 25, ... 225; the final frame then jumps to 255.
constexpr int kShowAlphaStep = 255 / kShowFrames;  // 25
// Fifteen close frames at 17 a step bring alpha from 238 down to exactly 0.
constexpr int kCloseFrames = 15;
constexpr int kCloseZoomOutFrames = 20;
constexpr int kSoftEdge = 100;  // lines over which a wiped edge fades out

// Every computed value becomes an integer by truncation toward zero.
int Trunc(double value) { return static_cast<int>(value); }

// A delay from a duration under 10 is 0, and a negative one is sent as 0.
void Wait(AnimationCanvas& canvas, int milliseconds) { canvas.Sleep(std::max(milliseconds, 0)); }

AnimationRect Whole(int width, int height) { return AnimationRect{0, 0, width, height}; }

bool IsHorizontalWipe(int type) { return type == ANIM_WIPE_FROM_LEFT || type == ANIM_WIPE_FROM_RIGHT; }

// The lines of a wipe: a column for the horizontal types, a row for the
// others. A line outside the window draws nothing and is not asked for.
void BlendLine(AnimationCanvas& canvas, int width, int height, bool column, int position, int alpha) {
  if (column) {
    if (position >= 0 && position < width) canvas.BlendSame(AnimationRect{position, 0, 1, height}, alpha);
  } else {
    if (position >= 0 && position < height) canvas.BlendSame(AnimationRect{0, position, width, 1}, alpha);
  }
}

// Shrinking toward the centre by (dx, dy) per step: the rectangle k steps in.
AnimationRect Inset(int width, int height, int dx, int dy, int k) {
  // Example: 400 by 300 with dx 4, dy 3 and k 2 gives {8, 6, 384, 288}.
  return AnimationRect{dx * k, dy * k, width - 2 * dx * k, height - 2 * dy * k};
}

void PlayCloseFade(AnimationCanvas& canvas, int width, int height) {
  for (int j = 1; j <= kCloseFrames; ++j) {
    canvas.Clear(kClearTransparentWhite);
    canvas.BlendScaled(Whole(width, height), 255 - 17 * j);
    canvas.Present();
    Wait(canvas, 10);
  }
}

// Swells by 1, 3 and 4 pixels, jumps to 8 pixels larger, then shrinks by 2
// pixels a frame to 24 pixels smaller, kept centred to within a pixel.
void PlayCloseZoomOut(AnimationCanvas& canvas, int width, int height) {
  double c = 0;
  for (int j = 1; j <= kCloseZoomOutFrames; ++j) {
    canvas.Clear(kClearTransparentWhite);
    const double e = 1.5 * j;
    AnimationRect target;
    // The first three frames (e 1.5, 3, 4.5) swell to x 0, -1, -2; from the fourth, c grows by 2,
    // so j 4 gives x -4 and width + 8, and j 20 gives x 12 and width - 24.
    if (e - 5 <= 1e-7) {
      target = AnimationRect{Trunc(-e / 2), Trunc(-e / 2), Trunc(width + e), Trunc(height + e)};
    } else {
      c += 2;
      target = AnimationRect{Trunc(c / 2 - 5), Trunc(c / 2 - 5), Trunc(width + 10 - c), Trunc(height + 10 - c)};
    }
    canvas.BlendScaled(target, 255 - 12 * j);
    canvas.Present();
    // Waits 15, 14, ... 10 ms over the first six frames, then 10 ms for the rest.
    Wait(canvas, std::max(16 - j, 10));
  }
}

void PlayCloseZoom(AnimationCanvas& canvas, int width, int height) {
  // The inset per step is a tenth of the size over 15 frames, truncated: a width of 450 gives 3.
  const int dx = Trunc(width * 0.1 / kCloseFrames);
  const int dy = Trunc(height * 0.1 / kCloseFrames);
  for (int j = 1; j <= kCloseFrames; ++j) {
    canvas.Clear(kClearTransparentWhite);
    // The inset index is j - 1, so the first frame is full size and the last is 14 steps in.
    canvas.BlendScaled(Inset(width, height, dx, dy, j - 1), 255 - 17 * j);
    canvas.Present();
    // Waits 12, 11, ... 1 ms, then 1 ms from the twelfth frame on.
    Wait(canvas, 13 - j > 0 ? 13 - j : 1);
  }
}

void PlayCloseWipe(AnimationCanvas& canvas, int width, int height, int type, bool blur) {
  const int span = IsHorizontalWipe(type) ? width : height;
  // Integer division: a span of 400 gives step 26, so the last frame's offset is 390, drawn at
  // alpha 0.
  const int step = span / kCloseFrames;
  for (int i = 1; i <= kCloseFrames; ++i) {
    canvas.Clear(kClearTransparentWhite);
    // CloseWipeStep presents its own frame, so no Present follows here.
    CloseWipeStep(canvas, width, height, 255 - 17 * i, step * i, type, blur);
    Wait(canvas, 8);
  }
}

}  // namespace

void PlayShowFrames(AnimationCanvas& canvas, int width, int height, int type, bool blur, int duration) {
  const int delay = duration / kShowFrames;
  if (type == ANIM_FADE) {
    // With blur, the blur is taken away for the fade and restored by the final frame.
    if (blur) canvas.Blur(0, 0, 0, 0);
    for (int j = 1; j <= kShowFrames; ++j) {
      canvas.Clear(kClearTransparentWhite);
      canvas.BlendScaled(Whole(width, height), kShowAlphaStep * (j - 1));
      canvas.Present();
      Wait(canvas, delay);
    }
  } else if (type == ANIM_ZOOM) {
    const int dx = Trunc(width * 0.1 / kShowFrames);
    const int dy = Trunc(height * 0.1 / kShowFrames);
    for (int j = 1; j <= kShowFrames; ++j) {
      // k counts down 9 to 0, so the image grows from nine insets in to full size while the blur
      // follows its edge 5 pixels inside.
      const int k = kShowFrames - j;
      canvas.Clear(kClearTransparentWhite);
      canvas.BlendScaled(Inset(width, height, dx, dy, k), kShowAlphaStep * (j - 1));
      if (blur) canvas.Blur(dx * k + 5, dy * k + 5, width - dx * k - 5, height - dy * k - 5);
      canvas.Present();
      Wait(canvas, 11 - j);  // the duration is not used
    }
  } else {
    const int span = IsHorizontalWipe(type) ? width : height;
    const int step = span / kShowFrames;
    for (int i = 1; i <= kShowFrames; ++i) {
      canvas.Clear(kClearTransparentBlack);
      // The offset lags one step behind the frame, so the first frame reveals nothing and only its
      // soft edge is drawn.
      ShowWipeStep(canvas, width, height, kShowAlphaStep * (i - 1), step * (i - 1), type, blur);
      canvas.Present();
      Wait(canvas, delay);
    }
  }
  // Whatever the type, the last frame is the complete image.
  canvas.Clear(kClearTransparentWhite);
  canvas.BlendScaled(Whole(width, height), 255);
  canvas.Present();
  if (blur) canvas.Blur(6, 6, width - 5, height - 5);
}

void ShowWipeStep(AnimationCanvas& canvas, int width, int height, int alpha, int offset, int type, bool blur) {
  AnimationRect block;
  // The full blur region; each wipe cuts one side back to the revealed part.
  int left = 6, top = 6, right = width - 5, bottom = height - 5;  // the blur region
  switch (type) {
    case ANIM_WIPE_FROM_LEFT:
      block = AnimationRect{0, 0, offset, height};
      right = std::min(offset, width - 5);
      break;
    case ANIM_WIPE_FROM_RIGHT:
      block = AnimationRect{width - offset, 0, offset, height};
      left = std::max(width - offset, 6);
      break;
    case ANIM_WIPE_FROM_TOP:
      block = AnimationRect{0, 0, width, offset};
      bottom = std::min(offset, height - 5);
      break;
    default:
      block = AnimationRect{0, height - offset, width, offset};
      top = std::max(height - offset, 6);
      break;
  }
  // Nothing is revealed yet on the first frame.
  if (block.width > 0 && block.height > 0) canvas.BlendSame(block, alpha);
  if (blur) canvas.Blur(left, top, right, bottom);

  const bool column = IsHorizontalWipe(type);
  for (int i = 1; i <= kSoftEdge; ++i) {
    const int p = offset + i - 1;
    // Line i lies i - 1 past the revealed block at alpha * (101 - i) / 100: alpha 200 gives 200,
    // 198, ... 2.
    const int lineAlpha = Trunc(alpha / 100.0 * (101 - i));
    int position;
    switch (type) {
      case ANIM_WIPE_FROM_LEFT: position = p; break;
      case ANIM_WIPE_FROM_RIGHT: position = width - p; break;
      case ANIM_WIPE_FROM_TOP: position = p; break;
      default: position = height - p; break;
    }
    BlendLine(canvas, width, height, column, position, lineAlpha);
  }
}

void PlayCloseFrames(AnimationCanvas& canvas, int width, int height, int type, bool blur) {
  // No frames and no blur change for ANIM_NONE.
  if (type == ANIM_NONE) return;
  // The fade and the zooms take the blur away for their whole run.
  const bool wipe = type != ANIM_FADE && type != ANIM_ZOOM_OUT && type != ANIM_ZOOM;
  if (blur && !wipe) canvas.Blur(0, 0, 0, 0);
  switch (type) {
    case ANIM_FADE: PlayCloseFade(canvas, width, height); break;
    case ANIM_ZOOM_OUT: PlayCloseZoomOut(canvas, width, height); break;
    case ANIM_ZOOM: PlayCloseZoom(canvas, width, height); break;
    default: PlayCloseWipe(canvas, width, height, type, blur); break;
  }
}

void CloseWipeStep(AnimationCanvas& canvas, int width, int height, int alpha, int offset, int type, bool blur) {
  if (blur) {
    switch (type) {
      case ANIM_WIPE_FROM_LEFT:
        // The blur covers only the lines still at full alpha, beyond the 100 fading ones.
        canvas.Blur(std::min(offset + kSoftEdge, width - 5), 6, width - 5, height - 5);
        break;
      case ANIM_WIPE_FROM_RIGHT:
        canvas.Blur(6, 6, std::max(width - offset - kSoftEdge, 6), height - 5);
        break;
      case ANIM_WIPE_FROM_TOP:
        canvas.Blur(6, std::min(offset + kSoftEdge, height - 5), width - 5, height - 5);
        break;
      default:
        canvas.Blur(6, 6, width - 5, std::max(height - offset - kSoftEdge, 6));
        break;
    }
  }
  const bool column = IsHorizontalWipe(type);
  // An offset at or past the span makes n zero or less, so the loop draws nothing and the frame is
  // presented empty.
  const int n = (column ? width : height) - offset;  // lines still shown
  const int edge = n - kSoftEdge;
  for (int i = 1; i <= n; ++i) {
    // Lines before edge keep the frame's alpha; the rest fall as alpha * (n - i) / 100. For n 250
    // and alpha 170, i 150 gives 170, i 249 gives 1 and i 250 gives 0. For n under 100, every line
    // fades.
    const int lineAlpha = i < edge ? alpha : Trunc(alpha / 100.0 * (n - i));
    int position;
    switch (type) {
      // i counts from the far edge, so i 1 is the last column and i n lies next to the wipe line.
      case ANIM_WIPE_FROM_LEFT: position = width - i; break;
      case ANIM_WIPE_FROM_RIGHT: position = i; break;
      case ANIM_WIPE_FROM_TOP: position = height - i; break;
      default: position = i; break;
    }
    BlendLine(canvas, width, height, column, position, lineAlpha);
  }
  canvas.Present();
}
