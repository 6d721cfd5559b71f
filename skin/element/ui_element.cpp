// The element's record and lifetime: filling the record at creation, its
// surfaces and id, emptying it again once the element has been destroyed,
// and what a deleted element leaves behind (nothing that points at it).
#include "skin/element/ui_element.h"

#include <new>

#include "skin/element/element_ids.h"
#include "skin/element/element_list.h"

namespace {

// The ids of the elements alive now, in the whole module. Made on first
// use in static storage and never destroyed: an element that is itself a
// global may be deleted after the function statics have gone, and must
// still find it.
LiveIds<UIElement>& LiveElements() {
  alignas(LiveIds<UIElement>) static unsigned char storage[sizeof(LiveIds<UIElement>)];
  static LiveIds<UIElement>* const live = new (storage) LiveIds<UIElement>(kFirstElementId);
  return *live;
}

}  // namespace

UIElement* ElementById(ElementId id) { return LiveElements().Find(id); }

bool ElementGoneSince(const UIElement* element, ElementId id) { return id != 0 && ElementById(id) != element; }

UIElement::~UIElement() {
  if (cell == nullptr) return;  // made only, or destroyed: nothing points at it
  DestroyElementList(firstChild);
  if (window != nullptr) KillTimer(window, id_);
  LeaveTree();
}

void UIElement::LeaveTree() {
  Unlink();
  if (site != nullptr) site->ForgetElement(this);
  RetireId();
}

void UIElement::RetireId() {
  LiveElements().Remove(id_);
  id_ = 0;
}

void UIElement::InitRecord(ElementSite& home, const RectF& area, int elementType, int isVisible,
                           int isFocusable, LPCSTR cursorId) {
  cell = this;
  RetireId();  // a new life, a new id: nothing meant for an earlier one reaches it
  id_ = LiveElements().Add(this);
  window = home.Window();
  rect = area;
  cursor = cursorId ? LoadCursorA(nullptr, cursorId) : nullptr;
  tooltipText.clear();
  parent = nullptr;
  alpha = 255;
  maxAlpha = 255;
  type = elementType;
  visible = isVisible;
  focusable = isFocusable;
  disabled = 0;
  reserved7 = 1;
  site = &home;
  prevSibling = nullptr;
  nextSibling = nullptr;
}

void UIElement::FinishCreate(int interval) {
  MakeSurfaces(static_cast<int>(rect.width), static_cast<int>(rect.height));
  fadeInterval = interval;
  const auto bitmapParam = reinterpret_cast<WPARAM>(bitmap.get());
  const auto graphicsParam = reinterpret_cast<LPARAM>(graphics.get());
  Send(UIN_CREATED, bitmapParam, graphicsParam);
  if (visible) Send(UIN_PAINT, bitmapParam, graphicsParam);
}

void UIElement::MakeSurfaces(int width, int height) {
  ReleaseSurfaces();
  if (width < 1 || height < 1) return;  // GDI+ makes no bitmap this small
  GpBitmap* rawBitmap = nullptr;
  if (GdipCreateBitmapFromScan0(width, height, 0, kElementPixelFormat, nullptr, &rawBitmap) != Gdiplus::Ok) return;
  bitmap.reset(rawBitmap);
  GpGraphics* rawGraphics = nullptr;
  if (GdipGetImageGraphicsContext(bitmap.get(), &rawGraphics) != Gdiplus::Ok) return;
  graphics.reset(rawGraphics);
  GdipSetSmoothingMode(graphics.get(), static_cast<Gdiplus::SmoothingMode>(kElementSmoothingMode));
  GdipSetTextRenderingHint(graphics.get(), static_cast<Gdiplus::TextRenderingHint>(kElementTextRenderingHint));
}

void UIElement::ReleaseSurfaces() {
  graphics.reset();  // the graphics draws on the bitmap: it goes first
  bitmap.reset();
}

void UIElement::KeepPreviousLook(float width, float height) {
  previousImage.reset();
  GpBitmap* snapshot = nullptr;
  if (bitmap) GdipCloneBitmapArea(0, 0, width, height, kElementPixelFormat, bitmap.get(), &snapshot);
  previousImage.reset(snapshot);
}

void UIElement::DropPreviousLook() { previousImage.reset(); }

void UIElement::ResetRecord() {
  window = nullptr;
  cell = nullptr;
  parent = nullptr;
  visible = 0;
  disabled = 0;
  focusable = 0;
  reserved7 = 0;
  cursor = nullptr;
  bindings.Clear();
  rect = RectF{};
  tooltipText.clear();
  tag.clear();
  type = 0;
  firstChild = nullptr;
  lastChild = nullptr;
  prevSibling = nullptr;
  nextSibling = nullptr;
  alpha = 0;
  ReleaseSurfaces();
  site = nullptr;
  maxAlpha = 0;
  previousImage.reset();
  fadeInterval = 0;
  attachment = nullptr;
}

ElementList UIElement::Children() { return ElementList(firstChild, lastChild); }
