#pragma once
// The module's own message numbers. Elements receive notifications and
// private messages through ElementSend, never through a window's queue:
// their numbers, 10240-10259, are constants. Hosted windows receive the
// module's private window messages, posted or sent by their elements and by
// the popup menus: their numbers are registered with the system
// (HostMessages), so no message of the window's own class, nor one another
// program sends, ever carries one by chance. 10086 is a marker value, not
// a message.
//
// An element named by a message to the window is named by its id
// (UIElement::Id), never by its address: the window may handle the message
// after the element has gone, and UIHost::LiveElement then finds nothing.
// A rectangle to repaint travels as a token of the host's own table of
// pending rectangles (PendingRects): nothing taken from a message is ever
// freed.
#include <windows.h>

#include "skin/element/pending_rects.h"
#include "skin/platform/rect_f.h"

// Notifications an element receives (wParam, lParam as noted). Their numbers
// are those of WM_CREATE, WM_DESTROY and WM_PAINT.
constexpr UINT UIN_CREATED = 1;     // the element has its surfaces: (bitmap, graphics)
constexpr UINT UIN_DESTROYED = 2;   // release the class's own resources: (0, 0)
constexpr UINT UIN_PAINT = 15;      // draw the current look: (bitmap, graphics) from Create, else (0, 0)

// Private messages an element receives.
constexpr UINT UIM_SETFOCUS = 10240;       // got the focus; lParam the element that had it
constexpr UINT UIM_KILLFOCUS = 10241;      // lost the focus; lParam the element that gets it
constexpr UINT UIM_MOUSEENTER = 10242;     // the mouse entered; lParam the element left
constexpr UINT UIM_MOUSELEAVE = 10243;     // the mouse left; lParam the element entered, or 0
constexpr UINT UIM_CLICK = 10244;          // clicked (mouse, access key, Enter or Space)
constexpr UINT UIM_RESIZED = 10245;        // Move changed its size (new width, new height)
constexpr UINT UIM_HIDDEN = 10246;         // Visible changed to 0
constexpr UINT UIM_SHOWN = 10247;          // Visible changed to non-zero
constexpr UINT UIM_CUSTOMDRAW = 10248;     // asked while composed; > 0 = drew itself
constexpr UINT UIM_SIBLINGNOTICE = 10249;  // a notice from a sibling menu item
constexpr UINT UIM_QUERYPRESS = 10250;     // may it take a left press (-1 = ask focusable)
constexpr UINT UIM_DISABLE = 10254;        // `disabled` changed; -1 asks for the default dimming
constexpr UINT UIM_RELAY1 = 10258;         // relayed by the host (0, the value the window got)
constexpr UINT UIM_RELAY2 = 10259;         // relayed by the host (0, the value the window got)

// The private messages to a hosted window, registered with the system the
// first time they are asked for. Elements are named by id.
struct HostWindowMessages {
  UINT setFocus;      // focus lParam's element without the focus cue; 0 does nothing
  UINT accessKey;     // register (lParam key) or remove (0) the key of wParam's element; answers 1
  UINT present;       // push the back buffer to the layered window
  UINT repaint;       // (posted) deliver UIN_PAINT (0, 0) to lParam's element
  UINT invalidate;    // queue the host's pending rectangle lParam (a token) with repaint mode wParam
  UINT repaintRects;  // (sent) repaint *(RectF*)wParam and *(RectF*)lParam at once
  UINT relay1;        // deliver UIM_RELAY1 (0, wParam) to lParam's element; answers 0
  UINT relay2;        // deliver UIM_RELAY2 (0, wParam) to lParam's element; answers 0
};
const HostWindowMessages& HostMessages();
// One of the private window messages above.
bool IsHostWindowMessage(UINT message);

// The wParam of the WM_LBUTTONDOWN a host sends to its own window for each
// WM_LBUTTONDBLCLK, by which its mouse dispatch knows the double click.
constexpr WPARAM UIM_DBLCLK_MARKER = 10086;

// Repaint modes of HostMessages().invalidate and the host's repaint queue.
constexpr int REPAINT_QUEUED = 0;  // wait for the next flush
constexpr int REPAINT_NOW = 1;     // flush at once
constexpr int REPAINT_FIRST = 2;   // ahead of the queue


// Asking a host to repaint: the rectangles go into the host's table of
// pending rectangles (pending), the message carries their tokens. A post
// that cannot be made (no window, or a dead one) keeps nothing and answers
// false. A send returns once the window has handled the message.
bool PostInvalidateRect(HWND window, PendingRects& pending, const RectF& rect, int mode);
void SendInvalidateRect(HWND window, PendingRects& pending, const RectF& rect, int mode);
void SendRepaintRects(HWND window, PendingRects& pending, const RectF& first, const RectF& second);
