// The host record: what a made host holds, what it gives back when it goes,
// and how its tool record is laid out for the tooltip control.
#include <gtest/gtest.h>

#include <memory>

#include "skin/host/ui_host.h"  // windows.h and commctrl.h
#include "tests/skin/support/host_test_window.h"

namespace {

TEST(UIHost, AMadeHostHoldsNothing) {
  UIHost host;
  EXPECT_EQ(host.window, nullptr);
  EXPECT_EQ(host.cell, nullptr);
  EXPECT_EQ(host.oldWndProc, nullptr);
  EXPECT_EQ(host.thunk, nullptr);
  EXPECT_EQ(host.focus, nullptr);
  EXPECT_EQ(host.hover, nullptr);
  EXPECT_EQ(host.pressed, nullptr);
  EXPECT_EQ(host.focusCue, nullptr);
  EXPECT_EQ(host.firstElement, nullptr);
  EXPECT_EQ(host.lastElement, nullptr);
  EXPECT_FALSE(host.capturing || host.busy || host.resizable || host.dragMove || host.blur ||
               host.fadeEffects || host.trackingMouse);

  EXPECT_EQ(host.windowDC.get(), nullptr);
  EXPECT_EQ(host.bufferDC(), nullptr);
  EXPECT_EQ(host.bufferDib(), nullptr);
  EXPECT_EQ(host.bufferGraphics(), nullptr);
  EXPECT_EQ(host.cacheDC(), nullptr);
  EXPECT_EQ(host.cacheDib(), nullptr);
  EXPECT_EQ(host.animDC(), nullptr);
  EXPECT_EQ(host.animDib(), nullptr);
  EXPECT_EQ(host.skinSource, nullptr);
  EXPECT_FALSE(host.skinImage);
  EXPECT_EQ(host.clientRegion, nullptr);
  EXPECT_EQ(host.tooltipWindow.get(), nullptr);
  EXPECT_EQ(host.cursor, nullptr);

  const int numbers[] = {static_cast<int>(host.skinColour), static_cast<int>(host.frameFlags), host.borderStyle,
                         host.alpha, host.backgroundMode, static_cast<int>(host.shadowColour), host.reserved32,
                         host.closeAnimation, host.fadeInAlpha, host.size.width, host.size.height};
  for (int n : numbers) EXPECT_EQ(n, 0);
  EXPECT_TRUE(IsRectEmpty(&host.nineGrid));

  EXPECT_TRUE(host.accessKeys.empty());
  EXPECT_TRUE(host.captionButtons.empty());
  EXPECT_EQ(host.repaintQueue, nullptr);
  EXPECT_EQ(host.titleLabel, nullptr);
  EXPECT_EQ(host.toolInfo.size, 0u);
  EXPECT_EQ(host.toolInfo.window, nullptr);
  EXPECT_TRUE(host.toolInfo.text.empty());

  EXPECT_FALSE(host.messageHook || host.onBackgroundDrawn || host.onSizeChanged || host.onLeftDown ||
               host.onLeftUp || host.onClick || host.onDoubleClick || host.onRightDown || host.onRightUp ||
               host.onMouseEnter || host.onMouseLeave || host.onGotFocus || host.onLostFocus);
}

TEST(UIHost, GivesBackEverySurfaceRegionDcAndTooltipItHeldWhenItGoes) {
  StartGdiplus();
  HostTestWindow window(WS_POPUP, 0, 0, 0, 120, 90);
  ASSERT_NE(window.get(), nullptr);
  HDC buffer, cache, anim;
  HBITMAP bufferDib, cacheDib, animDib;
  HWND tooltip;
  {
    UIHost host;
    host.window = window.get();
    host.windowDC = WindowDC(window.get());
    CreateBackBuffer(host.buffer, 120, 90);
    CreateDibSurface(host.cache, host.windowDC.get(), 120, 90);
    CreateDibSurface(host.anim, nullptr, 120, 90);
    GpRegion* region = nullptr;
    GdipCreateRegion(&region);
    host.clientRegion.reset(region);
    host.tooltipWindow.reset(CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0,
                                             0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    buffer = host.bufferDC();
    bufferDib = host.bufferDib();
    cache = host.cacheDC();
    cacheDib = host.cacheDib();
    anim = host.animDC();
    animDib = host.animDib();
    tooltip = host.tooltipWindow.get();
    ASSERT_NE(buffer, nullptr);
    ASSERT_NE(cache, nullptr);
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(tooltip, nullptr);
  }
  for (HGDIOBJ gone : {static_cast<HGDIOBJ>(buffer), static_cast<HGDIOBJ>(bufferDib), static_cast<HGDIOBJ>(cache),
                       static_cast<HGDIOBJ>(cacheDib), static_cast<HGDIOBJ>(anim), static_cast<HGDIOBJ>(animDib)}) {
    EXPECT_EQ(GetObjectType(gone), 0u) << gone;
  }
  EXPECT_FALSE(IsWindow(tooltip));
  EXPECT_TRUE(IsWindow(window.get())) << "the host never destroys the window it took over";
}

TEST(DeleteRegion, DeletesALiveRegionAndIgnoresANullOne) {
  StartGdiplus();
  RegionPtr none;
  DeleteRegion(none);
  EXPECT_EQ(none, nullptr);

  GpRegion* raw = nullptr;
  ASSERT_EQ(GdipCreateRegion(&raw), Gdiplus::Ok);
  RegionPtr region(raw);
  DeleteRegion(region);
  EXPECT_EQ(region, nullptr);
}

TEST(ToolInfo, IsLaidOutAsThe44ByteRecordAndCopiedBack) {
  ToolInfo tool;
  tool.size = kToolInfoSize;
  tool.flags = TTF_SUBCLASS;
  tool.window = reinterpret_cast<HWND>(0x5678);
  tool.id = 3;
  tool.rect = RECT{10, 20, 110, 44};
  tool.instance = reinterpret_cast<HINSTANCE>(0x400000);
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
  tool.CopyBack(info);
  EXPECT_EQ(tool.rect.right, 3);
  EXPECT_EQ(tool.id, 9u);
  EXPECT_EQ(tool.text, "new tip");
  EXPECT_EQ(tool.window, reinterpret_cast<HWND>(0x5678));

  // Markers that are not texts leave the tip alone; null empties it.
  const struct { LPSTR text; const char* expected; } markers[] = {
      {LPSTR_TEXTCALLBACKA, "new tip"}, {MAKEINTRESOURCEA(12), "new tip"}, {nullptr, ""}};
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
  EXPECT_TRUE(SendMessageA(tooltip.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
  tool.CopyBack(info);
  EXPECT_EQ(SendMessageA(tooltip.get(), TTM_GETTOOLCOUNT, 0, 0), 1);

  // The control finds the tool by the window and id laid out.
  info = tool.Layout();
  SendMessageA(tooltip.get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(SendMessageA(tooltip.get(), TTM_GETTOOLCOUNT, 0, 0), 0);
}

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
    Owned<Counted> moved = std::move(owner);
    EXPECT_EQ(deletions, 0);
  }
  EXPECT_EQ(deletions, 1);
}

TEST(UniqueWindow, DestroysItsWindowOnResetAndToleratesOneAlreadyGone) {
  HostTestWindow keeper(WS_POPUP, 0, 0, 0, 10, 10);
  HWND first = CreateWindowExA(0, "SkinHostTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  HWND second = CreateWindowExA(0, "SkinHostTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(first && second);
  {
    UniqueWindow owner(first);
    owner.reset(second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(second));
    DestroyWindow(second);  // destroyed behind the owner's back
  }
  EXPECT_FALSE(IsWindow(second));
  EXPECT_TRUE(IsWindow(keeper.get()));
}

}  // namespace
