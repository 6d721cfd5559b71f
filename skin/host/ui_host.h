#pragma once
// UIHost: the root of a skinned window, and this folder's main header.
//
// May include: skin/elements/, skin/element/, skin/paint/, skin/text/,
// skin/platform/, runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// A host takes over an existing top-level window (Attach) and from then on
// draws all of it itself: the skin, the caption and a tree of windowless
// elements, composed in a 32-bit back buffer and pushed to the screen,
// either copied onto an ordinary window or with per-pixel alpha onto a
// layered one. It owns the window's surfaces, tooltip, caption buttons,
// title label and repaint queue, routes every message of the window through
// its WndProc, dispatches input to the elements and calls its owner's hooks.
// It does not own the elements of its tree (their makers do) nor the window
// itself; on WM_DESTROY it gives back everything it took or made (Detach).
//
// The host is known by its address: `cell` holds it once attached, and the
// window carries it as the property "Ex_Wnd_Control" (HostOfWindow). The
// host's fade-in timer uses it as its identifier. Everything runs on the
// user-interface thread; nothing is locked. `busy` is the only guard: while
// it is set, mouse input, repaints and presents are dropped.
//
// The host calls code of its callers: the owner's routines (the message
// hook, the element events, the size-changed and background-drawn notices)
// and its elements' handlers and bound routines (custom drawing included). Any of them may let the host go, deleting it
// or destroying its window. Every such call goes through Survives (or
// RaiseEvent and SendToElement, built on it), which answers whether the host
// still holds its window afterwards; where it does not, the caller returns
// at once and touches nothing of the host again.
//
// What lives in host/: this record with the operations' declarations, and
// one file per concern of the operations, each named ui_host_<concern>.cpp:
// elements (the top-level list and the fields naming elements), repaint
// (queuing and presenting), tooltip, records, styles, paint (the skin
// painter), caption (the caption layout), input, animation, attach (with
// resize), detach, window_procedure, timers (element fades and the
// fade-in), title, properties. The window's procedure (host_thunk.h, its
// code wndproc_thunk.h with the bytes in wndproc_thunk_code.h), the attach
// arithmetic (attach_rules.h) and the minimum and maximum sizes
// (host_min_max.h), the repaint queue (repaint_queue.h), the composition
// of the elements into the back buffer (element_drawing.h) and the skin
// painter's helpers (skin_painter.h, with its geometry in skin_geometry.h)
// sit beside them, as do the input dispatch's window helpers
// (host_input.h) and arithmetic (input_rules.h), and the show and close
// animations (window_animation.h) with their frames (animation_frames.h);
// frame_flags.h holds the frame flags, border styles and background modes,
// ui_host_title.h the title label.
//
// Who writes which fields: each field is written by the host's own
// operations only, in the file of the concern named beside it; other parts
// of the module read the fields and change them through an operation
// (an element leaving the tree goes through RemoveTopLevel, a disabled one
// gives up the focus through DropFocus). Tests set fields directly to build
// a fixture.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bytes.h"
#include "runtime/dib_surface.h"
#include "runtime/gdi_owners.h"
#include "runtime/loaded_image.h"
#include "skin/element/ui_element.h"
#include "skin/host/ui_host_hooks.h"
#include "skin/host/ui_host_owned.h"
#include "skin/host/ui_host_records.h"
#include "skin/paint/back_buffer.h"
#include "skin/platform/platform.h"

class UIElement;
class UILabel;
class CaptionButton;
class RepaintQueue;
class HostThunk;

// The options of UIHost::Attach; an empty one takes its default.
struct AttachOptions {
  std::optional<Bytes> skinImage;       // encoded background picture
  std::optional<COLORREF> skinColour;   // default -1: the image's average colour
  std::optional<std::uint32_t> frameFlags;  // default: from the window's styles
  std::optional<int> alpha;             // default -1: opaque, not layered
  std::optional<int> backgroundMode;    // default BG_NATURAL (0)
  std::optional<int> borderStyle;       // default BORDER_ROUNDED
  std::optional<bool> fadeEffects;      // default true
  std::optional<bool> resizable;        // default: the window has WS_THICKFRAME
  std::optional<bool> dragMove;         // default true
  std::optional<int> reserved32;        // default 1
  std::optional<bool> blur;             // default: on Windows 6 or later when translucent
  std::optional<RECT> nineGrid;         // default empty: no nine-grid
  std::optional<HWND> skinSource;       // default: none
};

class UIHost final : public ElementSite {
 public:
  // A made host: every field 0 (null, false, empty), not attached.
  UIHost();
  // A host still attached detaches first, so its window's thunk never leads
  // to a host that is gone. Then destroys the elements still in its tree
  // (none once Detach has run), so that none is left pointing at a host
  // that is gone, and frees the owned members: the access keys, the caption
  // buttons, the repaint queue, `toolInfo` and the title label. Surfaces,
  // tooltip window and thunk still held (a host never attached) are
  // released by their owners.
  ~UIHost();
  // A host belongs to one window and owns its handles: it is not copied.
  UIHost(const UIHost&) = delete;
  UIHost& operator=(const UIHost&) = delete;

