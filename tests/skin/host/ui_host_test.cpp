// The host as a whole: a made host holds no window, a host gives back what
// it held when it goes; and the small owners beside it: the tool record laid
// out for the tooltip control, Owned and UniqueWindow.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "skin/host/ui_host.h"  // windows.h and commctrl.h
#include "skin/platform/window_helpers.h"
#include "tests/skin/support/attached_window.h"
#include "tests/skin/support/host_test_window.h"

namespace {

// A host that never attached leaves the window procedure as it was and stays idle when detached,
// yet can still take the window over afterwards, and HostOfWindow then finds it from the window.
TEST(UIHost, AMadeHostIsNotAttachedAndDetachingItDoesNothing) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 120, 90);
  const LONG_PTR procedure = GetWindowLongPtrA(window.get(), GWLP_WNDPROC);
  UIHost host;
  EXPECT_FALSE(host.Attached());
  EXPECT_EQ(host.Window(), nullptr);
  EXPECT_FALSE(host.Serves(window.get()));
  EXPECT_EQ(host.FirstTopLevel(), nullptr);

  host.Detach();
  EXPECT_FALSE(host.Attached());
  EXPECT_FALSE(host.Busy());
  EXPECT_EQ(GetWindowLongPtrA(window.get(), GWLP_WNDPROC), procedure);
  ASSERT_TRUE(host.Attach(window.get(), NoCaption())) << "it still takes a window over";
  EXPECT_TRUE(host.Serves(window.get()));
  EXPECT_EQ(HostOfWindow(window.get()), &host);
}

// Everything attach and a fade-in made: the surfaces, the fade-in surface
// and the client clip of a layered, rounded host, and the tooltip.
TEST(UIHost, GivesBackEverySurfaceRegionDcAndTooltipItHeldWhenItGoes) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 120, 90);
  ASSERT_NE(window.get(), nullptr);
  // The handles are read inside the host's scope and checked after it, so the checks see what the
  // host's destruction left behind.
  HDC buffer, cache, anim;
  HBITMAP bufferDib, cacheDib, animDib;
  HWND tooltip;
  {
    UIHost host;
    AttachOptions options = NoCaption();
    options.alpha = 255;
    options.blur = false;
    ASSERT_TRUE(host.Attach(window.get(), options));
    host.PaintSkin(Bytes{}, false, std::nullopt, 1);  // the fade-in keeps what the window showed
    const HostSurfaces& surfaces = host.surfaces();
    ASSERT_NE(surfaces.clientRegion(), nullptr);
    buffer = surfaces.bufferDC();
    bufferDib = surfaces.bufferDib();
    cache = surfaces.cacheDC();
    cacheDib = surfaces.cacheDib();
    anim = surfaces.animDC();
    animDib = surfaces.animDib();
    tooltip = host.tooltip().window();
    ASSERT_NE(buffer, nullptr);
    ASSERT_NE(cache, nullptr);
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(tooltip, nullptr);
  }
  // GetObjectType answers 0 for a handle that is no longer valid, so each DC and DIB here was
  // deleted when the host went.
  for (HGDIOBJ gone : {static_cast<HGDIOBJ>(buffer), static_cast<HGDIOBJ>(bufferDib), static_cast<HGDIOBJ>(cache),
                       static_cast<HGDIOBJ>(cacheDib), static_cast<HGDIOBJ>(anim), static_cast<HGDIOBJ>(animDib)}) {
    EXPECT_EQ(GetObjectType(gone), 0u) << gone;
  }
  EXPECT_FALSE(IsWindow(tooltip));
  EXPECT_TRUE(IsWindow(window.get())) << "the host never destroys the window it took over";
}

