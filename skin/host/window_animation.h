#pragma once
// The show and close animations of a hosted window (frames in
// animation_frames.h).
//
// Both run synchronously inside the call and process no messages: the
// frames are timed with sleeps, so timers, input and repaints wait until
// the animation has returned. While the frames play, the host's busy flag
// (busy, when given) is set, so its repaint queue draws and presents
// nothing and its mouse dispatch drops input. The frames are composed on a
// temporary surface from the finished back buffer (sourceDC) and pushed
// through the layered presenter (host_surfaces.h), so the skin and the
// elements are never rendered again during an animation. UIHost::ShowAnimated
// and the host's WM_CLOSE play them (window_animation.cpp).
#include <windows.h>

#include <functional>

#include "skin/host/animation_frames.h"

// What the animations ask of the system besides drawing; tests stand in for
// it to record the sleeps and blur regions instead of waiting.
struct AnimationSystem {
  // Sleep, without processing messages.
  std::function<void(int milliseconds)> sleep;
  // ApplyBlurBehind (blur_behind.h).
  std::function<void(HWND window, int left, int top, int right, int bottom, int corner, int borderStyle)> applyBlur;
  // SetRoundWindowRegion (skin_painter.h): an opaque window's rounded
  // region, given while it is layered for the show.
  std::function<void(HWND window, int width, int height, int inset, int corner, int borderStyle)> setRoundRegion;
};

// The system the animations use now.
const AnimationSystem& CurrentAnimationSystem();
// Replaces it; an empty part takes the running system's. Answers the system
// replaced.
AnimationSystem SetAnimationSystem(AnimationSystem system);

// Shows the window (SW_SHOWNORMAL) while it is fully transparent; answers
// false when code run meanwhile (the window's message hook) let its host
// go. Empty: ShowWindow alone, nothing can go.
using ShowStep = std::function<bool()>;

// Shows the window with an animation of type (any type but ANIM_FADE and
// ANIM_ZOOM wipes; UIHost::ShowAnimated handles ANIM_NONE itself). An opaque
// window (alpha -1) is layered for the animation and made ordinary again at
// its end; the window is shown (show) while still fully transparent.
// duration is in milliseconds. False, with no frame played and busy not
// touched again, when showing let the host go.
bool AnimateWindowShow(HWND window, HDC sourceDC, int alpha, int type, bool blur, int borderStyle, int duration,
                       bool* busy = nullptr, const ShowStep& show = {});

// Plays the close animation of type; ANIM_NONE returns at once and changes
// nothing. The window ends fully transparent and layered; the caller hides
// it. busy is set from just after the first frame.
void PlayCloseAnimation(HWND window, HDC sourceDC, int alpha, int type, bool blur, int borderStyle,
                        bool* busy = nullptr);
