// Creating elements, linking them into their host's tree and destroying
// them.
#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"
#include "skin/platform/window_helpers.h"

UIElement* UIElement::Create(HWND hostWindow, const RectF& area, int elementType, int isVisible, int isFocusable,
                             LPCSTR cursorId, int interval) {
  if (cell) return cell;
  UIHost* hostOfWindow = HostOfWindow(hostWindow);
  if (!hostOfWindow) return nullptr;  // not a hosted window: refused, the element stays as made

  InitRecord(hostWindow, hostOfWindow, area, elementType, isVisible, isFocusable, cursorId);
  // Append to the host's top-level list; no repaint is requested here.
  prevSibling = host->lastElement;
  if (host->lastElement) host->lastElement->nextSibling = this;
  if (!host->firstElement) host->firstElement = this;
  host->lastElement = this;

  FinishCreate(interval);
  return cell;
}

UIElement* UIElement::Create(UIElement* parentElement, const RectF& area, int elementType, int isVisible,
                             int isFocusable, LPCSTR cursorId, int interval) {
  if (cell) return cell;
  // A parent that was never created, or has been destroyed, has no window
  // and no host to lend; one whose host no longer serves its window is stale.
  if (!parentElement || !parentElement->cell || !parentElement->host ||
      parentElement->host != HostOfWindow(parentElement->window))
    return nullptr;

  InitRecord(parentElement->window, parentElement->host, area, elementType, isVisible, isFocusable, cursorId);
  SetParent(parentElement);
  FinishCreate(interval);
  return cell;
}

void UIElement::InitRecord(HWND hostWindow, UIHost* hostOfWindow, const RectF& area, int elementType,
                           int isVisible, int isFocusable, LPCSTR cursorId) {
  cell = this;
  window = hostWindow;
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
  host = hostOfWindow;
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

UIElement** UIElement::ListFirst() {
  if (parent.IsTopLevel()) return host ? &host->firstElement : nullptr;
  return &parent.element()->firstChild;
}

UIElement** UIElement::ListLast() {
  if (parent.IsTopLevel()) return host ? &host->lastElement : nullptr;
  return &parent.element()->lastChild;
}

namespace {

// True when candidate is element itself or lies in its subtree.
bool InSubtreeOf(const UIElement* element, const UIElement* candidate) {
  if (candidate == element) return true;
  for (const UIElement* child = element->firstChild; child; child = child->nextSibling)
    if (InSubtreeOf(child, candidate)) return true;
  return false;
}

}  // namespace

void UIElement::SetParent(ElementParent newParent) {
  if (newParent == parent) return;
  // Under itself or one of its descendants the element would close a loop
  // that every walk of the tree (drawing, shifting, destroying) follows for
  // ever: refused, nothing changes.
  if (newParent.element() && InSubtreeOf(this, newParent.element())) return;
  Unlink();
  parent = newParent;
  UIElement** first = ListFirst();
  UIElement** last = ListLast();
  if (first && last) {
    prevSibling = *last;
    if (*last) (*last)->nextSibling = this;
    if (!*first) *first = this;
    *last = this;
  }
  Invalidate();
}

void UIElement::Unlink() {
  UIElement** first = ListFirst();
  UIElement** last = ListLast();
  bool linked = first != nullptr;
  if (linked && parent.IsTopLevel()) {
    // The host's list is searched: an element not in it leaves it alone.
    linked = false;
    for (UIElement* e = *first; e; e = e->nextSibling) {
      if (e == this) {
        linked = true;
        break;
      }
    }
  }
  if (linked) {
    if (*first == this) *first = nextSibling;
    if (*last == this) *last = prevSibling;
    if (prevSibling) prevSibling->nextSibling = nextSibling;
    if (nextSibling) nextSibling->prevSibling = prevSibling;
  }
  prevSibling = nullptr;
  nextSibling = nullptr;
}

void UIElement::SetZOrder(int position, bool invalidate) {
  Unlink();
  UIElement** first = ListFirst();
  UIElement** last = ListLast();
  if (first && last) {
    if (position == 2) {
      nextSibling = *first;
      if (*first) (*first)->prevSibling = this;
      if (!*last) *last = this;
      *first = this;
    } else {
      prevSibling = *last;
      if (*last) (*last)->nextSibling = this;
      if (!*first) *first = this;
      *last = this;
    }
  }
  if (invalidate) Invalidate();
}

void UIElement::Destroy() {
  DestroyElementList(firstChild);
  KillTimer(window, reinterpret_cast<UINT_PTR>(cell));
  Send(UIN_DESTROYED, 0, 0);
  ReleaseSurfaces();
  previousImage.reset();
  bindings.Clear();
  rect = RectF{};
  tooltipText.clear();
  tag.clear();
}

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
  host = nullptr;
  maxAlpha = 0;
  previousImage.reset();
  fadeInterval = 0;
  attachment = nullptr;
}

void DestroyElementList(UIElement* first) {
  for (UIElement* element = first; element;) {
    element->Destroy();
    UIElement* next = element->nextSibling;
    element->ResetRecord();
    element = next;
  }
}

void DestroyElementChain(UIElement* first) { DestroyElementList(first); }

UIElement* FirstChild(UIElement* element) { return element ? element->firstChild : nullptr; }

void ShiftDescendants(UIElement* element, int dx, int dy) {
  if (!element) return;
  for (UIElement* child = element->firstChild; child; child = child->nextSibling) {
    child->rect.x -= static_cast<float>(dx);
    child->rect.y -= static_cast<float>(dy);
    ShiftDescendants(child, dx, dy);
  }
}
