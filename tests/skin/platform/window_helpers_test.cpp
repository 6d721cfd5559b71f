/*
 * Tests window placement and creation helpers, plus a block of executable memory. CentreInWorkArea
 * is checked as pure arithmetic, and GetWorkArea against SystemParametersInfoA. CreateUIWindow is
 * checked for the values it fills in when options are left out (a 380 by 250 size centred in the
 * work area), for the class, styles, owner and show flag it takes when given, and for the icons
 * the window reports through GetWindowIcon. Every window is held by a WindowPtr, so it is
 * destroyed at the end of its case or test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "skin/platform/executable_memory.h"
#include "skin/platform/window_helpers.h"

namespace {

// Declaring pointer as HWND makes the unique_ptr store the handle itself, and DestroyWindow runs
// when it goes out of scope.
struct WindowDestroyer {
  using pointer = HWND;
  void operator()(HWND w) const { DestroyWindow(w); }
};
using WindowPtr = std::unique_ptr<void, WindowDestroyer>;

// Every expected point is the area's left plus half the spare width, and its top plus half the
// spare height, using integer division; the first case gives (1024 - 380) / 2 = 322 and (738 -
// 250) / 2 = 244, and the last gives -81 / 2 = -40 and -51 / 2 = -25.
TEST(CentreInWorkArea, CentresWithinTheWorkAreaWhereverItStarts) {
  struct Case { WorkArea area; int width, height; LONG x, y; };
  const Case cases[] = {
      {{0, 0, 1024, 738}, 380, 250, 322, 244},
      {{0, 0, 1024, 738}, 320, 150, 352, 294},
      {{60, 0, 964, 768}, 380, 250, 352, 259},   // taskbar on the left
      {{0, 40, 1024, 728}, 380, 250, 322, 279},  // taskbar at the top
      {{-1280, 0, 1280, 1024}, 400, 300, -840, 362},  // a monitor left of the primary one
      {{0, 0, 300, 200}, 381, 251, -40, -25},  // bigger than the area: truncated toward zero
  };
  for (const Case& c : cases) {
    const POINT p = CentreInWorkArea(c.area, c.width, c.height);
    EXPECT_EQ(p.x, c.x) << c.area.left << "," << c.area.top;
    EXPECT_EQ(p.y, c.y) << c.area.left << "," << c.area.top;
  }
}

TEST(GetWorkArea, MatchesTheSystemWorkArea) {
  RECT rect{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &rect, 0));
  // The fields are pre-filled with -1 so a field GetWorkArea leaves unwritten would fail the
  // comparison.
  WorkArea area{-1, -1, -1, -1};
  GetWorkArea(area);
  EXPECT_EQ(area.left, rect.left);
  EXPECT_EQ(area.top, rect.top);
  // WorkArea holds a width and height, compared against the system rectangle's right minus left
  // and bottom minus top.
  EXPECT_EQ(area.width, rect.right - rect.left);
  EXPECT_EQ(area.height, rect.bottom - rect.top);
}

TEST(CreateUIWindow, FillsInWhatTheCallerLeavesOut) {
  WorkArea area;
  GetWorkArea(area);
  struct Case {
    const char* what;
    UIWindowOptions options;
    RECT expected;  // left, top, right, bottom
  };
  // Expected positions come from CentreInWorkArea on the real work area, so the cases hold on any
  // screen; a missing width or height keeps the 380 or 250 default and is centred at the resulting
  // size.
  const POINT centre = CentreInWorkArea(area, 380, 250);
  const POINT centreTall = CentreInWorkArea(area, 500, 250);
  const POINT centreWide = CentreInWorkArea(area, 380, 120);
  UIWindowOptions widthOnly;
  widthOnly.width = 500;
  UIWindowOptions heightOnly;
  heightOnly.height = 120;
  UIWindowOptions placed;
  placed.x = 20;
  placed.y = 30;
  placed.width = 320;
  placed.height = 150;
  UIWindowOptions xOnly;
  xOnly.x = 5;
  const Case cases[] = {
      {"nothing given", UIWindowOptions{}, {centre.x, centre.y, centre.x + 380, centre.y + 250}},
      {"width alone", widthOnly, {centreTall.x, centreTall.y, centreTall.x + 500, centreTall.y + 250}},
      {"height alone", heightOnly, {centreWide.x, centreWide.y, centreWide.x + 380, centreWide.y + 120}},
      {"everything placed", placed, {20, 30, 340, 180}},
      {"x alone", xOnly, {5, centre.y, 385, centre.y + 250}},
  };
  // Beyond geometry, every case checks the default class name, that the default style bits are
  // present, that the window has no caption, thick frame or visibility, that it is not topmost,
  // and that the title is stored as given.
  for (const Case& c : cases) {
    WindowPtr window(CreateUIWindow(nullptr, "提示：", c.options));
    ASSERT_TRUE(window) << c.what;
    HWND w = static_cast<HWND>(window.get());
    RECT r{};
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, c.expected.left) << c.what;
    EXPECT_EQ(r.top, c.expected.top) << c.what;
    EXPECT_EQ(r.right, c.expected.right) << c.what;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.what;

    char className[64] = {};
    GetClassNameA(w, className, sizeof className);
    EXPECT_STREQ(className, "Ex_DirectUI") << c.what;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE));
    EXPECT_EQ(style & kDefaultUIWindowStyle, kDefaultUIWindowStyle) << c.what;
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_VISIBLE), 0u) << c.what;
    EXPECT_EQ(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << c.what;
    char title[32] = {};
    GetWindowTextA(w, title, sizeof title);
    EXPECT_STREQ(title, "提示：") << c.what;
  }
  // The numeric value of the default style is pinned here, so a change to it fails this test.
  EXPECT_EQ(kDefaultUIWindowStyle, 0x820B0000u);
}

// Given options replace the defaults: the window uses the given class and style (a bit the given
// style lacks is absent), the extended style, the owner handle and show = true, which makes it
// visible.
TEST(CreateUIWindow, UsesGivenClassStylesOwnerAndShowFlag) {
  WindowPtr owner(CreateUIWindow(nullptr, "owner"));
  ASSERT_TRUE(owner);
  UIWindowOptions options;
  options.x = 10;
  options.y = 10;
  options.className = "Static";
  options.style = WS_POPUP | WS_BORDER;
  options.extendedStyle = WS_EX_TOOLWINDOW;
  options.show = true;
  WindowPtr window(CreateUIWindow(static_cast<HWND>(owner.get()), "x", options));
  ASSERT_TRUE(window);
  HWND w = static_cast<HWND>(window.get());
  char className[64] = {};
  GetClassNameA(w, className, sizeof className);
  EXPECT_STREQ(className, "Static");
  EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & WS_BORDER);
  EXPECT_FALSE(GetWindowLongA(w, GWL_STYLE) & WS_MAXIMIZEBOX);
  EXPECT_TRUE(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(GetWindow(w, GW_OWNER), static_cast<HWND>(owner.get()));

  UIWindowOptions noClass;
  noClass.className = "NoSuchSkinClass";
  // A class name that was never registered makes creation fail with a null handle.
  EXPECT_EQ(CreateUIWindow(nullptr, "x", noClass), nullptr);
}

TEST(CreateUIWindow, GivesTheWindowItsClassIcons) {
  const HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hIcon = icon;
  windowClass.lpszClassName = "SkinTestIconClass";
  // RegisterClassExA returns 0 on failure, so the assert stops before a window of an unregistered
  // class is created.
  ASSERT_NE(RegisterClassExA(&windowClass), 0);
  UIWindowOptions options;
  options.className = "SkinTestIconClass";
  WindowPtr window(CreateUIWindow(nullptr, "x", options));
  ASSERT_TRUE(window);
  HWND w = static_cast<HWND>(window.get());
  // WM_GETICON returns the class icon for ICON_BIG, so the window itself was given its class's
  // icon and GetWindowIcon reports it.
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(w, WM_GETICON, ICON_BIG, 0)), icon);
  EXPECT_EQ(GetWindowIcon(w, true), icon);
  // The window is destroyed before its class is unregistered, because a class cannot be
  // unregistered while a window of it still exists.
  window.reset();
  UnregisterClassA("SkinTestIconClass", GetModuleHandleA(nullptr));

  // Without icons of its own, the window's class icons are answered.
  WindowPtr plain(CreateUIWindow(nullptr, "plain"));
  HWND p = static_cast<HWND>(plain.get());
  // With no icon of its own, GetWindowIcon answers the big icon from the window's class.
  EXPECT_EQ(GetWindowIcon(p, true), reinterpret_cast<HICON>(GetClassLongPtrA(p, GCLP_HICON)));
  const HICON own = LoadIconA(nullptr, IDI_QUESTION);
  SendMessageA(p, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(own));
  // An icon set with WM_SETICON for ICON_SMALL is what GetWindowIcon returns for the small icon.
  EXPECT_EQ(GetWindowIcon(p, false), own);
}

TEST(WindowHelpers, HostPropertyAndTopmost) {
  WindowPtr window(CreateUIWindow(nullptr, "x"));
  HWND w = static_cast<HWND>(window.get());
  // HostOfWindow reads the window property of that name and gives null while it is unset; the
  // property is removed again before the window is destroyed.
  EXPECT_EQ(HostOfWindow(w), nullptr);
  int marker = 0;
  SetPropA(w, "Ex_Wnd_Control", &marker);
  EXPECT_EQ(static_cast<void*>(HostOfWindow(w)), static_cast<void*>(&marker));
  RemovePropA(w, "Ex_Wnd_Control");

  EXPECT_TRUE(MakeTopmost(w));
  EXPECT_TRUE(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// AllocExecutable must commit a region that is readable, writable and executable; the bytes are
// copied in and the instruction cache flushed before the call, and once released the region must
// read as MEM_FREE.
TEST(ExecutableMemory, HoldsCallableCodeUntilReleased) {
  ExecutableMemory memory = AllocExecutable(64);
  ASSERT_TRUE(memory);
  MEMORY_BASIC_INFORMATION info{};
  VirtualQuery(memory.get(), &info, sizeof info);
  EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_EXECUTE_READWRITE));
  EXPECT_EQ(info.State, static_cast<DWORD>(MEM_COMMIT));

  const unsigned char code[] = {0xB8, 0x2A, 0x00, 0x00, 0x00, 0xC3};  // mov eax, 42; ret
  memcpy(memory.get(), code, sizeof code);
  FlushInstructionCache(GetCurrentProcess(), memory.get(), sizeof code);
  EXPECT_EQ(reinterpret_cast<int (*)()>(memory.get())(), 42);

  // Moving hands the block over and leaves the source empty; the first free reports true and a
  // second free of the same holder reports false.
  ExecutableMemory moved = std::move(memory);
  EXPECT_FALSE(memory);
  void* block = moved.get();
  EXPECT_TRUE(FreeExecutable(moved));
  EXPECT_FALSE(FreeExecutable(moved)) << "nothing left to release";
  VirtualQuery(block, &info, sizeof info);
  EXPECT_EQ(info.State, static_cast<DWORD>(MEM_FREE));
}

}  // namespace
