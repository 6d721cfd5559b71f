// Taking a window over and letting it go, on real windows under Wine: the
// options' table (frame flags, styles, layering, defaults), refusals, the
// old procedure back after detach, detach on WM_DESTROY with a tooltip tool
// above the thunk, and resizing only on a real change.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skin/elements/caption_button.h"
#include "skin/elements/ui_label.h"
#include "skin/host/host_subclass.h"
#include "skin/host/ui_host.h"
#include "skin/platform/module_values.h"
#include "skin/platform/window_helpers.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/support/message_recorder.h"

namespace {

// A private message in the application range that only these tests send, so each recorded or
// hooked copy of it can be counted as one probe.
constexpr UINT kProbe = WM_APP + 9;

// Both helpers read the style words with the ANSI getter and cast them to DWORD so they can be
// masked against the WS_ and WS_EX_ constants.
DWORD Style(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }
DWORD ExStyle(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)); }

// Lists the caption buttons' kinds in the order the caption holds them, so a case can compare the
// whole row at once, order included.
std::vector<std::uint32_t> CaptionKinds(const UIHost& host) {
  std::vector<std::uint32_t> kinds;
  for (const auto& button : host.caption().buttons()) kinds.push_back(button->Kind());
  return kinds;
}

// True only when a thunk exists and it is the window's current procedure. It turns false once
// another subclass, such as a tooltip tool's, has been installed above the thunk.
bool ThunkIsTheProcedure(const UIHost& host) {
  return host.subclass().thunk() && GetWindowLongPtrA(host.Window(), GWLP_WNDPROC) ==
                           reinterpret_cast<LONG_PTR>(host.subclass().thunk()->procedure());
}

