#include "skin/host/element_drawing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"
#include "skin/paint/paint_shapes.h"

namespace {

int Trunc(float value) { return static_cast<int>(value); }

// The graphics' clip as a region, to put back exactly as it was.
RegionPtr SaveClip(GpGraphics* graphics) {
  GpRegion* raw = nullptr;
  GdipCreateRegion(&raw);
  RegionPtr saved(raw);
  if (saved) GdipGetClip(graphics, saved.get());
  return saved;
}

void RestoreClip(GpGraphics* graphics, const RegionPtr& saved) {
  if (saved) {
    GdipSetClipRegion(graphics, saved.get(), Gdiplus::CombineModeReplace);
  } else {
    GdipResetClip(graphics);
  }
}

}  // namespace

bool RectsIntersect(const RectF& a, const RectF& b) {
  const double ax = a.x, ay = a.y, aw = a.width, ah = a.height;
  const double bx = b.x, by = b.y, bw = b.width, bh = b.height;
  return ax - (bx + bw) < -1e-7 && (ax + aw) - bx > 1e-7 && (ay + ah) - by > 1e-7 && ay - (by + bh) < -1e-7;
}

void DrawImageRect(GpGraphics* graphics, GpImage* image, const RectF& rect) {
  GdipDrawImageRect(graphics, image, rect.x, rect.y, rect.width, rect.height);
}

void DrawImageAlpha(GpGraphics* graphics, GpImage* image, const RectF& rect, int alpha) {
  if (image == nullptr) return;
  alpha = std::clamp(alpha, 0, 255);
  if (alpha == 255) {
    DrawImageRect(graphics, image, rect);
    return;
  }
  Gdiplus::ColorMatrix matrix{};
  for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1.0f;
  matrix.m[3][3] = static_cast<float>(alpha) / 255.0f;
  GpImageAttributes* raw = nullptr;
  GdipCreateImageAttributes(&raw);
  ImageAttributesPtr attributes(raw);
  if (!attributes) return;
  GdipSetImageAttributesColorMatrix(raw, Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix, nullptr,
                                    Gdiplus::ColorMatrixFlagsDefault);
  // The element's bitmap has its rectangle's size: the source is as large
  // as the destination.
  GdipDrawImageRectRect(graphics, image, rect.x, rect.y, rect.width, rect.height, 0, 0, rect.width, rect.height,
                        Gdiplus::UnitPixel, raw, nullptr, nullptr);
}

void SetClipRegion(GpGraphics* graphics, GpRegion* region, Gdiplus::CombineMode mode) {
  GdipSetClipRegion(graphics, region, mode);
}

RectF VisibleClipBounds(GpGraphics* graphics) {
  Gdiplus::RectF bounds;
  GdipGetVisibleClipBounds(graphics, &bounds);
  return RectF{bounds.X, bounds.Y, bounds.Width, bounds.Height};
}

bool DrawElementTree(UIHost& host, UIElement* first, const RectF& dirty, GpGraphics* graphics) {
  // The siblings are noted by id before any is drawn: a custom-draw routine
  // may delete or destroy the element it is asked about, a later sibling or
  // the parent (and with it this list). Each is looked up again when its
  // turn comes, and after it has been asked; what has gone is skipped.
  std::vector<ElementId> siblings;
  for (UIElement* e = first; e != nullptr; e = e->nextSibling) siblings.push_back(e->Id());
  CustomDrawRecord record;
  for (const ElementId id : siblings) {
    UIElement* e = host.LiveElement(id);
    if (e == nullptr) continue;
    // Exactly 1 counts as visible.
    if (e->visible != 1) continue;
    record.rect = e->rect;
    if (!RectsIntersect(dirty, record.rect)) continue;
    record.image = e->bitmap.get();
    record.previousImage = e->previousImage.get();
    record.graphics = graphics;

    if (e->disabled == 0) {
      LRESULT drewItself = 0;
      const auto asked = reinterpret_cast<LPARAM>(&record);
      if (!host.SendToElement(e, UIM_CUSTOMDRAW, 0, asked, &drewItself)) {
        return false;  // the back buffer went with the host
      }
      // Gone while it was asked: its bitmap and children went with it.
      if ((e = host.LiveElement(id)) == nullptr) continue;
      if (drewItself <= 0) {
        if (record.previousImage != nullptr)
          DrawImageAlpha(graphics, record.previousImage, record.rect, e->maxAlpha - e->alpha);
        DrawImageAlpha(graphics, record.image, record.rect, e->alpha);
      }
    } else {
      DrawImageAlpha(graphics, record.image, record.rect, static_cast<int>(e->maxAlpha / 3.0));
    }

    if (e->firstChild != nullptr) {
      // Children are clipped to their parent; afterwards the clip is put
      // back as it was, not as its bounding rectangle, so a rounded or
      // partial clip still holds for the later siblings.
      const RegionPtr saved = SaveClip(graphics);
      SetClipRect(graphics, record.rect, Gdiplus::CombineModeIntersect);
      if (!DrawElementTree(host, e->firstChild, dirty, graphics)) return false;
      RestoreClip(graphics, saved);
    }
  }
  return true;
}

bool RepaintRect(UIHost& host, const RectF& rect, bool present) {
  if (host.Busy()) return true;
  const HostSurfaces& surfaces = host.surfaces();
  GpGraphics* graphics = surfaces.bufferGraphics();
  // A repaint asked for at once from inside another one (a custom-draw
  // handler) must not leave the outer repaint unclipped.
  const RegionPtr saved = SaveClip(graphics);
  GdipResetClip(graphics);
  if (GpRegion* client = surfaces.clientRegion()) SetClipRegion(graphics, client, Gdiplus::CombineModeReplace);
  SetClipRect(graphics, rect, Gdiplus::CombineModeIntersect);
  BitBlt(surfaces.bufferDC(), Trunc(rect.x), Trunc(rect.y), Trunc(rect.width), Trunc(rect.height),
         surfaces.cacheDC(), Trunc(rect.x), Trunc(rect.y), SRCCOPY);
  if (!DrawElementTree(host, host.FirstTopLevel(), rect, graphics)) return false;
  RestoreClip(graphics, saved);
  if (present) host.Present(rect);
  return true;
}
