// The host's skin painter (UIHost::PaintSkin): composes the whole picture
// of the window in the back buffer (skin, icon, frame, window region or
// shadow rings), keeps the skin without elements in the background cache,
// draws the elements over it and presents the window or starts its
// fade-in. Runs at attach and after every size change; the host is busy
// meanwhile, so element moves and repaint requests made during it are
// dropped. The helpers it calls in its order follow it.
#include "skin/host/skin_painter.h"

#include <vector>

#include "runtime/dib_surface.h"
#include "runtime/loaded_image.h"
#include "skin/element/ui_element.h"
#include "skin/host/element_drawing.h"
#include "skin/host/skin_geometry.h"
#include "skin/host/ui_host.h"
#include "skin/paint/blur_behind.h"
#include "skin/paint/colour.h"
#include "skin/paint/image_drawing.h"
#include "skin/paint/paint_shapes.h"
#include "skin/platform/window_helpers.h"

namespace {

// Lenders followed at most: a longer chain is a loop.
constexpr int kMaxLenders = 16;

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

void FlushDrawing(GpGraphics* graphics) {
  if (graphics) GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  GdiFlush();
}

}  // namespace

int UIHost::PaintSkin(const Bytes& imageBytes, bool reload, std::optional<COLORREF> colour, int fadeMode) {
  const HWND window = Window();
  const int w = surfaces_.size().width;
  const int h = surfaces_.size().height;
  busy_ = true;

  // The skin's image and colour: a live skin source's, else the host's own.
  GpImage* image = nullptr;
  if (const UIHost* lender = SkinLender(*this)) {
    image = lender->skin().skinImage();
    skin_.SetSkinColour(lender->skin().skinColour());
  } else {
    if (reload) {
      skin_.DecodeImage(imageBytes);
      skin_.SetSkinColour(skin_.skinImage() ? AverageImageColour(surfaces_.bufferDC(), skin_.skinImage()) : 0);
    }
    if (colour && *colour != kNoColour) skin_.SetSkinColour(*colour);
    image = skin_.skinImage();
  }

  GpGraphics* g = surfaces_.bufferGraphics();
  // The fade-in blends from what the window shows now.
  if (fadeMode == 1 && skin_.layered()) surfaces_.SnapshotForFadeIn();

  const RECT nineGrid = skin_.nineGrid();
  const COLORREF skinColour = skin_.skinColour();
  const SkinPlan plan = PlanSkin(skin_.borderStyle(), skin_.alpha(), skin_.backgroundMode(), image != nullptr,
                                 IsRectEmpty(&nineGrid) == FALSE);
  ResetClip(g);
  GdipGraphicsClear(g, 0);

  GdiRegionPtr skinClipRegion;
  RegionPtr skinClip;
  if (plan.plain) {
    DrawSkinImage(g, image, plan.placement, w, h, skinColour, nineGrid);
  } else {
    skinClipRegion = CreateRoundRegion(w, h, kSkinClipInset, kSkinClipCorner, skin_.borderStyle());
    skinClip = RegionFromHrgn(static_cast<HRGN>(skinClipRegion.get()));
    skinClipRegion.reset();
    SetClipRegion(g, skinClip.get(), Gdiplus::CombineModeReplace);
    GdipGraphicsClear(g, ArgbFromColour(skinColour, static_cast<std::uint32_t>(plan.fillAlpha)));
    DrawSkinImage(g, image, plan.placement, w, h, skinColour, nineGrid);
    if (plan.alphaPass) RedrawAtAlpha(g, surfaces_.buffer().surface(), skin_.alpha());
    if (skin_.frameFlags() & FRAME_ICON) {
      FlushDrawing(g);
      DrawWindowIcon(window, surfaces_.bufferDC());
      GdiFlush();
    }
  }

  // The owner draws over the skin, within the skin clip.
  if (BackgroundDrawnHandler drawn = hooks_.backgroundDrawn()) {
    if (!Survives([&] { drawn(window, g, w, h); })) return 1;
  }

  // What the owner's routine may have changed is read anew.
  const int borderStyle = skin_.borderStyle();
  if (!plan.plain) {
    DrawFrameLines(g, w, h, borderStyle);
    ResetClip(g);
    skinClip.reset();
    if (plan.shape == WindowShape::Region) {
      SetRoundWindowRegion(window, w, h, kWindowRegionInset, kWindowRegionCorner, borderStyle);
    } else {
      const COLORREF shadow = skin_.shadowColour();
      PaintShadowRings(g, ContentRect(w, h), borderStyle, shadow == kNoColour ? 0 : shadow);
    }
  }

  // Element repaints restore their background from this copy.
  FlushDrawing(g);
  BitBlt(surfaces_.cacheDC(), 0, 0, w, h, surfaces_.bufferDC(), 0, 0, SRCCOPY);

  if (!plan.plain) {
    const GdiRegionPtr clientRegionHrgn = CreateRoundRegion(w, h, kClientClipInset, kClientClipCorner, borderStyle);
    surfaces_.SetClientRegion(RegionFromHrgn(static_cast<HRGN>(clientRegionHrgn.get())));
    SetClipRegion(g, surfaces_.clientRegion(), Gdiplus::CombineModeReplace);
  }
  LayoutCaption();
  DrawElementImages(elements_.first(), g);
  if (!plan.plain) ResetClip(g);
  FlushDrawing(g);
  busy_ = false;

  if (skin_.blur() && skin_.layered()) {
    ApplyBlurBehind(window, kBlurInset, kBlurInset, w - 5, h - 5, kBlurCorner, borderStyle);
  }

  if (fadeMode == 0) {
    Present(RectF{0, 0, static_cast<float>(w), static_cast<float>(h)});
  } else if (fadeMode == 1) {
    // UIHost::OnTimer blends the finished picture in and ends the busy state.
    busy_ = true;
    surfaces_.StartFadeIn();
    SetTimer(window, FadeInTimerId(), kFadeInTimerMs, nullptr);
  }
  return 1;
}

