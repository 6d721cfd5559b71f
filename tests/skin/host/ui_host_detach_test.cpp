// Letting a window go: Detach gives back the window procedure, the property,
// the window DC (released, never deleted), the surfaces, the tooltip and the
// thunk, destroys the elements, drops the rectangles still pending, and
// clears every field naming what it released. A host attached here by hand
// (its thunk installed, its hook counting the probes that reach it) keeps
// these tests to Detach alone.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

#include "skin/element/element_messages.h"
#include "skin/host/host_thunk.h"
#include "skin/host/repaint_queue.h"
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

// Does by hand what Attach does to the fields Detach gives back.
void AttachByHand(UIHost& host, HWND window, int width, int height) {
  host.window = window;
  host.cell = &host;
  SetPropA(window, kHostWindowProperty, &host);
  host.frameFlags = FRAME_CLOSE | FRAME_TITLE;
  host.size = HostSize{width, height};
  host.windowDC = WindowDC(window);
  CreateBackBuffer(host.buffer, width, height);
  CreateDibSurface(host.cache, host.windowDC.get(), width, height);
  CreateDibSurface(host.anim, nullptr, width, height);
  GpRegion* region = nullptr;
  GdipCreateRegion(&region);
  host.clientRegion.reset(region);
  host.repaintQueue = MakeOwned<RepaintQueue>();
  host.repaintQueue->Init(window, &host);
  host.thunk = HostThunk::Make(&host, window);
  host.oldWndProc = host.thunk->Install();
  host.attached = true;
  host.SetMessageHook([](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == kProbe) ++routedToThunk;
    return -1;
  });
  host.tooltipWindow.reset(CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                                           0, 0, nullptr, nullptr, nullptr, nullptr));
  host.toolInfo.size = kToolInfoSize;
  host.toolInfo.flags = TTF_SUBCLASS;
  host.toolInfo.window = window;
}

struct Released {
  HDC buffer, cache, anim;
  HBITMAP bufferDib, cacheDib, animDib;
  HWND tooltip;
  const void* thunk;
};