  // The operations, in the order of the host's operations table (after
  // destroying and copying, which are the destructor and the deleted copy).
  // The host's own helpers follow them.

  // The window procedure of the window taken over.
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Queues a copy of rect with the repaint mode (REPAINT_QUEUED, _NOW, _FIRST).
  void InvalidateRect(const RectF& rect, int mode);
  // Puts the host's one tooltip tool on element with its own `tooltipText`,
  // or with text; a null element leaves the tool as it is.
  void Tooltip(UIElement* element);
  void Tooltip(UIElement* element, const std::string& text) override;
  void OnSysKeyDown(WPARAM key, LPARAM lParam);
  void OnKeyDown(UINT message, WPARAM key, LPARAM lParam);
  // Undoes Attach; called on WM_DESTROY, and on WM_NCDESTROY whatever the
  // message hook answered. A host not attached does nothing.
  void Detach();
  // Follows WM_SIZE: new surfaces and a new skin for a real size change.
  void OnSize(WPARAM kind, LPARAM lParam);
  // Adds, changes or (key 0) removes element's access key; answers 1.
  int SetAccessKey(UIElement* element, std::uint32_t key);
  void OnTimer(UINT_PTR id, LPARAM lParam);
  void OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
  bool OnResizeZone(UINT message, LPARAM lParam);
  // Takes window over; false (nothing changed) for a null handle, something
  // that is not a window, a window that already has a host (this one or
  // another), or while this host holds another window.
  bool Attach(HWND window, const AttachOptions& options = {});
  bool DragMove() const;
  bool DragMove(bool value);
  int BorderStyle() const override;
  int BorderStyle(int value);
  // Paints the skin into the back buffer (ui_host_paint.cpp). With reload
  // the image is decoded anew from imageBytes and the skin colour becomes
  // its average; a colour given (not -1) replaces that. A live skin source
  // lends its image and colour instead. Fade mode 0 presents the whole
  // window, 1 starts the fade-in (busy until UIHost::OnTimer ends it), any
  // other value presents nothing. Answers 1.
  int PaintSkin(const Bytes& imageBytes, bool reload, std::optional<COLORREF> colour, int fadeMode = 0);
  // Places the caption buttons right to left and the title beside them
  // (ui_host_caption.cpp).
  void LayoutCaption();
  void SetShadowColour(COLORREF colour);
  void FocusElement(UIElement* element, bool showCue);
  // The whole window, or rect, from the back buffer to the screen.
  void Present();
  void Present(const RectF& rect);
  void ShowAnimated(int type, int duration = 200);
  void SetCloseAnimation(int type);
  // A system cursor id (LoadCursorA), or with isHandle a cursor handle.
  void SetCursor(ULONG_PTR cursor, bool isHandle = false);
  // The hooks; an empty function removes one.
  void SetBackgroundDrawnHandler(BackgroundDrawnHandler handler);
  void SetMessageHook(MessageHook hook);
  void SetSizeChangedHandler(SizeChangedHandler handler);
  void SetLeftDownHandler(ElementEventHandler handler);
  void SetLeftUpHandler(ElementEventHandler handler);
  void SetClickHandler(ElementEventHandler handler);
  void SetDoubleClickHandler(ElementEventHandler handler);
  void SetRightDownHandler(ElementEventHandler handler);
  void SetRightUpHandler(ElementEventHandler handler);
  void SetMouseLeaveHandler(ElementEventHandler handler);
  void SetMouseEnterHandler(ElementEventHandler handler);
  void SetGotFocusHandler(ElementEventHandler handler);
  void SetLostFocusHandler(ElementEventHandler handler);

  // --- the host as its elements' site (element_site.h; ui_host_elements.cpp) ---

