#pragma once
// ElementSite: what an element, its paint and the menus built of elements
// ask of the host whose window they lie in. The host (host/ui_host.h)
// implements it; an element is handed its site when it is created and keeps
// it in `site`, so nothing below the host needs the host's class, and no
// element looks its host up through its window.
//
// The site outlives the elements of its tree: when the host lets its window
// go it destroys every element still in its tree, and each element then
// forgets its site. Everything runs on the thread of the host window.
#include <windows.h>

#include <string>

#include "skin/element/pending_rects.h"

class UIElement;

// An element's id: what names it in posted messages and timers
// (UIElement::Id).
using ElementId = UINT_PTR;

class ElementSite {
 public:
  // --- the window ---

  // The window the site's elements lie in.
  virtual HWND Window() const = 0;
  // Whether the site is still the host of window (a parent element whose
  // host has let its window go takes no more children).
  virtual bool Serves(HWND window) const = 0;

  // --- the top-level list ---

  // Append and Prepend take an unlinked element; Remove answers false,
  // changing nothing, for an element not in the list.
  virtual void AppendTopLevel(UIElement* element) = 0;
  virtual void PrependTopLevel(UIElement* element) = 0;
  virtual bool RemoveTopLevel(UIElement* element) = 0;
  // The first element of the top-level list (drawn first, beneath the
  // others); null when the list is empty.
  virtual UIElement* FirstTopLevel() const = 0;

  // --- the elements the site names ---

  // The topmost enabled, visible element at (x, y) in window coordinates;
  // null where none is.
  virtual UIElement* ElementAt(int x, int y) const = 0;
  // The live element of this site that id names; null for any other id.
  virtual UIElement* LiveElement(ElementId id) const = 0;
  // The element with the keyboard focus, the one under the mouse, and the
  // one that shows the focus frame; null for none.
  virtual UIElement* FocusedElement() const = 0;
  virtual UIElement* HoveredElement() const = 0;
  virtual UIElement* FocusCueElement() const = 0;
  // element is being disabled: the focus leaves it (nothing is sent).
  virtual void DropFocus(UIElement* element) = 0;
  // element is being destroyed or deleted: the site forgets it wherever it
  // names it (focus, hover, press, focus frame, access key). Nothing is
  // sent.
  virtual void ForgetElement(UIElement* element) = 0;
  // A menu window's items mark the focus and the hover themselves, without
  // the notifications; null clears the mark.
  virtual void HoldFocus(UIElement* element) = 0;
  virtual void HoldHover(UIElement* element) = 0;

  // --- repainting and the look ---

  // The rectangles the elements ask the site to repaint, kept until the
  // window message carrying their tokens arrives.
  virtual PendingRects& PendingRepaints() = 0;
  // The site attaches, paints its skin, fades in, animates or detaches:
  // elements draw into their bitmaps but take no snapshot, ask for no repair
  // and start no fade timer.
  virtual bool Busy() const = 0;
  // Element fades are animated; without, an element's look changes at once.
  virtual bool FadeEffects() const = 0;
  // The skin's colour (COLORREF), its border style (paint/skin_styles.h's
  // BORDER_*), and the device context of the skin without elements (its
  // background cache), which the light/dark test samples; null without one.
  virtual COLORREF SkinColour() const = 0;
  virtual int BorderStyle() const = 0;
  virtual HDC BackgroundCache() const = 0;

  // Puts the site's one tooltip tool on element with text.
  virtual void Tooltip(UIElement* element, const std::string& text) = 0;

 protected:
  // A site is neither deleted nor copied through this interface.
  ElementSite() = default;
  ElementSite(const ElementSite&) = default;
  ElementSite& operator=(const ElementSite&) = default;
  ~ElementSite() = default;
};
