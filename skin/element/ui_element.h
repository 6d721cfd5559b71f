#pragma once
// UIElement: the base of the windowless controls a UIHost draws.
//
// May include: skin/paint/, skin/text/, skin/platform/, runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// An element is a rectangle inside a hosted window. It has no window of its
// own: it paints its look into a backing bitmap of its own size, and its host
// composes the bitmaps of the visible elements into the window's back buffer
// and routes mouse, keyboard, focus and timer events to it. What the element
// asks of its host goes through its site (element_site.h), the one
// interface the host implements for its elements; the element is handed it
// at Create. The elements of one host form a tree: the host holds the
// top-level list, each element its children (`firstChild` to `lastChild`).
// Lists run from first to last: the first is drawn first, beneath the later
// ones; a child is drawn over its parent and clipped to it.
//
// Inside the process an element is known by its address (its handle, kept
// in `cell` once created): the lists, the host's focus, hover and pressed
// fields and the notifications between elements use it. Whatever reaches
// the element later, through the window's message queue or a timer (a
// posted repaint or relay, the element's fade timer, the element named in
// an access key or focus request to the window), names it by its id
// instead: a number given at Create and never given again, which the host
// turns back into the element with its LiveElement, so that a message
// for an element that has gone finds nothing, even when a new element
// lives at the same address. Lists link elements; they never own them. The element's maker
// (message box, host, popup menu) owns the object.
//
// An element leaves everything that points at it when it is destroyed
// (Destroy, or its host's list walk when the window goes) or deleted: it
// unlinks itself, stops its timer, and its host forgets it (focus, hover,
// pressed, focus cue, access key); its id then names nothing. Deleting a
// live element destroys its subtree first (the children are objects of
// their own, still alive) but sends the element itself nothing: its class
// is already gone. A host that goes destroys the elements still in its
// tree, so none is left pointing at it.
//
// Element classes derive from UIElement and override HandleMessage; every
// notification reaches it through ElementSend, followed by a routine bound
// with Bind. The base operations below are the same in every class and are
// listed in their method-table order; a class adds its own Create (which ends
// in the base Create) and its own operations after them.
//
// Everything runs on the thread that owns the host window; nothing is locked.
//
// What lives in element/ (this is its main header): the record and its
// surfaces (ui_element.cpp), creating, linking and destroying
// (ui_element_tree.cpp), the properties (ui_element_properties.cpp),
// delivering and posting messages (element_messaging.cpp), what an element
// asks of its host (element_site.h), the module's
// private messages (element_messages.h), the host's table of rectangles
// waiting to be repainted (pending_rects.h), a list of siblings
// (element_list.h), the bindings (binding_table.h) and what `parent` holds
// (element_parent.h), the paint bracket and the fade timer
// (element_paint.h). The concrete elements are in elements/.
#include <windows.h>

#include <optional>
#include <string>

#include "runtime/gdiplus_owners.h"
#include "skin/element/binding_table.h"
#include "skin/element/element_messages.h"
#include "skin/element/element_parent.h"
#include "skin/element/element_site.h"
#include "skin/platform/rect_f.h"

class ElementList;
class UIElement;
struct PaintContext;

// Where Create puts a new element: at the top level of a site, or as the
// last child of a parent element.
class ElementPlace {
 public:
  ElementPlace(ElementSite& site) : site_(&site) {}  // NOLINT(google-explicit-constructor)
  ElementPlace(UIElement* parent) : parent_(parent) {}  // NOLINT(google-explicit-constructor)
  ElementSite* site() const { return site_; }
  UIElement* parent() const { return parent_; }

 private:
  ElementSite* site_ = nullptr;
  UIElement* parent_ = nullptr;
};

// Element types (`type`).
constexpr int ELEM_CAPTION_BUTTON = 1;  // CaptionButton
constexpr int ELEM_BUTTON = 2;          // UIButton
constexpr int ELEM_LABEL = 3;           // UILabel
constexpr int ELEM_MENU_ITEM = 20;      // MenuItemElement