GdiRegionPtr CreateRoundRegion(int w, int h, int inset, int corner, int borderStyle) {
  const RoundBox box = RoundRegionBox(w, h, inset, corner, borderStyle);
  return GdiRegionPtr(CreateRoundRectRgn(box.left, box.top, box.right, box.bottom, box.corner, box.corner));
}

RegionPtr RegionFromHrgn(HRGN region) {
  GpRegion* raw = nullptr;
  if (region != nullptr) GdipCreateRegionHrgn(region, &raw);
  return RegionPtr(raw);
}

void SetRoundWindowRegion(HWND window, int w, int h, int inset, int corner, int borderStyle) {
  const RoundBox box = RoundRegionBox(w, h, inset, corner, borderStyle, IsZoomed(window) != FALSE);
  GdiRegionPtr region(CreateRoundRectRgn(box.left, box.top, box.right, box.bottom, box.corner, box.corner));
  if (!region) return;
  // The system owns the region once it has taken it.
  if (SetWindowRgn(window, static_cast<HRGN>(region.get()), TRUE) != 0) region.release();
}

void PaintShadowRings(GpGraphics* graphics, const RectF& rect, int borderStyle, COLORREF colour) {
  for (const ShadowRing& ring : ShadowRings(rect, borderStyle)) {
    DrawRoundRect(graphics, ring.rect, ring.corner, ArgbFromColour(colour, static_cast<std::uint32_t>(ring.alpha)), 1);
  }
}

void DrawFrameLines(GpGraphics* graphics, int w, int h, int borderStyle) {
  for (const FrameLine& line : FrameLines(w, h, borderStyle)) {
    if (line.corner == 0) {
      DrawBorder(graphics, line.rect, line.argb);
    } else {
      DrawRoundRect(graphics, line.rect, line.corner, line.argb, 1);
    }
  }
}

