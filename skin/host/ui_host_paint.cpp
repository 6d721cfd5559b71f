// The host's skin painter: composes the whole picture of the window in the
// back buffer (skin, icon, frame, window region or shadow rings), keeps the
// skin without elements in the background cache, draws the elements over
// it and presents the window or starts its fade-in. Runs at attach and
// after every size change; the host is busy meanwhile, so element moves and
// repaint requests made during it are dropped.
#include <windows.h>

#include "skin/host/element_drawing.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/skin_geometry.h"
#include "skin/host/skin_painter.h"
#include "skin/host/ui_host.h"
#include "skin/paint/blur_behind.h"
#include "skin/paint/colour.h"
#include "skin/paint/image_drawing.h"
#include "skin/paint/paint_shapes.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

void FlushDrawing(GpGraphics* graphics) {
  if (graphics) GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  GdiFlush();
}

}  // namespace

int UIHost::PaintSkin(const Bytes& imageBytes, bool reload, std::optional<COLORREF> colour, int fadeMode) {
  const int w = size.width;
  const int h = size.height;
  busy = true;

  // The skin's image and colour: a live skin source's, else the host's own.
  GpImage* image = nullptr;
  if (const UIHost* lender = SkinLender(*this)) {
    image = lender->skinImage.get();
    skinColour = lender->skinColour;
  } else {
    if (reload) {
      skinImage = LoadImageFromBytes(imageBytes);
      skinColour = skinImage ? AverageImageColour(bufferDC(), skinImage.get()) : 0;
    }
    if (colour && *colour != kNoColour) skinColour = *colour;
    image = skinImage.get();
  }

  GpGraphics* g = bufferGraphics();
  // The fade-in blends from what the window shows now.
  if (fadeMode == 1 && alpha != -1) {
    FlushDrawing(g);
    CreateDibSurface(anim, nullptr, w, h);
    BitBlt(animDC(), 0, 0, w, h, bufferDC(), 0, 0, SRCCOPY);
  }

  const SkinPlan plan = PlanSkin(borderStyle, alpha, backgroundMode, image != nullptr, IsRectEmpty(&nineGrid) == FALSE);
  ResetClip(g);
  GdipGraphicsClear(g, 0);

  GdiRegionPtr skinClipRegion;
  RegionPtr skinClip;
  if (plan.plain) {
    DrawSkinImage(g, image, plan.placement, w, h, skinColour, nineGrid);
  } else {
    skinClipRegion = CreateRoundRegion(w, h, kSkinClipInset, kSkinClipCorner, borderStyle);
    skinClip = RegionFromHrgn(static_cast<HRGN>(skinClipRegion.get()));
    skinClipRegion.reset();
    SetClipRegion(g, skinClip.get(), Gdiplus::CombineModeReplace);
    GdipGraphicsClear(g, ArgbFromColour(skinColour, static_cast<std::uint32_t>(plan.fillAlpha)));
    DrawSkinImage(g, image, plan.placement, w, h, skinColour, nineGrid);
    if (plan.alphaPass) RedrawAtAlpha(g, buffer.surface(), alpha);
    if (frameFlags & FRAME_ICON) {
      FlushDrawing(g);
      DrawWindowIcon(window, bufferDC());
      GdiFlush();
    }
  }

  // The owner draws over the skin, within the skin clip.
  if (BackgroundDrawnHandler drawn = onBackgroundDrawn) {
    if (!Survives([&] { drawn(window, g, w, h); })) return 1;
  }

  if (!plan.plain) {
    DrawFrameLines(g, w, h, borderStyle);
    ResetClip(g);
    skinClip.reset();
    if (plan.shape == WindowShape::Region) {
      SetRoundWindowRegion(window, w, h, kWindowRegionInset, kWindowRegionCorner, borderStyle);
    } else {
      PaintShadowRings(g, ContentRect(w, h), borderStyle, shadowColour == kNoColour ? 0 : shadowColour);
    }
  }

  // Element repaints restore their background from this copy.
  FlushDrawing(g);
  BitBlt(cacheDC(), 0, 0, w, h, bufferDC(), 0, 0, SRCCOPY);

  if (!plan.plain) {
    const GdiRegionPtr clientRegionHrgn = CreateRoundRegion(w, h, kClientClipInset, kClientClipCorner, borderStyle);
    clientRegion = RegionFromHrgn(static_cast<HRGN>(clientRegionHrgn.get()));
    SetClipRegion(g, clientRegion.get(), Gdiplus::CombineModeReplace);
  }
  if (repaintQueue) repaintQueue->Init(window, this);
  LayoutCaption();
  DrawElementImages(firstElement, g);
  if (!plan.plain) ResetClip(g);
  FlushDrawing(g);
  busy = false;

  if (blur && alpha != -1) ApplyBlurBehind(window, kBlurInset, kBlurInset, w - 5, h - 5, kBlurCorner, borderStyle);

  if (fadeMode == 0) {
    PresentRect(window, this, RectF{0, 0, static_cast<float>(w), static_cast<float>(h)});
  } else if (fadeMode == 1) {
    // UIHost::OnTimer blends the finished picture in and ends the busy state.
    busy = true;
    fadeInAlpha = 0;
    SetTimer(window, reinterpret_cast<UINT_PTR>(cell), kFadeInTimerMs, nullptr);
  }
  return 1;
}