// Each row attaches a fresh window with one set of options and checks flags, styles, layering,
// blur, resizing and caption buttons. Every row then checks the state every attach is expected to
// leave.
TEST(UIHostAttach, OptionsTable) {
  AttachOptions none;
  AttachOptions zero;
  zero.frameFlags = 0;
  AttachOptions fromStyles;
  fromStyles.frameFlags = FRAME_FROM_STYLES;
  AttachOptions translucent;
  translucent.alpha = 200;
  AttachOptions opaqueBlur;
  opaqueBlur.blur = true;
  AttachOptions fixedSize;
  fixedSize.resizable = false;

  // The captioned style has a sizing frame and a minimise box but no maximise box. The boxes style
  // is a popup with both boxes and no frame.
  const DWORD captioned = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX;
  const DWORD boxes = WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  // Each row holds a reference to one of the option objects above, which live in the same scope
  // and therefore outlive the table.
  const struct {
    const char* name;
    DWORD style;
    const AttachOptions& options;
    std::uint32_t frameFlags;
    DWORD styleSet;
    DWORD styleCleared;
    bool layered;
    bool blur;
    bool resizable;
    std::vector<std::uint32_t> kinds;
  } cases[] = {
      {"omitted, minimise box and a sizing frame", captioned, none, 23, WS_SYSMENU | WS_POPUP | WS_THICKFRAME,
       WS_DLGFRAME | WS_BORDER | WS_MAXIMIZEBOX, false, false, true, {FRAME_CLOSE, FRAME_MINIMIZE}},
      {"explicit 0", boxes, zero, 0, WS_POPUP, WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false, false, false, {}},
      {"from styles with both boxes", boxes, fromStyles, 1055, WS_SYSMENU | WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_THICKFRAME, false, false, false, {FRAME_CLOSE, FRAME_MAXIMIZE, FRAME_MINIMIZE}},
      {"translucent, blur omitted", WS_POPUP, translucent, 7, WS_SYSMENU | WS_POPUP,
       WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true, OsMajorVersion() > 5, false, {FRAME_CLOSE}},
      {"opaque with blur asked", WS_POPUP, opaqueBlur, 7, WS_POPUP, 0, false, false, false, {FRAME_CLOSE}},
      {"sizing frame, not resizable", WS_POPUP | WS_THICKFRAME, fixedSize, 7, WS_POPUP, WS_THICKFRAME, false, false,
       false, {FRAME_CLOSE}},
  };
  // With a major version of 6, the translucent row's blur expectation OsMajorVersion() > 5 is
  // true, so omitting blur on a layered window is expected to turn it on.
  ASSERT_EQ(OsMajorVersion(), 6) << "Wine reports Windows 7 here";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new 300 by 200 window at (40, 40). The surface size checked further down
    // must match it.
    HostTestWindow window(c.style, 0, 40, 40, 300, 200);
    HWND w = window.get();
    // Declared after the window, the host is destroyed first at the end of each iteration, while
    // its window still exists.
    UIHost host;
    ASSERT_TRUE(host.Attach(w, c.options));
    EXPECT_EQ(host.skin().frameFlags(), c.frameFlags);
    EXPECT_EQ(Style(w) & c.styleSet, c.styleSet);
    EXPECT_EQ(Style(w) & c.styleCleared, 0u);
    EXPECT_EQ((ExStyle(w) & WS_EX_LAYERED) != 0, c.layered);
    // Only the translucent row is layered, so its alpha reads 200. Every other row reads -1.
    EXPECT_EQ(host.skin().alpha(), c.layered ? 200 : -1);
    EXPECT_EQ(host.skin().blur(), c.blur);
    EXPECT_EQ(host.skin().resizable(), c.resizable);
    EXPECT_EQ(CaptionKinds(host), c.kinds);
    const bool titled = (c.frameFlags & FRAME_TITLE) != 0;
    // A title element with a cell is expected exactly when the resulting frame flags include
    // FRAME_TITLE.
    EXPECT_EQ(host.caption().title() != nullptr && host.caption().title()->Cell() != nullptr, titled);

    // What every attach leaves.
    EXPECT_EQ(host.Window(), w);
    // The property and HostOfWindow are both expected to lead from the window back to this host.
    EXPECT_EQ(GetPropA(w, kHostWindowProperty), &host);
    EXPECT_EQ(HostOfWindow(w), &host);
    EXPECT_TRUE(ThunkIsTheProcedure(host));
    EXPECT_NE(host.subclass().oldProcedure(), nullptr);
    EXPECT_EQ(host.surfaces().size(), (HostSize{300, 200}));
    EXPECT_NE(host.surfaces().windowDC(), nullptr);
    EXPECT_NE(host.surfaces().bufferDib(), nullptr);
    EXPECT_NE(host.surfaces().cacheDib(), nullptr);
    EXPECT_EQ(host.skin().borderStyle(), BORDER_ROUNDED);
    EXPECT_EQ(host.skin().backgroundMode(), BG_NATURAL);
    EXPECT_TRUE(host.skin().dragMove());
    EXPECT_EQ(host.skin().reserved32(), 1);
    EXPECT_TRUE(host.skin().fadeEffects());
    EXPECT_EQ(host.skin().cursor(), DefaultCursor());
    EXPECT_FALSE(host.Busy());
    EXPECT_TRUE(IsWindow(host.tooltip().window()));
    EXPECT_TRUE(ExStyle(host.tooltip().window()) & WS_EX_TOPMOST);
    EXPECT_EQ(host.tooltip().tool().size, 44u);
    EXPECT_EQ(host.tooltip().tool().flags, static_cast<UINT>(TTF_SUBCLASS));
    EXPECT_EQ(host.tooltip().tool().window, w);
    // The tool structure is filled in, but it is not registered with the tooltip window until a
    // tooltip is set.
    EXPECT_EQ(SendMessageA(host.tooltip().window(), TTM_GETTOOLCOUNT, 0, 0), 0) << "no tool yet";
  }
}

// A second attached window serves as the skin source. It is kept alive for the whole test, so the
// stored handle stays valid.
TEST(UIHostAttach, KeepsTheOptionsGiven) {
  HostTestWindow lender(WS_POPUP, 0, 0, 0, 100, 80);
  UIHost lending;
  ASSERT_TRUE(lending.Attach(lender.get()));
  HostTestWindow window(WS_POPUP, 0, 0, 0, 200, 100);
  UIHost host;
  AttachOptions options;
  options.skinColour = 0x00123456;
  options.backgroundMode = BG_CENTRE;
  options.borderStyle = BORDER_SQUARE;
  options.fadeEffects = false;
  options.dragMove = false;
  options.reserved32 = 5;
  options.nineGrid = RECT{1, 2, 3, 4};
  options.skinSource = lender.get();
  ASSERT_TRUE(host.Attach(window.get(), options));
  EXPECT_EQ(host.skin().backgroundMode(), BG_CENTRE);
  EXPECT_EQ(host.skin().borderStyle(), BORDER_SQUARE);
  EXPECT_FALSE(host.skin().fadeEffects());
  EXPECT_FALSE(host.skin().dragMove());
  EXPECT_EQ(host.skin().reserved32(), 5);
  const RECT nineGrid = host.skin().nineGrid();
  // The option is compared through its dereferenced value, so the stored rectangle must equal the
  // given one field by field.
  EXPECT_TRUE(EqualRect(&nineGrid, &*options.nineGrid));
  EXPECT_EQ(host.skin().skinSource(), lender.get());
}