  HWND Window() const override { return window; }
  // The window carries this host (its property names it).
  bool Serves(HWND target) const override;
  // The top-level list: the element tree links and unlinks its top-level
  // elements through these.
  void AppendTopLevel(UIElement* element) override;
  void PrependTopLevel(UIElement* element) override;
  bool RemoveTopLevel(UIElement* element) override;
  UIElement* FirstTopLevel() const override { return firstElement; }
  UIElement* ElementAt(int x, int y) const override;
  UIElement* FocusedElement() const override { return focus; }
  UIElement* HoveredElement() const override { return hover; }
  UIElement* FocusCueElement() const override { return focusCue; }
  // Clears `focus` when it names element (which is being disabled); sends
  // nothing.
  void DropFocus(UIElement* element) override;
  // Clears every field that names element, which is being destroyed or
  // deleted: focus, hover, pressed (releasing the capture held for it),
  // focus cue and its access keys. Sends nothing.
  void ForgetElement(UIElement* element) override;
  // A menu window's items mark these fields themselves, without the focus
  // and hover notifications: the item whose submenu is open holds `focus`
  // (and so keeps its highlight); a clicked submenu item takes `hover`, so
  // that its timer opens the submenu. Null clears the field.
  void HoldFocus(UIElement* element) override;
  void HoldHover(UIElement* element) override;
  PendingRects& PendingRepaints() override { return pendingRects; }
  bool Busy() const override { return busy; }
  bool FadeEffects() const override { return fadeEffects; }
  COLORREF SkinColour() const override { return skinColour; }
  HDC BackgroundCache() const override { return cacheDC(); }

  // The elements named by id in messages and timers (UIElement::Id). An id
  // that names no live element of this host finds nothing, and what was
  // meant for it is dropped.
  UIElement* LiveElement(ElementId id) const override;
  // HostMessages().repaint: UIN_PAINT (0, 0) to the element.
  void RepaintElement(ElementId id);
  // HostMessages().relay1 and relay2: UIM_RELAY1 or UIM_RELAY2 (0, value)
  // to the element.
  void RelayToElement(UINT message, WPARAM value, ElementId id);
  // An element's fade timer (any timer but the host's own): WM_TIMER (id,
  // lParam) to the element; false, delivering nothing, when the id names
  // no live element of this host.
  bool OnElementTimer(UINT_PTR id, LPARAM lParam);

  // Ends a press: the host no longer captures the mouse for `pressed` (the
  // release, before its click; deactivation and a lost capture, without
  // one). In ui_host_input.cpp.
  void EndPress();

  // --- calling callers' code (see the note at the top; ui_host.cpp) ---

  // Runs code that may let the host go; true when the host still holds its
  // window afterwards, false when the code deleted the host or destroyed
  // (or detached) its window: the caller then touches nothing of the host.
  template <class Code>
  [[nodiscard]] bool Survives(Code&& code) {
    const std::weak_ptr<char> alive = lifetime_;
    code();
    return !alive.expired();
  }
  // Raises an element event for the element id names, or for no element
  // when id is 0; nothing when the element has gone meanwhile or no
  // routine is set. The routine may replace itself while it runs: a copy is
  // called. Whether the host survived it.
  [[nodiscard]] bool RaiseEvent(const ElementEventHandler& event, ElementId id, WPARAM wParam, LPARAM lParam);
  // ElementSend, the element's answer in *answer when asked for. Whether
  // the host survived it.
  [[nodiscard]] bool SendToElement(UIElement* element, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT* answer = nullptr);

  // --- the surfaces by their record names ---
  HDC bufferDC() const { return buffer.dc(); }
  HBITMAP bufferDib() const { return buffer.dib(); }
  GpGraphics* bufferGraphics() const { return buffer.graphics(); }
  HDC cacheDC() const { return cache.dc(); }
  HBITMAP cacheDib() const { return cache.dib(); }
  HDC animDC() const { return anim.dc(); }
  HBITMAP animDib() const { return anim.dib(); }

  // --- the record ---
  // Grouped by the concern whose file writes the fields; the comment after
  // each group says who writes it and who else reads it.

  // Attach and detach (the window procedure's thunk; Attach sets `cell`).
  HWND window = nullptr;            // the window taken over
  UIHost* cell = nullptr;           // the host's own handle, set by Attach
  WNDPROC oldWndProc = nullptr;     // the window's procedure before Attach; null = never attached
  Owned<HostThunk> thunk;           // routes the window's messages to WndProc; given up by Detach
  bool attached = false;            // the thunk leads to WndProc: from Attach until Detach

  // Input dispatch and focus; the elements' file clears whichever names an
  // element that leaves (DropFocus). Elements read `focus` (HasFocus) and
  // the painters `focusCue` (UIElement::ShowsFocusCue).
  UIElement* focus = nullptr;       // element with the keyboard focus
  UIElement* hover = nullptr;       // element under the mouse
  UIElement* pressed = nullptr;     // element that took the last left press
  bool capturing = false;           // the host holds the mouse capture for `pressed`
  UIElement* focusCue = nullptr;    // element showing the keyboard focus frame
  bool trackingMouse = false;       // a WM_MOUSELEAVE request is active
  std::vector<AccessKeyEntry> accessKeys;  // SetAccessKey; at most one entry per element

  // Attach, skin painting, the fade-in, the animations and detach set and
  // clear it; the repaint queue, the paint bracket and input read it.
  bool busy = false;                // attach, skin paint, fade-in, animation or detach under way