void DrawSkinImage(GpGraphics* graphics, GpImage* image, ImagePlacement placement, int w, int h,
                   COLORREF skinColour, const RECT& nineGrid) {
  if (image == nullptr) return;
  const auto imageWidth = static_cast<float>(ImageWidth(image));
  const auto imageHeight = static_cast<float>(ImageHeight(image));
  const RectF window{0, 0, static_cast<float>(w), static_cast<float>(h)};
  switch (placement) {
    case ImagePlacement::None: break;
    case ImagePlacement::NineGrid: DrawNineGrid(graphics, image, window, RectToRectF(nineGrid)); break;
    case ImagePlacement::AtOrigin: DrawImageAt(graphics, image, window); break;
    case ImagePlacement::Natural:
      GdipDrawImageRect(graphics, image, 5, 5, imageWidth, imageHeight);
      FadeImageEdges(graphics, RectF{0, 0, imageWidth, imageHeight}, skinColour, 100, FADE_BOTTOM | FADE_RIGHT);
      break;
    case ImagePlacement::Stretch: DrawImageRect(graphics, image, ContentRect(w, h)); break;
    case ImagePlacement::Centre: {
      RectF r = CentredImageRect(w, h, imageWidth, imageHeight);
      DrawImageAt(graphics, image, r);
      InflateRectF(-1, -1, 1, 1, r);
      FadeImageEdges(graphics, r, skinColour, 100, FADE_ALL);
      break;
    }
  }
}

void RedrawAtAlpha(GpGraphics* graphics, const DibSurface& surface, int alpha) {
  const int w = surface.width();
  const int h = surface.height();
  if (graphics == nullptr || surface.bits() == nullptr || w < 1 || h < 1) return;
  GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  GdiFlush();
  // The DIB's rows run bottom-up: its last row in memory is the top one.
  const INT stride = w * 4;
  BYTE* top = reinterpret_cast<BYTE*>(surface.bits()) + static_cast<std::size_t>(h - 1) * stride;
  GpBitmap* wrapped = nullptr;
  if (GdipCreateBitmapFromScan0(w, h, -stride, PixelFormat32bppPARGB, top, &wrapped) != Gdiplus::Ok) return;
  const BitmapPtr view(wrapped);
  GpBitmap* copied = nullptr;
  GdipCloneBitmapArea(0, 0, static_cast<float>(w), static_cast<float>(h), PixelFormat32bppPARGB, wrapped, &copied);
  const BitmapPtr copy(copied);
  if (!copy) return;
  GdipGraphicsClear(graphics, 0);
  DrawImageAlpha(graphics, copy.get(),
                 RectF{0, 0, static_cast<float>(w), static_cast<float>(h)}, alpha);
}

void DrawWindowIcon(HWND window, HDC dc) {
  HICON icon = GetWindowIcon(window, false);
  if (icon == nullptr) return;
  DrawIconEx(dc, kIconX, kIconY, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
}

void DrawElementImages(UIElement* first, GpGraphics* graphics) {
  for (UIElement* e = first; e != nullptr; e = e->nextSibling) {
    if (e->visible != 1) continue;
    DrawImageAlpha(graphics, e->bitmap.get(), e->rect, e->maxAlpha);
    if (e->firstChild != nullptr) DrawElementImages(e->firstChild, graphics);
  }
}

const UIHost* SkinLender(const UIHost& host) {
  const UIHost* lender = nullptr;
  const UIHost* borrower = &host;
  for (int hop = 0; hop < kMaxLenders; ++hop) {
    const HWND source = borrower->skin().skinSource();
    if (source == nullptr || !IsWindow(source)) break;
    const UIHost* next = HostOfWindow(source);
    if (next == nullptr || next == &host || next == borrower) break;
    lender = next;
    borrower = next;
  }
  return lender;
}