// The ids, and so the identifiers of the elements' fade timers on their
// window, are odd numbers from here on: never the small numbers a window's
// own code gives its timers, nor an address it may use as one, so an
// element's timer neither takes the ticks of the window's own nor stops it.
constexpr ElementId kFirstElementId = 0x80000001;

// The fade level an element's look climbs by on each tick of its fade timer.
constexpr int kFadeStep = 51;

// The backing bitmap's pixel format and its drawing context's modes. The
// bitmap is premultiplied, like the back buffer it is composed into and the
// cross-fade snapshot taken of it.
constexpr int kElementPixelFormat = PixelFormat32bppPARGB;  // 0xE200B
constexpr int kElementSmoothingMode = 4;        // SmoothingModeAntiAlias
constexpr int kElementTextRenderingHint = 3;    // TextRenderingHintAntiAliasGridFit

class UIElement {
 public:
  // A made element: every field 0 (null, empty), not created.
  UIElement() = default;
  // Frees the owned members. A live element (created, not destroyed) also
  // leaves the tree as Destroy does: its subtree is destroyed, its timer
  // stopped, it is unlinked and its host forgets it; it sends itself
  // nothing.
  virtual ~UIElement();
  // An element owns GDI+ surfaces and is linked by address: it is not copied.
  UIElement(const UIElement&) = delete;
  UIElement& operator=(const UIElement&) = delete;

  // --- the base operations, in method-table order ---