TEST(UIHostAttach, TheTitleIsTheWindowsTextCutTo255Bytes) {
  HostTestWindow window(WS_POPUP, 0, 0, 0, 300, 100);
  // 300 characters are set, so the title can only equal 255 of them if attaching truncates the
  // text.
  SetWindowTextA(window.get(), std::string(300, 'x').c_str());
  UIHost host;
  ASSERT_TRUE(host.Attach(window.get()));
  ASSERT_NE(host.caption().title(), nullptr);
  EXPECT_EQ(host.caption().title()->Text(), std::string(255, 'x'));
}

TEST(UIHostAttach, TheCaptionReachesItsFullAlphaAtOnceAndFadesCountAgainAfterwards) {
  // A popup with a minimise box gives two caption buttons, which the loop expects at full alpha
  // with no previous image.
  HostTestWindow window(WS_POPUP | WS_MINIMIZEBOX, 0, 0, 0, 300, 100);
  UIHost host;
  AttachOptions options;
  options.fadeEffects = true;
  ASSERT_TRUE(host.Attach(window.get(), options));
  ASSERT_EQ(host.caption().buttons().size(), 2u);
  for (const auto& button : host.caption().buttons()) {
    EXPECT_EQ(button->Alpha(), button->MaxAlpha()) << "no fade while attaching";
    EXPECT_EQ(button->previousImage, nullptr);
  }
  EXPECT_TRUE(host.skin().fadeEffects());
}

TEST(UIHostAttach, RefusesNoWindowTheSameWindowAgainAndASecondWindow) {
  HostTestWindow window(WS_POPUP, 0, 0, 0, 200, 100);
  HostTestWindow other(WS_POPUP, 0, 0, 0, 200, 100);
  UIHost host;
  EXPECT_FALSE(host.Attach(nullptr));
  // Both the null handle and this handle value are expected to be refused, leaving the host with
  // no window and no thunk.
  EXPECT_FALSE(host.Attach(reinterpret_cast<HWND>(0x7FF0)));
  EXPECT_EQ(host.Window(), nullptr) << "nothing changed";
  EXPECT_EQ(host.subclass().thunk(), nullptr);

  ASSERT_TRUE(host.Attach(window.get()));
  const std::uint32_t flags = host.skin().frameFlags();
  AttachOptions zero;
  zero.frameFlags = 0;
  // Re-attaching with frame flags 0 must fail. The unchanged flags below show the refused options
  // were not applied.
  EXPECT_FALSE(host.Attach(window.get(), zero));
  EXPECT_FALSE(host.Attach(other.get(), zero));
  EXPECT_EQ(host.Window(), window.get());
  EXPECT_EQ(host.skin().frameFlags(), flags);
  EXPECT_TRUE(ThunkIsTheProcedure(host));
  EXPECT_EQ(GetPropA(other.get(), kHostWindowProperty), nullptr);
}

// A window recording what its own procedure receives of the messages a test
// watches, hosted by a host made for it.
struct Hosted {
  // Recording is limited to the watched messages. The Take after Attach discards whatever
  // attaching produced, so each test sees only the messages it causes.
  explicit Hosted(const AttachOptions& options = {}, std::function<bool(UINT)> watched = &Watched)
      : recorder("SkinHostedRecorder", nullptr, "hosted", 120, 100) {
    recorder.RecordOnly(std::move(watched));
    attached = host->Attach(recorder.Handle(), options);
    recorder.Take();  // attach's own messages
  }
  // Only the probe, destruction and size messages are kept, so sequences compare cleanly whatever
  // else the window receives.
  static bool Watched(UINT message) {
    return message == kProbe || message == WM_DESTROY || message == WM_NCDESTROY || message == WM_SIZE;
  }
  HWND window() const { return recorder.Handle(); }

  MessageRecorder recorder;
  // The host is held by pointer so a test can destroy it while the window lives. It is declared
  // after the recorder, so by default it is destroyed before the recorder's window.
  std::unique_ptr<UIHost> host = std::make_unique<UIHost>();
  bool attached = false;
};

// Whether the window's procedure now leads through the host: a message hook
// counts the probes that reach it.
bool ProbeReachesTheHost(Hosted& hosted, UIHost& host) {
  // The hook counts probes, and the probe is sent by calling the current procedure directly. It
  // therefore follows whatever chain GWLP_WNDPROC holds now. The hook is cleared afterwards so
  // later messages are not counted.
  int seen = 0;
  host.SetMessageHook([&seen](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == kProbe) ++seen;
    return -1;
  });
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hosted.window(), GWLP_WNDPROC));
  CallWindowProcA(current, hosted.window(), kProbe, 0, 0);
  host.SetMessageHook({});
  return seen == 1;
}

