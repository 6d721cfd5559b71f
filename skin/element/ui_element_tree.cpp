// Creating elements, linking them into their host's tree and destroying
// them.
#include <vector>

#include "skin/element/element_list.h"
#include "skin/element/ui_element.h"

UIElement* UIElement::Create(ElementPlace place, const RectF& area, int elementType, int isVisible, int isFocusable,
                             LPCSTR cursorId, int interval) {
  if (cell) return cell;
  if (ElementSite* home = place.site()) {
    InitRecord(*home, area, elementType, isVisible, isFocusable, cursorId);
    site->AppendTopLevel(this);  // no repaint is requested here
    FinishCreate(interval);
    return cell;
  }
  // A parent that was never created, or has been destroyed, has no window
  // and no site to lend; one whose site no longer serves its window is
  // stale.
  UIElement* parentElement = place.parent();
  if (!parentElement || !parentElement->cell || !parentElement->site ||
      !parentElement->site->Serves(parentElement->window))
    return nullptr;

  InitRecord(*parentElement->site, area, elementType, isVisible, isFocusable, cursorId);
  SetParent(parentElement);
  FinishCreate(interval);
  return cell;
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
  LinkIntoList(false);
  Invalidate();
}

void UIElement::Unlink() {
  if (!parent.IsTopLevel()) {
    parent.element()->Children().Remove(this);
  } else if (site) {
    // The site's list is searched: an element not in it leaves it alone.
    site->RemoveTopLevel(this);
  }
  prevSibling = nullptr;
  nextSibling = nullptr;
}

void UIElement::SetZOrder(int position, bool invalidate) {
  Unlink();
  LinkIntoList(position == 2);
  if (invalidate) Invalidate();
}

void UIElement::LinkIntoList(bool atFront) {
  if (!parent.IsTopLevel()) {
    ElementList siblings = parent.element()->Children();
    atFront ? siblings.Prepend(this) : siblings.Append(this);
  } else if (site) {
    atFront ? site->PrependTopLevel(this) : site->AppendTopLevel(this);
  }
}

void UIElement::Destroy() {
  // The children's and the element's own UIN_DESTROYED run callers' code,
  // which may delete the element or destroy it again (its host going
  // deletes or destroys what is left of its tree). Whatever is gone
  // meanwhile is touched no more; destroyed again from inside, the element
  // finishes leaving without being told a second time.
  const ElementId id = id_;
  const bool tell = !destroying_;
  destroying_ = true;
  DestroyElementList(firstChild);
  if (ElementGoneSince(this, id)) return;
  if (window != nullptr) KillTimer(window, id_);
  if (tell) {
    Send(UIN_DESTROYED, 0, 0);
    if (ElementGoneSince(this, id)) return;
  }
  ReleaseSurfaces();
  previousImage.reset();
  bindings.Clear();
  rect = RectF{};
  tooltipText.clear();
  tag.clear();
  LeaveTree();
  ResetRecord();
  destroying_ = false;
}

void DestroyElementList(UIElement* first) {
  // The chain is noted by id before anything is destroyed: each element
  // leaves the list as it goes, and a destroyed notification may delete an
  // element further on, which is then skipped instead of being reached
  // through a freed link.
  std::vector<ElementId> chain;
  for (UIElement* element = first; element; element = element->nextSibling) chain.push_back(element->Id());
  for (ElementId id : chain) {
    if (UIElement* element = ElementById(id)) element->Destroy();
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