  // Creates the element once, at the top level of a site or as the last
  // child of a parent element: sets the record (its window is the site's),
  // links the element, makes its bitmap and graphics of trunc(width) x
  // trunc(height) pixels (none below 1) and sends UIN_CREATED (bitmap,
  // graphics), then UIN_PAINT (bitmap, graphics) when visible. Returns the
  // element's handle; `cell` when already created. Refuses (0, the element
  // left as made) a parent element that is null, not created or destroyed,
  // or whose site no longer serves its window. cursorId is a system cursor
  // (LoadCursorA(NULL, id)).
  UIElement* Create(ElementPlace place, const RectF& rect, int type, int visible = 0, int focusable = 1,
                    LPCSTR cursorId = nullptr, int fadeInterval = 0);
  UIElement* Cell() const { return cell; }
  HWND Window() const { return window; }
  ElementParent Parent() const { return parent; }
  // Moves the element to the end of another list: of the host's top level
  // for 0 or the window, else of newParent's children; then Invalidate. The
  // current parent, the element itself and its own descendants do nothing.
  // Changes neither `window`, `site` nor `rect`.
  void SetParent(ElementParent newParent);
  // Releases the element and its subtree: children first (each destroyed
  // and reset), then the timer is stopped, UIN_DESTROYED sent, the surfaces
  // and bindings released, `rect`, `tooltipText` and `tag` emptied; the
  // element then leaves its list, its host forgets it, its id is retired and
  // its record is reset, so `cell` reads 0 again. A routine told of the
  // destruction may delete the element (nothing more is done then) or
  // destroy it again (it is not told twice).
  void Destroy();
  // Accessors: the getter returns the field; the setter sets and returns the
  // field's value afterwards.
  RectF Rect() const { return rect; }
  RectF Rect(const RectF& value);  // Move(trunc x, trunc y, trunc width, trunc height)
  int Visible() const { return visible; }
  int Visible(int value);          // on a change: UIM_SHOWN / UIM_HIDDEN, then Invalidate
  int Disabled() const { return disabled; }
  int Disabled(int value);         // on a change: focus dropped, dimming, Invalidate
  int Focusable() const { return focusable; }
  int Focusable(int value);
  int HasFocus() const;            // 1 when the site's focused element is this one
  // The host shows the keyboard focus frame on this element.
  bool ShowsFocusCue() const;
  void Repaint();                  // posts HostMessages().repaint (0, Id()) to the window
  void Invalidate();               // asks the host to repaint `rect` as it is now (REPAINT_QUEUED)
  // Moves and resizes; an omitted value keeps the current one (truncated).
  // Children follow in whole pixels; a size change makes a new bitmap and
  // sends UIM_RESIZED (width, height); with repaint on a visible element the
  // host repaints the old and new rectangle (HostMessages().repaintRects,
  // sent).
  void Move(std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
            std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt, int repaint = 1);
  std::string TooltipText() const { return tooltipText; }
  std::string TooltipText(const std::string& text, bool apply = false);
  // Puts the host's tooltip tool on this element with text; no host: nothing.
  void SetTooltip(const std::string& text);
  // Binds routine to message; binding a bound message replaces its routine.
  void Bind(UINT message, BoundRoutine routine);
  UIElement* Self() { return this; }
  // The id that names the element in posted messages and timers; 0 before
  // Create and after the element is destroyed.
  ElementId Id() const { return id_; }
  int MaxAlpha() const { return maxAlpha; }
  int MaxAlpha(int value, bool invalidate = false);
  int Alpha() const { return alpha; }
  // Sets the fade level (maxAlpha at once without fades), within 0-255; at
  // maxAlpha the fade ends: timer stopped, `previousImage` dropped.
  int Alpha(int value);
  // One tick of the element's fade timer: the level climbs by kFadeStep
  // (the Alpha that reaches maxAlpha ends the fade), then Invalidate.
  void FadeTick();
  int FadeInterval() const { return fadeInterval; }
  int FadeInterval(int value);
  // ElementSend(this, ...): the class's answer.
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);
  HCURSOR Cursor() const { return cursor; }
  // A system cursor id (LoadCursorA(NULL, id)), or with isHandle a handle.
  HCURSOR Cursor(ULONG_PTR value, bool isHandle = false);
  std::string Tag() const { return tag; }
  std::string Tag(const std::string& text);
  int Left() const;    // trunc(rect.x)
  int Left(int value);  // Move with only x
  int Top() const;
  int Top(int value);
  int Width() const;
  int Width(int value);
  int Height() const;
  int Height(int value);
  // Position 2: to the front of its list (drawn first, beneath the others);
  // anything else: to the end (drawn last, on top). Then Invalidate when
  // invalidate is set.
  void SetZOrder(int position = 1, bool invalidate = true);
  // Takes the element out of its list; `parent` keeps its value.
  void Unlink();
  // The old look a cross-fade fades out: KeepPreviousLook replaces
  // `previousImage` by a copy of the bitmap's area (0, 0, width x height)
  // as it shows now (none without a bitmap); DropPreviousLook forgets it.
  void KeepPreviousLook(float width, float height);
  void DropPreviousLook();

  // The element's paint bracket (element_paint.h). BeginPaint fills context
  // and prepares the bitmap: without a rect the whole element at (0, 0) is
  // painted; with clear the bitmap starts transparent, and a fade started
  // (alpha below maxAlpha) first keeps the look shown now, its timer
  // stopped, unless the host is busy. False, with nothing touched, when the
  // element has no window or no host. EndPaint asks the host to repair the
  // element's rectangle (HostMessages().invalidate sent, queued mode) and
  // starts the fade timer when the element has a fade interval; without
  // one, a clearing paint drops `previousImage`. Nothing while the host is
  // busy. The repair runs callers' code (custom drawing, bound routines)
  // that may delete or destroy the element: a caller of EndPaint touches
  // the element afterwards only when ElementGoneSince says it is there.
  bool BeginPaint(PaintContext& context, const std::optional<RectF>& rect = std::nullopt, bool clear = true);
  void EndPaint(const PaintContext& context);

  // The class's message handler: every notification, the element itself
  // being the element addressed.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  // --- the record ---
  HWND window = nullptr;          // the hosted window the element lies in
  UIElement* cell = nullptr;      // own handle once created (its timer is named by Id())
  ElementParent parent;           // parent element; 0 or `window` at the top level
  int visible = 0;                // 1: drawn and hit (exactly 1 counts); 0: hidden
  int disabled = 0;               // non-zero: drawn faint, no input, no focus
  int focusable = 0;              // takes the focus, Tab and the left press
  int reserved7 = 0;              // set to 1 by Create; nothing reads it
  HCURSOR cursor = nullptr;       // cursor over the element; null = the host's
  BindingTable bindings;          // message bindings; empty = none
  RectF rect;                     // in client coordinates of the host window
  std::string tooltipText;        // default tooltip text
  std::string tag;                // free text for the element's user
  int type = 0;                   // ELEM_*
  UIElement* firstChild = nullptr;
  UIElement* lastChild = nullptr;
  UIElement* prevSibling = nullptr;
  UIElement* nextSibling = nullptr;
  int alpha = 0;                  // current fade level, 0-255
  BitmapPtr bitmap;               // backing bitmap, rect size, 32bpp PARGB
  GraphicsPtr graphics;           // drawing context on `bitmap`
  ElementSite* site = nullptr;    // the host of `window`, as its elements see it
  int maxAlpha = 0;               // the level a fade ends at
  ImagePtr previousImage;         // the previous look during a cross-fade
  int fadeInterval = 0;           // fade timer period in milliseconds
  void* attachment = nullptr;     // parked by other parts of the module; never read here
  RectF previousRect;             // the rectangle before the last Move

 protected:
  // The setters of the element classes store a value, ask the host to
  // repaint the element and answer the value now held.
  template <class T>
  T StoreAndRepaint(T& field, const T& value) {
    field = value;
    Repaint();
    return field;
  }

 private:
  // Steps shared by both Create overloads once the parent is accepted.
  void InitRecord(ElementSite& home, const RectF& area, int elementType, int isVisible, int isFocusable,
                  LPCSTR cursorId);
  void FinishCreate(int interval);
  // A new bitmap and graphics of width x height; none below 1 pixel.
  void MakeSurfaces(int width, int height);
  void ReleaseSurfaces();
  // Resets fields `window` through `attachment` to 0 (after Destroy).
  void ResetRecord();
  // Unlinks the element, has its host forget it and retires its id.
  void LeaveTree();
  void RetireId();

  ElementId id_ = 0;
  bool destroying_ = false;  // Destroy has started and not finished
  // The element's children as a list.
  ElementList Children();
  // Links the (unlinked) element into the list `parent` names: the host's
  // top level or the parent's children; at the front or at the end.
  void LinkIntoList(bool atFront);
};

