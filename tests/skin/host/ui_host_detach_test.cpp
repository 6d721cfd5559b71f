// Letting a window go: Detach gives back the window procedure, the property,
// the window DC (released, never deleted), the surfaces, the tooltip and the
// thunk, destroys the elements, drops the rectangles still pending, and
// leaves the host naming nothing of what it released. Each host here takes
// its window over through Attach, with a message hook counting the probes
// that reach it, so whether the thunk is still in the way shows.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "skin/element/element_messages.h"
#include "skin/host/host_subclass.h"
#include "skin/platform/window_helpers.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"

namespace {

constexpr UINT kProbe = WM_APP + 5;
constexpr LRESULT kOwnAnswer = 0x600D;
int routedToThunk = 0;

// The window's own procedure answers the probe; a thunk still in the way
// would count it.
LRESULT ProbeThroughCurrentProcedure(HWND window) {
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  return CallWindowProcA(current, window, kProbe, 0, 0);
}

bool AnswerProbe(HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message != kProbe) return false;
  result = kOwnAnswer;
  return true;
}

// Takes window over as a layered host with a title and a close button, its
// hook counting the probes that reach the host.
void AttachCounting(UIHost& host, HWND window) {
  AttachOptions options;
  options.frameFlags = FRAME_CLOSE | FRAME_TITLE;
  options.alpha = 255;
  options.blur = false;
  ASSERT_TRUE(host.Attach(window, options));
  host.SetMessageHook([](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == kProbe) ++routedToThunk;
    return -1;
  });
}

// Every surface detach gives back exists, the fade-in surface and the
// client clip included: a fade-in is running.
void StartFadeInHolding(UIHost& host) {
  StartFadeIn(host);
  ASSERT_NE(host.surfaces().animDC(), nullptr);
  ASSERT_NE(host.surfaces().clientRegion(), nullptr);
}

struct Released {
  HDC buffer, cache, anim;
  HBITMAP bufferDib, cacheDib, animDib;
  HWND tooltip;
  const void* thunk;
};

Released HandlesOf(const UIHost& host) {
  const HostSurfaces& surfaces = host.surfaces();
  const HostThunk* thunk = host.subclass().thunk();
  return Released{surfaces.bufferDC(), surfaces.cacheDC(), surfaces.animDC(), surfaces.bufferDib(),
                  surfaces.cacheDib(), surfaces.animDib(), host.tooltip().window(), thunk ? thunk->code() : nullptr};
}

void ExpectReleased(const Released& handles) {
  for (HGDIOBJ gone : {static_cast<HGDIOBJ>(handles.buffer), static_cast<HGDIOBJ>(handles.cache),
                       static_cast<HGDIOBJ>(handles.anim), static_cast<HGDIOBJ>(handles.bufferDib),
                       static_cast<HGDIOBJ>(handles.cacheDib), static_cast<HGDIOBJ>(handles.animDib)}) {
    EXPECT_EQ(GetObjectType(gone), 0u) << gone;
  }
  EXPECT_FALSE(IsWindow(handles.tooltip));
  MEMORY_BASIC_INFORMATION info{};
  VirtualQuery(handles.thunk, &info, sizeof info);
  EXPECT_EQ(info.State, static_cast<DWORD>(MEM_FREE)) << "the thunk's memory";
}