  // Surfaces: made by attach and resize, painted by the skin painter and the
  // repaint queue, read by the paint bracket and the light/dark test.
  WindowDC windowDC;                // GetDC of the window, for the host's life
  BackBuffer buffer;                // back buffer: window size, with its graphics
  DibSurface cache;                 // background cache: the skin without elements
  DibSurface anim;                  // fade-in surface
  int fadeInAlpha = 0;              // fade-in level 0-255
  HostSize size;                    // the window's current size
  RegionPtr clientRegion;           // rounded clip of the client area; null = none

  // The skin: set by attach and the host's property setters, read by the
  // skin painter; `skinColour` also by the push button.
  HWND skinSource = nullptr;        // a hosted window whose host lends its skin; null = none
  // The host's own background image with the memory behind it. While a
  // skin source lends its image the painter draws the lender's instead,
  // looked up at every paint (SkinLender), and never keeps a pointer to it.
  LoadedImage skinImage;
  COLORREF skinColour = 0;          // average colour of the image, or the colour given
  std::uint32_t frameFlags = 0;     // FRAME_* caption parts
  int borderStyle = 0;              // BORDER_*; Attach makes BORDER_ROUNDED the default
  int alpha = 0;                    // -1 opaque; 0-255 layered, skin drawn at this alpha
  int backgroundMode = 0;           // how `skinImage` is placed
  COLORREF shadowColour = 0;        // colour of the shadow rings; -1 = black
  bool resizable = false;           // the borders resize the window
  bool dragMove = false;            // a free left press drags the window
  int reserved32 = 0;               // set by Attach; nothing reads it
  int closeAnimation = 0;           // animation played on WM_CLOSE
  bool blur = false;                // blur behind the window
  bool fadeEffects = false;         // element fades are animated; read by UIElement::Alpha
  HCURSOR cursor = nullptr;         // cursor where no element sets its own
  RECT nineGrid{};                  // nine-grid margins of the image; empty = none

  // The top-level element list: linked and unlinked by the element tree
  // through AppendTopLevel, PrependTopLevel and RemoveTopLevel; walked by
  // the composition, input and detach.
  UIElement* firstElement = nullptr;  // drawn first, hit last
  UIElement* lastElement = nullptr;   // drawn last, hit first

  // The rectangles the elements asked to repaint, until the message that
  // carries their tokens arrives (the window procedure takes them).
  PendingRects pendingRects;

  // The tooltip (ui_host_tooltip.cpp).
  UniqueWindow tooltipWindow;       // the host's tooltip control
  ToolInfo toolInfo;                // the tool record of the tooltip

  // Objects of classes this header only declares. A made host holds none;
  // whoever has the class at hand makes them with MakeOwned<T>(...) (the
  // queue and the title label before Attach uses them, the caption buttons
  // in Attach).
  std::vector<Owned<CaptionButton>> captionButtons;  // in creation order
  Owned<RepaintQueue> repaintQueue;   // dirty rectangles waiting to be drawn
  Owned<UILabel> titleLabel;          // the title

  // The owner's hooks: set by the property setters, called by the window
  // procedure, input, the skin painter and resize.
  BackgroundDrawnHandler onBackgroundDrawn;
  MessageHook messageHook;
  ElementEventHandler onLeftDown;
  ElementEventHandler onLeftUp;
  ElementEventHandler onClick;
  ElementEventHandler onDoubleClick;
  ElementEventHandler onRightDown;
  ElementEventHandler onRightUp;
  ElementEventHandler onMouseEnter;
  ElementEventHandler onMouseLeave;
  ElementEventHandler onGotFocus;
  ElementEventHandler onLostFocus;
  SizeChangedHandler onSizeChanged;

  // --- the window procedure's plumbing (ui_host_window_procedure.cpp) ---

 private:
  // The rectangles a private window message carries, taken out of
  // `pendingRects` before anyone sees the message.
  struct CarriedRects {
    std::optional<RectF> first;
    std::optional<RectF> second;
  };
  CarriedRects TakeCarriedRects(UINT message, WPARAM wParam, LPARAM lParam);
  // The window's old procedure for the message (after any running repaint
  // flush), as WndProc passes messages on.
  LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
  // WndProc once the message hook has let the message through: the
  // message's result, or nothing when it is to be passed on.
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, const CarriedRects& carried);
  // The module's private window messages (HostMessages); nothing for any
  // other message.
  std::optional<LRESULT> HandlePrivateMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                              const CarriedRects& carried);
  // WM_GETMINMAXINFO and WM_MOUSELEAVE.
  void FillMinMaxInfo(MINMAXINFO& info) const;
  void OnMouseLeave(WPARAM wParam, LPARAM lParam);

  // One per attachment: replaced when the host lets its window go (Detach)
  // and gone with the host, so Survives sees both.
  std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

// Deletes a GDI+ region and empties its owner; a null region does nothing.
void DeleteRegion(RegionPtr& region);
