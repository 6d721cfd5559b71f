#pragma once
// The frames of the show and close animations, apart from any window.
//
// An animation plays the finished back buffer of a hosted window onto a
// temporary surface of the window's size, frame by frame: each frame clears
// the surface, blends the back buffer (or parts of it) onto it at a constant
// alpha, and is pushed to the window; a sleep times the frames. Fades and
// zooms blend the whole buffer scaled into one rectangle; wipes blend a
// revealed block and then single lines, so the wiped edge fades out over
// 100 pixels. The window side (window_animation.h) supplies the canvas that
// does this with GDI; tests supply one that records every call.
//
// Portable (no windows.h): tested natively under the sanitizers.
#include <cstdint>

// Animation types: the host's `closeAnimation` and ShowAnimated's type. Any
// other non-zero value plays as ANIM_WIPE_FROM_BOTTOM, for show and close.
constexpr int ANIM_NONE = 0;             // plain show; no close animation
constexpr int ANIM_FADE = 1;             // fade in; fade out
constexpr int ANIM_ZOOM_OUT = 2;         // show: as ANIM_WIPE_FROM_BOTTOM; close: swell, then shrink
constexpr int ANIM_WIPE_FROM_LEFT = 3;   // revealed from / erased from the left edge
constexpr int ANIM_WIPE_FROM_RIGHT = 4;
constexpr int ANIM_WIPE_FROM_TOP = 5;
constexpr int ANIM_WIPE_FROM_BOTTOM = 6;
constexpr int ANIM_ZOOM = 7;             // grow from the centre; shrink toward it

// The colours a frame is cleared to (ARGB): transparent white, and
// transparent black for the show wipes.
constexpr std::uint32_t kClearTransparentWhite = 0x00FFFFFF;
constexpr std::uint32_t kClearTransparentBlack = 0x00000000;

struct AnimationRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
inline bool operator==(const AnimationRect& a, const AnimationRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// What a frame is drawn with. The source is the window's finished back
// buffer, the target a temporary surface of the window's size; both are
// the canvas's business.
class AnimationCanvas {
 public:
  virtual ~AnimationCanvas() = default;
  // Clears the whole target to an ARGB colour.
  virtual void Clear(std::uint32_t argb) = 0;
  // Blends the whole source, scaled into target, at a constant alpha (0-255).
  virtual void BlendScaled(const AnimationRect& target, int alpha) = 0;
  // Blends one rectangle of the source onto the same rectangle of the target
  // at a constant alpha. Only rectangles inside the window come here.
  virtual void BlendSame(const AnimationRect& area, int alpha) = 0;
  // Blur behind the window within (left, top, right, bottom); the empty
  // region (0, 0, 0, 0) takes it away. Asked only of a host with blur on.
  virtual void Blur(int left, int top, int right, int bottom) = 0;
  // Pushes the target to the window.
  virtual void Present() = 0;
  // Waits, processing no messages; never given a negative time.
  virtual void Sleep(int milliseconds) = 0;
};

// The show animation once the window has been shown fully transparent: the
// ten frames of its type, then the complete image at 255 and, with blur,
// the window's blur region (6, 6, width - 5, height - 5). The fade and the
// wipes wait trunc(duration / 10) ms after each frame; the zoom waits 10,
// 9, ... 1 ms whatever the duration.
void PlayShowFrames(AnimationCanvas& canvas, int width, int height, int type, bool blur, int duration);

// One frame of a show wipe without its clearing and presenting: the part
// already revealed (offset pixels from the named edge) at alpha, then 100
// lines beyond it fading from alpha toward 0.
void ShowWipeStep(AnimationCanvas& canvas, int width, int height, int alpha, int offset, int type, bool blur);

// The close animation's frames after its first (the complete image, pushed
// by the caller): fade, zoom-out, zoom or a wipe. The caller then pushes an
// empty frame. ANIM_NONE draws nothing.
void PlayCloseFrames(AnimationCanvas& canvas, int width, int height, int type, bool blur);

// One frame of a close wipe, presented: the span - offset lines still shown
// at the far side from the named edge, the 100 next to the wipe line fading
// toward 0. An offset that has reached the span leaves the frame empty.
void CloseWipeStep(AnimationCanvas& canvas, int width, int height, int alpha, int offset, int type, bool blur);