TEST(UIHostAttach, DetachPutsTheOldProcedureBack) {
  Hosted hosted;
  ASSERT_TRUE(hosted.attached);
  UIHost& host = *hosted.host;
  EXPECT_TRUE(ProbeReachesTheHost(hosted, host));
  // The hook counted the probe, and the window's own procedure still received it, so the host
  // passes it on.
  EXPECT_TRUE(MatchesSequence(hosted.recorder.Take(), {{kProbe}})) << "and passed on";

  host.Detach();
  // After detach the window's procedure no longer leads through the host, so the hook sees
  // nothing. The probe still reaches the recorder.
  EXPECT_FALSE(ProbeReachesTheHost(hosted, host));
  EXPECT_TRUE(MatchesSequence(hosted.recorder.Take(), {{kProbe}})) << "the window's own procedure";
  EXPECT_EQ(GetPropA(hosted.window(), kHostWindowProperty), nullptr);
  EXPECT_EQ(host.subclass().thunk(), nullptr);
  EXPECT_EQ(host.surfaces().windowDC(), nullptr);
}

// A host that has let its window go names none: it takes that window, or
// another, over again, and the second attachment works as the first did
// (the thunk in place, the property, the caption, elements clicked through
// the window's own messages), up to its own detach on WM_DESTROY.
TEST(UIHostAttach, AHostThatLetItsWindowGoTakesAWindowOverAgainAsTheFirstTime) {
  // The detached host is reattached either to the window it released or to a second window. The
  // second recorder exists in both runs, but it is the target only in the second.
  for (bool sameWindow : {true, false}) {
    SCOPED_TRACE(sameWindow ? "the same window" : "another window");
    Hosted hosted;
    ASSERT_TRUE(hosted.attached);
    UIHost& host = *hosted.host;
    const std::vector<std::uint32_t> firstCaption = CaptionKinds(host);
    const std::uint32_t firstFlags = host.skin().frameFlags();
    host.Detach();
    EXPECT_EQ(host.Window(), nullptr) << "the host names no window";

    // This recorder has the same class name prefix and size as the Hosted window and watches the
    // same messages.
    MessageRecorder another("SkinHostedAgainRecorder", nullptr, "hosted", 120, 100);
    another.RecordOnly(&Hosted::Watched);
    const HWND target = sameWindow ? hosted.window() : another.Handle();
    ASSERT_TRUE(host.Attach(target));
    EXPECT_TRUE(host.Attached());
    EXPECT_EQ(host.Window(), target);
    EXPECT_TRUE(ThunkIsTheProcedure(host));
    EXPECT_EQ(GetPropA(target, kHostWindowProperty), &host);
    EXPECT_EQ(host.skin().frameFlags(), firstFlags);
    EXPECT_EQ(CaptionKinds(host), firstCaption);

    ElementLog log;
    RecordingElement button("button", &log);
    // The button covers the rectangle starting at (20, 40). The press and release at (30, 50) fall
    // inside it, so exactly one UIM_CLICK is expected.
    ASSERT_NE(button.Create(host, RectF{20, 40, 60, 30}, ELEM_BUTTON, 1), nullptr);
    SendMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 50));
    SendMessageA(target, WM_LBUTTONUP, 0, MAKELPARAM(30, 50));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const ElementEvent& e) { return e.message == UIM_CLICK; }), 1)
        << "the window's clicks reach the host's elements";

    // Destroying the target must detach the host by itself, which also removes the element's cell.
    DestroyWindow(target);
    EXPECT_FALSE(host.Attached());
    EXPECT_EQ(host.Window(), nullptr);
    EXPECT_EQ(button.Cell(), nullptr);
  }
}

