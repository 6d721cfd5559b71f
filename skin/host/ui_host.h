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
// layered one. It routes every message of the window through its WndProc,
// dispatches input to the elements and calls its owner's hooks. It does
// not own the elements of its tree (their makers do) nor the window itself;
// on WM_DESTROY it gives back everything it took or made (Detach). To its
// elements it is their site (element/element_site.h).
//
// The host is made of parts, each with its own state and operations; the
// host holds them privately, runs the operations that need several of them
// and lets its readers (the message box, tests) see each part through a
// const accessor:
// - HostSubclass (host_subclass.h): the window taken over, its old
//   procedure and the thunk in its place (wndproc_thunk.h), attached or not.
// - HostSurfaces (host_surfaces.h): the window DC, back buffer, background
//   cache, fade-in surface, client region and size, and presenting them.
// - HostInput (host_input.h): focus, hover, press and capture, focus
//   frame, mouse tracking, access keys, and the input dispatch.
// - SkinSettings (skin_settings.h): the image and colours, frame flags,
//   border style, alpha, background mode, resize and drag, close
//   animation, blur, fade effects, cursor, nine-grid, skin source.
// - HostCaption (host_caption.h): the caption buttons and the title.
// - HostTooltip (host_tooltip.h): the tooltip control and its one tool.
// - HostHooks (host_hooks.h): the owner's routines.
// - HostElements (host_elements.h): the top-level element list and the
//   rectangles waiting to be repainted; RepaintQueue (repaint_queue.h)
//   draws them.
// The host's own operations are in ui_host.cpp (the site, calling callers'
// code, repainting, properties), ui_host_attach.cpp (attach and resize),
// ui_host_detach.cpp, ui_host_window_procedure.cpp (messages and timers),
// skin_painter.cpp (PaintSkin) and window_animation.cpp (ShowAnimated and
// the close animation). Beside them: the composition of the elements into
// the back buffer (element_drawing.h), the painter's helpers and geometry
// (skin_painter.h, skin_geometry.h), the animations' frames
// (animation_frames.h), and the portable arithmetic of attach
// (attach_rules.h), the sizes (host_min_max.h) and input (input_rules.h).
//
// The host is known by its address: the window carries it as the property
// "Ex_Wnd_Control" (HostOfWindow), found that way only where a window is
// all a caller has; the fade-in timer uses it as its identifier.
// Everything runs on the user-interface thread; nothing is locked. Busy is
// the only guard: while the host attaches, paints its skin, fades in,
// animates or detaches, mouse input, repaints and presents are dropped.
//
// The host calls code of its callers: the owner's routines (the message
// hook, the element events, the size-changed and background-drawn notices)
// and its elements' handlers and bound routines (custom drawing included).
// Any of them may let the host go, deleting it or destroying its window.
// Every such call goes through Survives (or RaiseEvent and SendToElement,
// built on it), which answers whether the host still holds its window
// afterwards; where it does not, the caller returns at once and touches
// nothing of the host, its parts included, again.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/bytes.h"
#include "skin/element/element_site.h"
#include "skin/element/ui_element.h"
#include "skin/host/host_caption.h"
#include "skin/host/host_elements.h"
#include "skin/host/host_hooks.h"
#include "skin/host/host_input.h"
#include "skin/host/host_subclass.h"
#include "skin/host/host_surfaces.h"
#include "skin/host/host_tooltip.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/skin_settings.h"

class UIHost final : public ElementSite {
 public:
  // A made host: holds nothing, not attached.
  UIHost();
  // A host still attached detaches first, so its window's thunk never leads
  // to a host that is gone. Then destroys the elements still in its tree
  // (none once Detach has run), so that none is left pointing at a host
  // that is gone; its parts give back what they still hold.
  ~UIHost();
  // A host belongs to one window and owns its handles: it is not copied.
  UIHost(const UIHost&) = delete;
  UIHost& operator=(const UIHost&) = delete;

  // The operations, in the order of the host's operations table (after
  // destroying and copying, which are the destructor and the deleted copy).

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
  // message hook answered. A host not attached does nothing. Afterwards
  // the host names no window (Window() is null).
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
  // another), or while this host holds another window. Once Detach has let
  // its window go the host holds none: it may take that window over again.
  bool Attach(HWND window, const AttachOptions& options = {});
  bool DragMove() const { return skin_.dragMove(); }
  bool DragMove(bool value) { return skin_.DragMove(value); }
  int BorderStyle() const override { return skin_.borderStyle(); }
  int BorderStyle(int value) { return skin_.BorderStyle(value); }
  // Paints the skin into the back buffer (skin_painter.cpp). With reload
  // the image is decoded anew from imageBytes and the skin colour becomes
  // its average; a colour given (not -1) replaces that. A live skin source
  // lends its image and colour instead. Fade mode 0 presents the whole
  // window, 1 starts the fade-in (busy until OnTimer ends it), any other
  // value presents nothing. Answers 1.
  int PaintSkin(const Bytes& imageBytes, bool reload, std::optional<COLORREF> colour, int fadeMode = 0);
  // Places the caption buttons right to left and the title beside them.
  void LayoutCaption();
  void SetShadowColour(COLORREF colour) { skin_.SetShadowColour(colour); }
  void FocusElement(UIElement* element, bool showCue);
  // The whole window, or rect, from the back buffer to the screen (nothing
  // while busy): copied onto an opaque window, the whole buffer pushed onto
  // a layered one.
  void Present();
  void Present(const RectF& rect);
  void ShowAnimated(int type, int duration = 200);
  void SetCloseAnimation(int type) { skin_.SetCloseAnimation(type); }
  // A system cursor id (LoadCursorA), or with isHandle a cursor handle.
  void SetCursor(ULONG_PTR cursor, bool isHandle = false) { skin_.SetCursor(cursor, isHandle); }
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