// The live element the id names; null for 0 and for an element that has
// been destroyed or deleted.
UIElement* ElementById(ElementId id);

// Whether element, whose id was id before code that may end it ran (a
// handler, a bound or custom-draw routine, a synchronous repaint), has been
// deleted or destroyed since: its id no longer finds it. Only the address
// is compared, so element may point at freed memory. An element that had no
// id (never created) counts as still there.
bool ElementGoneSince(const UIElement* element, ElementId id);

// Delivers a message to an element: the class's HandleMessage, then a
// routine bound to the message (whose answer is dropped). A null element
// gives 0 and calls nothing. The bound routine runs only while the element
// still lives after its handler: a handler may delete or destroy it.
LRESULT ElementSend(UIElement* element, UINT message, WPARAM wParam, LPARAM lParam);

// Posts HostMessages().invalidate (mode) to window for the element's
// rectangle as it is now, kept in its site's table of pending rectangles;
// an element that is null or has no site posts nothing.
void PostInvalidate(HWND window, UIElement* element, int mode = REPAINT_QUEUED);

// Destroys a sibling chain from first along `nextSibling`: each element's
// Destroy, then its fields reset so that `cell` reads 0 again. Every element
// is destroyed once, its descendants before its own release steps.
void DestroyElementList(UIElement* first);
// The same walk, for the host's top-level list when its window goes.
void DestroyElementChain(UIElement* first);

// The element's first child; null for a null element.
UIElement* FirstChild(UIElement* element);

// Moves every descendant's rectangle by (-dx, -dy), depth first, in place.
// Nothing is sent or repainted.
void ShiftDescendants(UIElement* element, int dx, int dy);