// A second host on a window that has one would sit above the first, and
// whichever went first would cut the other out of the window's chain.
TEST(UIHostAttach, RefusesAWindowThatAlreadyHasAHostAndChangesNothing) {
  Hosted hosted;
  ASSERT_TRUE(hosted.attached);
  UIHost& first = *hosted.host;
  const HWND window = hosted.window();
  // The procedure and style are recorded before the second attach, so the comparisons below show
  // the refusal changed nothing on the window.
  const LONG_PTR procedure = GetWindowLongPtrA(window, GWLP_WNDPROC);
  const DWORD style = Style(window);

  auto second = std::make_unique<UIHost>();
  EXPECT_FALSE(second->Attach(window));
  EXPECT_EQ(second->Window(), nullptr) << "nothing changed";
  EXPECT_EQ(second->subclass().thunk(), nullptr);
  EXPECT_FALSE(second->Attached());
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), procedure);
  EXPECT_EQ(GetPropA(window, kHostWindowProperty), &first);
  EXPECT_EQ(Style(window), style);

  // Destroying the refused host must leave the first host's chain intact.
  second.reset();
  EXPECT_TRUE(ProbeReachesTheHost(hosted, first)) << "the first host keeps the window";
  // Destroying the first host while its window lives must restore the window's own procedure. A
  // probe sent through whatever GWLP_WNDPROC now holds reaches the recorder.
  hosted.host.reset();
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  // Clears the probe recorded during ProbeReachesTheHost, so only the next probe is compared.
  hosted.recorder.Take();
  CallWindowProcA(current, window, kProbe, 0, 0);
  EXPECT_TRUE(MatchesSequence(hosted.recorder.Take(), {{kProbe}})) << "the window's own procedure is back";
}

// The tooltip's tool subclasses the window above the thunk; WM_DESTROY
// then reaches the host through the tooltip's subclass. The window's own
// procedure still gets WM_DESTROY and WM_NCDESTROY, and nothing calls a
// freed thunk, also once the host is gone.
TEST(UIHostAttach, DestroyingTheWindowDetachesAlsoWithATooltipToolAboveTheThunk) {
  // Runs the same destruction with and without a tooltip tool, so detach on WM_DESTROY is checked
  // both when the thunk is the procedure and when it is not.
  for (bool withTool : {false, true}) {
    SCOPED_TRACE(withTool ? "with a tool" : "without a tool");
    Hosted hosted;
    ASSERT_TRUE(hosted.attached);
    UIHost& host = *hosted.host;
    RecordingElement element("tipped", nullptr);
    ASSERT_NE(element.Create(*hosted.host, RectF{20, 40, 60, 30}, ELEM_BUTTON, 1), nullptr);
    if (withTool) {
      // Tooltips are set twice on the same element. After that, the window's procedure is expected
      // to be something other than the thunk.
      host.Tooltip(&element, "first");
      host.Tooltip(&element, "second");
      ASSERT_FALSE(ThunkIsTheProcedure(host)) << "the tool's subclass sits above the thunk";
    }
    DestroyWindow(hosted.window());
    // Whether or not the host sits below a tooltip subclass, the window's own procedure must
    // receive both destruction messages in order.
    EXPECT_TRUE(MatchesSequence(hosted.recorder.Take(), {{WM_DESTROY}, {WM_NCDESTROY}}));
    EXPECT_FALSE(host.Attached());
    EXPECT_EQ(element.Cell(), nullptr);
    EXPECT_EQ(host.tooltip().window(), nullptr);
    // The host is destroyed after its window is gone. The window's procedure must not be touched
    // by then.
    hosted.host.reset();
  }
}

TEST(UIHostAttach, OnSizeFollowsOnlyARealChange) {
  Hosted hosted;
  UIHost& host = *hosted.host;
  std::vector<HostSize> changes;
  host.SetSizeChangedHandler([&changes](HWND, int width, int height) { changes.push_back(HostSize{width, height}); });
  const HBITMAP before = host.surfaces().bufferDib();

  // A minimise to 0 by 0 and a restore carrying 300 by 200 are sent directly. Neither counts as a
  // change here: the handler is not called, and the buffer DIB stays the same.
  SendMessageA(hosted.window(), WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
  SendMessageA(hosted.window(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(host.surfaces().bufferDib(), before) << "no new surfaces";
  EXPECT_TRUE(MatchesSequence(hosted.recorder.Take(), {{WM_SIZE}, {WM_SIZE}})) << "both passed on";

  // An actual resize to 320 by 210 must call the handler once with that size and rebuild the
  // surfaces at that size.
  SetWindowPos(hosted.window(), nullptr, 0, 0, 320, 210, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (HostSize{320, 210}));
  EXPECT_EQ(host.surfaces().size(), (HostSize{320, 210}));
  BITMAP bitmap{};
  // Reading the bitmaps back confirms the DIBs themselves were recreated at the new size. For the
  // cache only the width is checked.
  ASSERT_NE(GetObjectA(host.surfaces().bufferDib(), sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 320);
  EXPECT_EQ(bitmap.bmHeight, 210);
  ASSERT_NE(GetObjectA(host.surfaces().cacheDib(), sizeof bitmap, &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 320);
}

}  // namespace