Released HandlesOf(const UIHost& host) {
  return Released{host.bufferDC(), host.cacheDC(), host.animDC(), host.bufferDib(), host.cacheDib(), host.animDib(),
                  host.tooltipWindow.get(), host.thunk ? host.thunk->code() : nullptr};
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

TEST(UIHostDetach, GivesBackTheWindowAndClearsEveryFieldNamingWhatItReleased) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 120, 90, &AnswerProbe);
  UIHost host;
  AttachByHand(host, window.get(), 120, 90);
  const WNDPROC own = host.oldWndProc;
  ElementLog log;
  RecordingElement element("e", &log);
  ASSERT_NE(element.Create(host, RectF{10, 10, 20, 20}, ELEM_BUTTON, 1), nullptr);
  host.focus = host.hover = host.pressed = host.focusCue = &element;
  host.accessKeys.push_back(AccessKeyEntry{&element, 'n'});
  routedToThunk = 0;
  ASSERT_EQ(SendMessageA(window.get(), kProbe, 0, 0), kOwnAnswer);
  ASSERT_EQ(routedToThunk, 1) << "attached: the thunk is in the way";
  const Released handles = HandlesOf(host);
  log.clear();

  host.Detach();

  routedToThunk = 0;
  EXPECT_EQ(ProbeThroughCurrentProcedure(window.get()), kOwnAnswer);
  EXPECT_EQ(routedToThunk, 0) << "the window's own procedure is back";
  EXPECT_EQ(GetPropA(window.get(), kHostWindowProperty), nullptr);
  ExpectReleased(handles);
  EXPECT_EQ(host.windowDC.get(), nullptr);
  EXPECT_EQ(host.bufferDC(), nullptr);
  EXPECT_EQ(host.bufferGraphics(), nullptr);
  EXPECT_EQ(host.cacheDC(), nullptr);
  EXPECT_EQ(host.animDC(), nullptr);
  EXPECT_EQ(host.clientRegion, nullptr);
  EXPECT_EQ(host.tooltipWindow.get(), nullptr);
  EXPECT_EQ(host.thunk, nullptr);
  EXPECT_FALSE(host.attached);
  EXPECT_FALSE(host.busy);

  EXPECT_EQ(element.Cell(), nullptr) << "every element is destroyed";
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().message, UIN_DESTROYED);
  EXPECT_EQ(host.firstElement, nullptr);
  EXPECT_EQ(host.lastElement, nullptr);
  EXPECT_EQ(host.focus, nullptr);
  EXPECT_EQ(host.hover, nullptr);
  EXPECT_EQ(host.pressed, nullptr);
  EXPECT_EQ(host.focusCue, nullptr);
  EXPECT_TRUE(host.accessKeys.empty());
  EXPECT_EQ(host.frameFlags, 0u);
  EXPECT_EQ(host.oldWndProc, own) << "kept, as the window";
  EXPECT_EQ(host.window, window.get());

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
  AttachByHand(host, window.get(), 60, 40);
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(PostInvalidateRect(window.get(), host.pendingRects, RectF{0, 0, 5, 5}, REPAINT_QUEUED));
  host.Detach();
  EXPECT_EQ(host.pendingRects.size(), 0u) << "nothing kept for a window that is no longer a host";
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
  AttachByHand(*host, window->get(), 80, 60);
  RecordingElement element("tipped", nullptr);
  ASSERT_NE(element.Create(*host, RectF{0, 0, 30, 20}, ELEM_BUTTON, 1), nullptr);
  host->Tooltip(&element, "a tip");
  host->Tooltip(&element, "moved again");  // the tool is deleted and added again
  ASSERT_EQ(SendMessageA(host->tooltipWindow.get(), TTM_GETTOOLCOUNT, 0, 0), 1);
  const LONG_PTR above = GetWindowLongPtrA(window->get(), GWLP_WNDPROC);
  ASSERT_NE(above, reinterpret_cast<LONG_PTR>(host->thunk->procedure())) << "the tool's subclass sits above the thunk";
  Released handles = HandlesOf(*host);

  host->Detach();
  routedToThunk = 0;
  EXPECT_EQ(ProbeThroughCurrentProcedure(window->get()), kOwnAnswer);
  EXPECT_EQ(SendMessageA(window->get(), kProbe, 0, 0), kOwnAnswer);
  EXPECT_EQ(routedToThunk, 0) << "the window's own procedure answers";
  EXPECT_FALSE(IsWindow(handles.tooltip));
  const LONG_PTR now = GetWindowLongPtrA(window->get(), GWLP_WNDPROC);
  if (now != reinterpret_cast<LONG_PTR>(host->oldWndProc)) {
    EXPECT_EQ(now, above) << "a subclass still above the thunk is not cut out of the chain";
  }
  host.reset();
  EXPECT_EQ(SendMessageA(window->get(), kProbe, 0, 0), kOwnAnswer) << "also once the host is gone";
  window.reset();  // WM_DESTROY and WM_NCDESTROY reach the window's own procedure
  ExpectReleased(handles);
}

TEST(UIHostDetach, AHostNeverAttachedChangesNothing) {
  HostTestWindow window(WS_POPUP, 0, 0, 0, 60, 40, &AnswerProbe);
  UIHost host;
  host.window = window.get();
  SetPropA(window.get(), kHostWindowProperty, &host);
  host.frameFlags = FRAME_CLOSE;
  host.Detach();
  EXPECT_EQ(GetPropA(window.get(), kHostWindowProperty), &host);
  EXPECT_EQ(host.frameFlags, FRAME_CLOSE);
  RemovePropA(window.get(), kHostWindowProperty);
}

TEST(UIHostDetach, DestroyingAnAttachedHostDetachesItFirst) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 60, 40, &AnswerProbe);
  Released handles{};
  {
    UIHost host;
    AttachByHand(host, window.get(), 60, 40);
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