TEST(UIHostDetach, GivesBackTheWindowAndLeavesTheHostNamingNothingItReleased) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 120, 90, &AnswerProbe);
  const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window.get(), GWLP_WNDPROC));
  UIHost host;
  AttachCounting(host, window.get());
  ElementLog log;
  RecordingElement pressed("pressed", &log);
  RecordingElement focused("focused", &log);
  ASSERT_NE(pressed.Create(host, RectF{10, 30, 20, 20}, ELEM_BUTTON, 1), nullptr);
  ASSERT_NE(focused.Create(host, RectF{50, 30, 20, 20}, ELEM_BUTTON, 1), nullptr);
  // One element hovered and pressed (the capture held for it), the other
  // focused with its frame and an access key.
  host.OnMouse(WM_MOUSEMOVE, 0, MAKELPARAM(15, 35));
  host.OnMouse(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 35));
  host.FocusElement(&focused, true);
  host.SetAccessKey(&focused, 'n');
  const HostInput& input = host.input();
  ASSERT_EQ(input.hover(), &pressed);
  ASSERT_EQ(input.pressed(), &pressed);
  ASSERT_TRUE(input.capturing());
  ASSERT_EQ(GetCapture(), window.get());
  ASSERT_EQ(input.focus(), &focused);
  ASSERT_EQ(input.focusCue(), &focused);
  ASSERT_EQ(input.accessKeys().size(), 1u);
  StartFadeInHolding(host);
  routedToThunk = 0;
  ASSERT_EQ(SendMessageA(window.get(), kProbe, 0, 0), kOwnAnswer);
  ASSERT_EQ(routedToThunk, 1) << "attached: the thunk is in the way";
  const Released handles = HandlesOf(host);
  log.clear();

  host.Detach();

  routedToThunk = 0;
  EXPECT_EQ(ProbeThroughCurrentProcedure(window.get()), kOwnAnswer);
  EXPECT_EQ(routedToThunk, 0) << "the window's own procedure is back";
  EXPECT_EQ(GetWindowLongPtrA(window.get(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(own));
  EXPECT_EQ(GetPropA(window.get(), kHostWindowProperty), nullptr);
  EXPECT_NE(GetCapture(), window.get()) << "the capture held for the press is released";
  ExpectReleased(handles);
  const HostSurfaces& surfaces = host.surfaces();
  EXPECT_EQ(surfaces.windowDC(), nullptr);
  EXPECT_EQ(surfaces.bufferDC(), nullptr);
  EXPECT_EQ(surfaces.bufferGraphics(), nullptr);
  EXPECT_EQ(surfaces.cacheDC(), nullptr);
  EXPECT_EQ(surfaces.animDC(), nullptr);
  EXPECT_EQ(surfaces.clientRegion(), nullptr);
  EXPECT_EQ(host.tooltip().window(), nullptr);
  EXPECT_EQ(host.subclass().thunk(), nullptr);
  EXPECT_FALSE(host.Attached());
  EXPECT_FALSE(host.Busy()) << "also with the fade-in cut short";
  EXPECT_FALSE(KillTimer(window.get(), host.FadeInTimerId())) << "and its timer gone";

  EXPECT_EQ(pressed.Cell(), nullptr) << "every element is destroyed";
  EXPECT_EQ(focused.Cell(), nullptr);
  for (const char* name : {"pressed", "focused"}) {
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [name](const ElementEvent& e) { return e.who == name && e.message == UIN_DESTROYED; }),
              1)
        << name << " is told it is destroyed";
  }
  EXPECT_EQ(host.FirstTopLevel(), nullptr);
  EXPECT_EQ(host.LastTopLevel(), nullptr);
  EXPECT_EQ(host.caption().buttonCount(), 0u);
  EXPECT_EQ(input.focus(), nullptr);
  EXPECT_EQ(input.hover(), nullptr);
  EXPECT_EQ(input.pressed(), nullptr);
  EXPECT_FALSE(input.capturing());
  EXPECT_EQ(input.focusCue(), nullptr);
  EXPECT_FALSE(input.trackingMouse());
  EXPECT_TRUE(input.accessKeys().empty());
  EXPECT_EQ(host.skin().frameFlags(), 0u);
  EXPECT_EQ(host.subclass().oldProcedure(), own) << "kept";
  EXPECT_EQ(host.Window(), nullptr) << "the host names the window it let go no more";

  // The window DC was given back, not deleted: the window still draws.
  HDC again = GetDC(window.get());
  ASSERT_NE(again, nullptr);
  EXPECT_NE(SetPixel(again, 1, 1, RGB(1, 2, 3)), static_cast<COLORREF>(-1));
  EXPECT_EQ(ReleaseDC(window.get(), again), 1);

  host.Detach();  // a second time: nothing left to give back
  EXPECT_EQ(ProbeThroughCurrentProcedure(window.get()), kOwnAnswer);
}

TEST(UIHostDetach, DropsTheRectanglesStillPendingAndTheirMessagesFindNothing) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 60, 40);
  UIHost host;
  AttachCounting(host, window.get());
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(PostInvalidateRect(window.get(), host.PendingRepaints(), RectF{0, 0, 5, 5}, REPAINT_QUEUED));
  ASSERT_EQ(host.elements().pendingRects().size(), 3u);
  host.Detach();
  EXPECT_EQ(host.elements().pendingRects().size(), 0u) << "nothing kept for a window that is no longer a host";
  PumpMessages();  // the window's own procedure gets the three tokens: numbers, nothing to free
  EXPECT_TRUE(IsWindow(window.get()));
}

