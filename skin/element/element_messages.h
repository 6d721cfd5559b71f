#pragma once
// The module's own message numbers. Elements receive notifications and
// private messages through ElementSend; hosted windows receive the private
// messages posted or sent by their elements. One number space, 10240-10259,
// serves both; 10086 is a marker value, not a message.
//
// An element named by a message to the window is named by its id
// (UIElement::Id), never by its address: the window may handle the message
// after the element has gone, and UIHost::LiveElement then finds nothing.
#include <windows.h>

#include <memory>

#include "skin/platform/rect_f.h"

// Notifications an element receives (wParam, lParam as noted). Their numbers
// are those of WM_CREATE, WM_DESTROY and WM_PAINT.
constexpr UINT UIN_CREATED = 1;     // the element has its surfaces: (bitmap, graphics)
constexpr UINT UIN_DESTROYED = 2;   // release the class's own resources: (0, 0)
constexpr UINT UIN_PAINT = 15;      // draw the current look: (bitmap, graphics) from Create, else (0, 0)

// Private messages. "element" ones go through ElementSend, "window" ones to
// the hosted window.
constexpr UINT UIM_SETFOCUS = 10240;       // element: got the focus; window: focus lParam's element (id), no cue
constexpr UINT UIM_KILLFOCUS = 10241;      // element: lost the focus; lParam the element that gets it
constexpr UINT UIM_MOUSEENTER = 10242;     // element: the mouse entered; lParam the element left
constexpr UINT UIM_MOUSELEAVE = 10243;     // element: the mouse left; lParam the element entered, or 0
constexpr UINT UIM_CLICK = 10244;          // element: clicked (mouse, access key, Enter or Space)
constexpr UINT UIM_RESIZED = 10245;        // element: Move changed its size (new width, new height)
constexpr UINT UIM_HIDDEN = 10246;         // element: Visible changed to 0
constexpr UINT UIM_SHOWN = 10247;          // element: Visible changed to non-zero
constexpr UINT UIM_CUSTOMDRAW = 10248;     // element: asked while composed; > 0 = drew itself
constexpr UINT UIM_SIBLINGNOTICE = 10249;  // element: a notice from a sibling menu item
constexpr UINT UIM_QUERYPRESS = 10250;     // element: may it take a left press (-1 = ask focusable)
constexpr UINT UIM_ACCESSKEY = 10251;      // window: register (lParam key) or remove (0) the key of wParam (id)
constexpr UINT UIM_PRESENT = 10253;        // window: push the back buffer to the layered window
constexpr UINT UIM_DISABLE = 10254;        // element: `disabled` changed; -1 asks for the default dimming
constexpr UINT UIM_REPAINT = 10255;        // window (posted): deliver UIN_PAINT (0, 0) to lParam's element (id)
constexpr UINT UIM_INVALIDATE = 10256;     // window: queue a rectangle; wParam mode, lParam a RectF copy
constexpr UINT UIM_REPAINTRECTS = 10257;   // window (sent): repaint *(RectF*)wParam and *(RectF*)lParam
constexpr UINT UIM_RELAY1 = 10258;         // window: deliver 10258 (0, wParam) to lParam's element (id)
constexpr UINT UIM_RELAY2 = 10259;         // window: deliver 10259 (0, wParam) to lParam's element (id)

// The wParam of the WM_LBUTTONDOWN a host sends to its own window for each
// WM_LBUTTONDBLCLK, by which its mouse dispatch knows the double click.
constexpr WPARAM UIM_DBLCLK_MARKER = 10086;

// Repaint modes of UIM_INVALIDATE and the host's repaint queue.
constexpr int REPAINT_QUEUED = 0;  // wait for the next flush
constexpr int REPAINT_NOW = 1;     // flush at once
constexpr int REPAINT_FIRST = 2;   // ahead of the queue

// UIM_INVALIDATE is mostly posted, so it cannot carry the address of an
// element's own rectangle: the element may move or be destroyed before the
// host reads it. Every sender, posting or sending, passes a heap copy of the
// rectangle; the host takes it back with TakeInvalidateRect, whose owner
// frees it. A post that fails (no window, or a dead one) frees its copy at
// once and answers false.
bool PostInvalidateRect(HWND window, const RectF& rect, int mode);
std::unique_ptr<RectF> TakeInvalidateRect(LPARAM lParam);