  // --- the host as its elements' site (element_site.h) ---

  HWND Window() const override { return subclass_.window(); }
  // The host is attached to target.
  bool Serves(HWND target) const override;
  void AppendTopLevel(UIElement* element) override { elements_.Append(element); }
  void PrependTopLevel(UIElement* element) override { elements_.Prepend(element); }
  bool RemoveTopLevel(UIElement* element) override { return elements_.Remove(element); }
  UIElement* FirstTopLevel() const override { return elements_.first(); }
  UIElement* ElementAt(int x, int y) const override;
  UIElement* LiveElement(ElementId id) const override;
  UIElement* FocusedElement() const override { return input_.focus(); }
  UIElement* HoveredElement() const override { return input_.hover(); }
  UIElement* FocusCueElement() const override { return input_.focusCue(); }
  void DropFocus(UIElement* element) override { input_.DropFocus(element); }
  void ForgetElement(UIElement* element) override { input_.Forget(element); }
  void HoldFocus(UIElement* element) override { input_.HoldFocus(element); }
  void HoldHover(UIElement* element) override { input_.HoldHover(element); }
  PendingRects& PendingRepaints() override { return elements_.pendingRects(); }
  bool Busy() const override { return busy_; }
  bool FadeEffects() const override { return skin_.fadeEffects(); }
  COLORREF SkinColour() const override { return skin_.skinColour(); }
  HDC BackgroundCache() const override { return surfaces_.cacheDC(); }

  // --- the host's side of its elements ---

  // The last element of the top-level list (drawn last, hit first).
  UIElement* LastTopLevel() const { return elements_.last(); }
  // The module's private messages naming an element by id: an id that
  // names no live element of this host finds nothing, and what was meant
  // for it is dropped. HostMessages().repaint: UIN_PAINT (0, 0) to the
  // element; relay1 and relay2: UIM_RELAY1 or UIM_RELAY2 (0, value).
  void RepaintElement(ElementId id);
  void RelayToElement(UINT message, WPARAM value, ElementId id);
  // An element's fade timer (any timer but the host's own): WM_TIMER (id,
  // lParam) to the element; false, delivering nothing, when the id names
  // no live element of this host.
  bool OnElementTimer(UINT_PTR id, LPARAM lParam);
  // Ends a press: the host no longer captures the mouse for the pressed
  // element.
  void EndPress() { input_.EndPress(); }
  // The identifier of the fade-in's timer on the window: the host's
  // address, which as an aligned address never equals an element's (odd)
  // id.
  UINT_PTR FadeInTimerId() const { return reinterpret_cast<UINT_PTR>(this); }

  // --- calling callers' code (see the note at the top) ---

  // Runs code that may let the host go; true when the host still holds its
  // window afterwards, false when the code deleted the host or destroyed
  // (or detached) its window: the caller then touches nothing of the host.
  template <class Code>
  [[nodiscard]] bool Survives(Code&& code) {
    const std::weak_ptr<char> alive = lifetime_;
    code();
    return !alive.expired();
  }
  // Raises the element event for the element id names, or for no element
  // when id is 0; nothing when the element has gone meanwhile or no
  // routine is set. The routine may replace itself while it runs: a copy is
  // called. Whether the host survived it.
  [[nodiscard]] bool RaiseEvent(HostEvent event, ElementId id, WPARAM wParam, LPARAM lParam);
  // ElementSend, the element's answer in *answer when asked for. Whether
  // the host survived it.
  [[nodiscard]] bool SendToElement(UIElement* element, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT* answer = nullptr);

  // --- the parts, for reading ---
  bool Attached() const { return subclass_.attached(); }
  const HostSubclass& subclass() const { return subclass_; }
  const HostSurfaces& surfaces() const { return surfaces_; }
  const HostInput& input() const { return input_; }
  const SkinSettings& skin() const { return skin_; }
  const HostCaption& caption() const { return caption_; }
  const HostTooltip& tooltip() const { return tooltip_; }
  const HostHooks& hooks() const { return hooks_; }
  const HostElements& elements() const { return elements_; }
  const RepaintQueue& repaintQueue() const { return repaintQueue_; }

 private:
  // --- the window procedure's plumbing (ui_host_window_procedure.cpp) ---

  // The rectangles a private window message carries, taken out of the
  // pending rectangles before anyone sees the message.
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
  // WM_GETMINMAXINFO.
  void FillMinMaxInfo(MINMAXINFO& info) const;
  // WM_CLOSE's animation (window_animation.cpp).
  void PlayCloseAnimation();
  // A tick of the fade-in the skin painter started.
  void FadeInTick();

  bool busy_ = false;
  // Declared in the order attach fills them; destroyed in reverse, the
  // subclass last: its thunk may outlive the host.
  HostSubclass subclass_;
  HostSurfaces surfaces_;
  SkinSettings skin_;
  HostHooks hooks_;
  HostElements elements_;
  RepaintQueue repaintQueue_;
  HostInput input_{*this};
  HostCaption caption_;
  HostTooltip tooltip_;

  // One per attachment: replaced when the host lets its window go (Detach)
  // and gone with the host, so Survives sees both.
  std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};