// The tooltip's tool subclasses the window above the thunk and remembers
// it; deleting the tool may leave that subclass in place (the system's
// tooltip here does). Detach then leaves the subclass where it is, and the
// thunk beneath it only passes messages on to the window's own procedure
// until the window's last message, after which it is freed. The window
// outlives its host safely.
TEST(UIHostDetach, WithATooltipToolAboveTheThunkTheWindowOutlivesItsHostSafely) {
  StartGdiplus();
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_BAR_CLASSES};
  InitCommonControlsEx(&init);
  auto window = std::make_unique<HostTestWindow>(WS_POPUP, 0, 0, 0, 80, 60, &AnswerProbe);
  auto host = std::make_unique<UIHost>();
  AttachCounting(*host, window->get());
  RecordingElement element("tipped", nullptr);
  ASSERT_NE(element.Create(*host, RectF{0, 30, 30, 20}, ELEM_BUTTON, 1), nullptr);
  host->Tooltip(&element, "a tip");
  host->Tooltip(&element, "moved again");  // the tool is deleted and added again
  ASSERT_EQ(SendMessageA(host->tooltip().window(), TTM_GETTOOLCOUNT, 0, 0), 1);
  const LONG_PTR above = GetWindowLongPtrA(window->get(), GWLP_WNDPROC);
  ASSERT_NE(above, reinterpret_cast<LONG_PTR>(host->subclass().thunk()->procedure()))
      << "the tool's subclass sits above the thunk";
  StartFadeInHolding(*host);
  Released handles = HandlesOf(*host);

  host->Detach();
  routedToThunk = 0;
  EXPECT_EQ(ProbeThroughCurrentProcedure(window->get()), kOwnAnswer);
  EXPECT_EQ(SendMessageA(window->get(), kProbe, 0, 0), kOwnAnswer);
  EXPECT_EQ(routedToThunk, 0) << "the window's own procedure answers";
  EXPECT_FALSE(IsWindow(handles.tooltip));
  const LONG_PTR now = GetWindowLongPtrA(window->get(), GWLP_WNDPROC);
  if (now != reinterpret_cast<LONG_PTR>(host->subclass().oldProcedure())) {
    EXPECT_EQ(now, above) << "a subclass still above the thunk is not cut out of the chain";
  }
  host.reset();
  EXPECT_EQ(SendMessageA(window->get(), kProbe, 0, 0), kOwnAnswer) << "also once the host is gone";
  window.reset();  // WM_DESTROY and WM_NCDESTROY reach the window's own procedure
  ExpectReleased(handles);
}

// A host that does not hold its window (never attached, or attached and
// let go) changes nothing, also where another host has the window now.
TEST(UIHostDetach, AHostNotAttachedChangesNothing) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 60, 40, &AnswerProbe);
  UIHost earlier;
  AttachCounting(earlier, window.get());
  earlier.Detach();
  UIHost current;
  AttachCounting(current, window.get());
  UIHost refused;
  ASSERT_FALSE(refused.Attach(window.get())) << "the window has its host";
  const LONG_PTR procedure = GetWindowLongPtrA(window.get(), GWLP_WNDPROC);
  const std::uint32_t frameFlags = current.skin().frameFlags();

  for (UIHost* idle : {&refused, &earlier}) {
    idle->Detach();
    EXPECT_EQ(GetPropA(window.get(), kHostWindowProperty), &current);
    EXPECT_EQ(GetWindowLongPtrA(window.get(), GWLP_WNDPROC), procedure);
    EXPECT_TRUE(current.Attached());
    EXPECT_EQ(current.skin().frameFlags(), frameFlags);
    routedToThunk = 0;
    EXPECT_EQ(SendMessageA(window.get(), kProbe, 0, 0), kOwnAnswer);
    EXPECT_EQ(routedToThunk, 1) << "the window still runs through its current host";
  }
}

TEST(UIHostDetach, DestroyingAnAttachedHostDetachesItFirst) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 60, 40, &AnswerProbe);
  Released handles{};
  {
    UIHost host;
    AttachCounting(host, window.get());
    StartFadeInHolding(host);
    handles = HandlesOf(host);
  }
  ExpectReleased(handles);
  EXPECT_EQ(GetPropA(window.get(), kHostWindowProperty), nullptr);
  routedToThunk = 0;
  EXPECT_EQ(SendMessageA(window.get(), kProbe, 0, 0), kOwnAnswer) << "the window never calls a freed thunk";
  EXPECT_EQ(routedToThunk, 0);
  EXPECT_TRUE(IsWindow(window.get()));
}

}  // namespace