TEST(ToolInfo, IsLaidOutAsThe44ByteRecordAndCopiedBack) {
  ToolInfo tool;
  tool.size = kToolInfoSize;
  tool.flags = TTF_SUBCLASS;
  tool.window = reinterpret_cast<HWND>(0x5678);
  tool.id = 3;
  tool.rect = RECT{10, 20, 110, 44};
  tool.instance = reinterpret_cast<HINSTANCE>(0x400000);
  // The bytes are compared as they stand, so Layout must carry the text through without converting
  // it.
  tool.text = "\xCC\xE1\xCA\xBE";  // GBK text
  tool.parameter = 77;

  TTTOOLINFOA info = tool.Layout();
  EXPECT_EQ(info.cbSize, 44u);
  EXPECT_EQ(info.cbSize, static_cast<UINT>(TTTOOLINFOA_V2_SIZE));
  EXPECT_EQ(info.uFlags, static_cast<UINT>(TTF_SUBCLASS));
  EXPECT_EQ(info.hwnd, tool.window);
  EXPECT_EQ(info.uId, 3u);
  EXPECT_TRUE(EqualRect(&info.rect, &tool.rect));
  EXPECT_EQ(info.hinst, tool.instance);
  EXPECT_STREQ(info.lpszText, "\xCC\xE1\xCA\xBE");
  EXPECT_EQ(info.lParam, 77);

  // What the control writes comes back; a text of its own is copied.
  char written[] = "new tip";
  info.rect = RECT{1, 2, 3, 4};
  info.uId = 9;
  info.lpszText = written;
  // Only what the control may write is taken back; the window was not changed in the record and
  // stays as set.
  tool.CopyBack(info);
  EXPECT_EQ(tool.rect.right, 3);
  EXPECT_EQ(tool.id, 9u);
  EXPECT_EQ(tool.text, "new tip");
  EXPECT_EQ(tool.window, reinterpret_cast<HWND>(0x5678));

  // Markers that are not texts leave the tip alone; null empties it.
  const struct { LPSTR text; const char* expected; } markers[] = {
      {LPSTR_TEXTCALLBACKA, "new tip"}, {MAKEINTRESOURCEA(12), "new tip"}, {nullptr, ""}};
  // Each record is laid out afresh from the tool, so only lpszText differs; LPSTR_TEXTCALLBACKA
  // and a MAKEINTRESOURCE id are pointer values that cannot be read as strings.
  for (const auto& m : markers) {
    TTTOOLINFOA back = tool.Layout();
    back.lpszText = m.text;
    tool.CopyBack(back);
    EXPECT_EQ(tool.text, m.expected);
  }

  ToolInfo empty;
  EXPECT_EQ(empty.Layout().lpszText, nullptr) << "an empty tip is no text";
}

TEST(ToolInfo, TheTooltipControlAcceptsTheLayout) {
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_BAR_CLASSES};
  InitCommonControlsEx(&init);
  HostTestWindow owner(WS_POPUP, 0, 0, 0, 200, 100);
  // The tooltip has no owner and is held by UniqueWindow, so it is destroyed when the test ends,
  // also after a failed assertion.
  UniqueWindow tooltip(CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                      nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(tooltip);

  ToolInfo tool;
  tool.size = kToolInfoSize;
  tool.flags = TTF_SUBCLASS;
  tool.window = owner.get();
  tool.rect = RECT{5, 5, 50, 30};
  tool.text = "tip";
  TTTOOLINFOA info = tool.Layout();
  // The control reads cbSize to know how much of the record it may use, so the laid-out size has
  // to be one it accepts.
  EXPECT_TRUE(SendMessageA(tooltip.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
  tool.CopyBack(info);
  EXPECT_EQ(SendMessageA(tooltip.get(), TTM_GETTOOLCOUNT, 0, 0), 1);

  // The control finds the tool by the window and id laid out.
  info = tool.Layout();
  // TTM_DELTOOLA answers nothing; the count falling to 0 shows the control matched the tool by its
  // window and id.
  SendMessageA(tooltip.get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(SendMessageA(tooltip.get(), TTM_GETTOOLCOUNT, 0, 0), 0);
}

// Each destruction counts into an integer outside the object, so deletions can still be seen once
// every owner is gone.
struct Counted {
  explicit Counted(int* deletions) : deletions(deletions) {}
  ~Counted() { ++*deletions; }
  int* deletions;
};

TEST(Owned, DeletesWhatItWasGivenOnceAndStartsEmpty) {
  int deletions = 0;
  {
    Owned<Counted> owner = NoOwned<Counted>();
    EXPECT_EQ(owner, nullptr);
    owner = MakeOwned<Counted>(&deletions);
    ASSERT_NE(owner, nullptr);
    // Moving hands the object over without deleting it; at the scope's end the emptied owner
    // deletes nothing and moved deletes once, so the count is 1, not 2.
    Owned<Counted> moved = std::move(owner);
    EXPECT_EQ(deletions, 0);
  }
  EXPECT_EQ(deletions, 1);
}

TEST(UniqueWindow, DestroysItsWindowOnResetAndToleratesOneAlreadyGone) {
  // keeper outlives the inner scope; its window surviving shows the owner destroyed only the
  // windows it was given.
  HostTestWindow keeper(WS_POPUP, 0, 0, 0, 10, 10);
  HWND first = CreateWindowExA(0, "SkinHostTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  HWND second = CreateWindowExA(0, "SkinHostTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(first && second);
  {
    UniqueWindow owner(first);
    // reset destroys the window held before and takes the new one, hence first is gone and second
    // alive.
    owner.reset(second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(second));
    // The owner still holds second, so at the scope's end its destructor meets a window already
    // destroyed, and the test expects that to pass without harm.
    DestroyWindow(second);  // destroyed behind the owner's back
  }
  EXPECT_FALSE(IsWindow(second));
  EXPECT_TRUE(IsWindow(keeper.get()));
}

}  // namespace
