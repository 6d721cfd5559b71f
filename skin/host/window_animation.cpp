#include "skin/host/window_animation.h"

#include <utility>

#include "skin/host/host_surfaces.h"
#include "skin/host/skin_painter.h"
#include "skin/host/ui_host.h"
#include "skin/paint/back_buffer.h"
#include "skin/paint/blur_behind.h"
#include "skin/platform/window_helpers.h"
#include "skin/platform/window_styles.h"

namespace {

constexpr int kBlurCorner = 6;
constexpr int kRegionInset = 6;
constexpr int kRegionCorner = 5;

AnimationSystem RunningAnimationSystem() {
  AnimationSystem system;
  system.sleep = [](int milliseconds) { ::Sleep(static_cast<DWORD>(milliseconds)); };
  system.applyBlur = [](HWND window, int left, int top, int right, int bottom, int corner, int borderStyle) {
    ApplyBlurBehind(window, left, top, right, bottom, corner, borderStyle);
  };
  system.setRoundRegion = [](HWND window, int width, int height, int inset, int corner, int borderStyle) {
    SetRoundWindowRegion(window, width, height, inset, corner, borderStyle);
  };
  return system;
}

AnimationSystem& Current() {
  static AnimationSystem system = RunningAnimationSystem();
  return system;
}

// The window's size from GetWindowRect; 0 x 0 for something that is not a
// window.
HostSize MeasureWindow(HWND window) {
  RECT r{};
  if (!GetWindowRect(window, &r)) return HostSize{};
  return HostSize{r.right - r.left, r.bottom - r.top};
}

void SetBusy(bool* flag, bool busy) {
  if (flag != nullptr) *flag = busy;
}

// Frames on a temporary surface of the window's size, blended from the
// finished back buffer with GDI and pushed through the layered presenter.
class SurfaceCanvas final : public AnimationCanvas {
 public:
  SurfaceCanvas(HWND window, HDC source, HostSize size, int borderStyle, AnimationSystem system)
      : window_(window), source_(source), size_(size), borderStyle_(borderStyle), system_(std::move(system)) {
    CreateBackBuffer(frame_, size.width, size.height);
  }
  ~SurfaceCanvas() override { FreeBackBuffer(frame_); }

  void Clear(std::uint32_t argb) override {
    if (!frame_.graphics()) return;
    GdipGraphicsClear(frame_.graphics(), argb);
    GdipFlush(frame_.graphics(), Gdiplus::FlushIntentionSync);
  }
  void BlendScaled(const AnimationRect& target, int alpha) override {
    Blend(target, AnimationRect{0, 0, size_.width, size_.height}, alpha);
  }
  void BlendSame(const AnimationRect& area, int alpha) override { Blend(area, area, alpha); }
  void Blur(int left, int top, int right, int bottom) override {
    system_.applyBlur(window_, left, top, right, bottom, kBlurCorner, borderStyle_);
  }
  void Present() override {
    GdiFlush();
    PresentLayeredSurface(window_, frame_.dc(), size_);
  }
  void Sleep(int milliseconds) override { system_.sleep(milliseconds); }

 private:
  // A constant alpha, no per-pixel alpha format.
  void Blend(const AnimationRect& target, const AnimationRect& source, int alpha) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
    GdiAlphaBlend(frame_.dc(), target.x, target.y, target.width, target.height, source_, source.x, source.y,
                  source.width, source.height, blend);
  }

  HWND window_;
  HDC source_;
  HostSize size_;
  int borderStyle_;
  AnimationSystem system_;
  BackBuffer frame_;
};

}  // namespace

const AnimationSystem& CurrentAnimationSystem() { return Current(); }

AnimationSystem SetAnimationSystem(AnimationSystem system) {
  const AnimationSystem running = RunningAnimationSystem();
  if (!system.sleep) system.sleep = running.sleep;
  if (!system.applyBlur) system.applyBlur = running.applyBlur;
  if (!system.setRoundRegion) system.setRoundRegion = running.setRoundRegion;
  return std::exchange(Current(), std::move(system));
}

bool AnimateWindowShow(HWND window, HDC sourceDC, int alpha, int type, bool blur, int borderStyle, int duration,
                       bool* busy, const ShowStep& show) {
  const HostSize size = MeasureWindow(window);
  const AnimationSystem system = CurrentAnimationSystem();
  const bool opaque = alpha == -1;
  if (opaque) {
    SetStyleBit(window, WS_EX_LAYERED, true);
    system.setRoundRegion(window, size.width, size.height, kRegionInset, kRegionCorner, borderStyle);
  }
  SetBusy(busy, true);
  bool hostLives = true;
  {
    SurfaceCanvas canvas(window, sourceDC, size, borderStyle, system);
    // Shown only once it is fully transparent, so nothing of an old look
    // flashes up.
    canvas.Clear(kClearTransparentWhite);
    canvas.Present();
    if (show) {
      hostLives = show();
    } else {
      ShowWindow(window, SW_SHOWNORMAL);
    }
    // Without its host the frames have nothing to be drawn from.
    if (hostLives) PlayShowFrames(canvas, size.width, size.height, type, blur, duration);
  }
  // An opaque window is ordinary again: the host's present then copies the
  // back buffer onto it (and a window whose host has gone paints itself).
  if (opaque && IsWindow(window)) ClearStyleBit(window, WS_EX_LAYERED, true);
  if (hostLives) SetBusy(busy, false);
  return hostLives;
}

void PlayCloseAnimation(HWND window, HDC sourceDC, int alpha, int type, bool blur, int borderStyle, bool* busy) {
  if (type == ANIM_NONE) return;
  const HostSize size = MeasureWindow(window);
  {
    SurfaceCanvas canvas(window, sourceDC, size, borderStyle, CurrentAnimationSystem());
    // The first frame is the window as it stands, now layered.
    canvas.Clear(kClearTransparentWhite);
    canvas.BlendScaled(AnimationRect{0, 0, size.width, size.height}, 255);
    if (alpha == -1) SetStyleBit(window, WS_EX_LAYERED, true);
    canvas.Present();
    SetBusy(busy, true);
    PlayCloseFrames(canvas, size.width, size.height, type, blur);
    canvas.Clear(kClearTransparentWhite);
    canvas.Present();
  }
  SetBusy(busy, false);
}

void UIHost::ShowAnimated(int type, int duration) {
  const HWND window = Window();
  const HostSize size = surfaces_.size();
  if (type == ANIM_NONE) {
    if (skin_.blur()) {
      const auto applyBlur = CurrentAnimationSystem().applyBlur;
      applyBlur(window, 6, 6, size.width - 5, size.height - 5, 6, skin_.borderStyle());
    }
    ShowWindow(window, SW_SHOWNORMAL);
    return;
  }
  // Showing the window sends it messages (activation, WM_SHOWWINDOW) that
  // the message hook sees: the owner's code may let the host go there.
  const auto show = [this, window] { return Survives([window] { ShowWindow(window, SW_SHOWNORMAL); }); };
  if (!AnimateWindowShow(window, surfaces_.bufferDC(), skin_.alpha(), type, skin_.blur(), skin_.borderStyle(),
                         duration, &busy_, show)) {
    return;
  }
  Present();
}

void UIHost::PlayCloseAnimation() {
  ::PlayCloseAnimation(Window(), surfaces_.bufferDC(), skin_.alpha(), skin_.closeAnimation(), skin_.blur(),
                       skin_.borderStyle(), &busy_);
}
