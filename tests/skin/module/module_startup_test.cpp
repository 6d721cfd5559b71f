/*
 * Checks what the module start-up leaves behind once the test environment has run UIModuleInit:
 * the values it publishes (GDI+ token, OS major version, cursor, class icon, default font, caption
 * sprite), the registered "Ex_DirectUI" class, and that running UIModuleStartup or UIModuleInit
 * again changes none of them. It also covers the pieces start-up is built from. RegisterUIClass
 * fills in defaults for the parts it is not given. UIClassWndProc hands every message to
 * DefWindowProcA. SetDefaultCursor writes only the ModuleValues it is given. PublishModuleValues
 * keeps the first publication and refuses every later one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/gdiplus_startup.h"
#include "skin/menu/popup_menu.h"
#include "skin/module/module_startup.h"
#include "skin/module/ui_class.h"
#include "skin/platform/module_values.h"
#include "skin/text/fonts.h"
#include "tests/skin/support/test_canvas.h"

namespace {

// Each published value is compared with what the system reports directly, not with a fixed number,
// except the lower bound on the version.
TEST(ModuleStartup, PublishesTheModuleValues) {
  // The test environment ran UIModuleInit before any test.
  EXPECT_NE(GdiplusToken(), 0u);

  OSVERSIONINFOA version{};
  // GetVersionExA fails unless the size field is set first, and the ASSERT stops the test before a
  // zeroed structure is compared.
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  EXPECT_EQ(OsMajorVersion(), static_cast<int>(version.dwMajorVersion));
  EXPECT_GE(OsMajorVersion(), 5);

  // LoadCursorA with no instance returns the shared system cursor, so the same handle comes back
  // on every call and can be compared for equality.
  EXPECT_EQ(DefaultCursor(), LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(ClassIcon(), nullptr) << "the program has no icon 129";
}

TEST(ModuleStartup, DefaultFontIsTwelvePixelPreferredFace) {
  // The test prefix has a 宋体 family, so it wins whatever the system fonts are.
  ASSERT_NE(DefaultFont(), nullptr);
  // A reference font is built straight from the GDI+ flat API: the same family, 12 in pixel units,
  // style 0 (regular).
  GpFontFamily* songRaw = nullptr;
  ASSERT_EQ(GdipCreateFontFamilyFromName(L"宋体", nullptr, &songRaw), Gdiplus::Ok);
  FontFamilyPtr song(songRaw);
  GpFont* reference = nullptr;
  GdipCreateFont(song.get(), 12, 0, Gdiplus::UnitPixel, &reference);
  FontPtr referenceFont(reference);

  // The default font is its own object, so the two are compared by family name rather than by
  // pointer.
  EXPECT_EQ(FontFamilyName(DefaultFont()), FontFamilyName(referenceFont.get()));
  // The starting values 0 and UnitWorld would fail the checks, so a getter that writes nothing
  // cannot pass.
  float size = 0;
  GdipGetFontSize(DefaultFont(), &size);
  EXPECT_EQ(size, 12.0f);
  Gdiplus::Unit unit = Gdiplus::UnitWorld;
  GdipGetFontUnit(DefaultFont(), &unit);
  EXPECT_EQ(unit, Gdiplus::UnitPixel);
  // Compared with a regular font of the same family: GDI+ may add style
  // bits of its own for a heavy face.
  INT style = -1, referenceStyle = -2;
  // Style starts at -1 and the reference at -2, so the check holds only if both getters wrote a
  // value.
  GdipGetFontStyle(DefaultFont(), &style);
  GdipGetFontStyle(referenceFont.get(), &referenceStyle);
  EXPECT_EQ(style, referenceStyle);
}

TEST(ModuleStartup, DecodesTheCaptionSpriteFromItsUnsignedBytes) {
  ASSERT_TRUE(CaptionSprite());
  EXPECT_NE(CaptionSprite().memory(), nullptr) << "the sprite's bytes stay allocated";
  // The decoded sprite's size must come out exactly 729 by 20.
  EXPECT_EQ(ImageWidth(CaptionSprite().get()), 729u);
  EXPECT_EQ(ImageHeight(CaptionSprite().get()), 20u);
}

TEST(ModuleStartup, RegistersTheWindowClass) {
  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  // GetClassInfoExA needs cbSize set and looks the class up in the executable's own instance,
  // where start-up registered it.
  ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "Ex_DirectUI", &info));
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(info.lpfnWndProc, &UIClassWndProc);
  EXPECT_EQ(info.hCursor, DefaultCursor());
  EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(16));
  EXPECT_EQ(info.hIcon, nullptr);
  EXPECT_EQ(info.cbClsExtra, 0);
  EXPECT_EQ(info.cbWndExtra, 0);
  // A second registration of the same class fails and changes nothing.
  EXPECT_FALSE(RegisterUIClass());
}

// What a menu's items show and send, one line per item.
std::vector<std::string> Describe(const PopupMenuItems& menu) {
  // Each line reads "<text> kind <n> command <id>", or ends in "command none" when the item has no
  // command. An item "Copy" of kind 0 with no command gives "Copy kind 0 command none". Comparing
  // these lines shows whether an item was added twice.
  std::vector<std::string> lines;
  for (const MenuItemRecord& item : menu.Items()) {
    const MenuCommand* command = item.Command();
    lines.push_back(item.text + " kind " + std::to_string(item.itemKind) + " command " +
                    (command != nullptr ? std::to_string(command->id) : "none"));
  }
  return lines;
}

// Snapshots the menu, the font, the sprite and the cursor, then runs each start-up entry point
// once more and checks that every snapshot still matches.
TEST(ModuleStartup, ASecondRunLeavesEverythingAsTheFirstLeftIt) {
  // The test environment ran the start-up once; the program may change the
  // edit menu after it.
  const std::vector<std::string> edit = Describe(EditContextMenu);
  // The edit menu holds five items after the first start-up; a second run must not append more.
  ASSERT_EQ(edit.size(), 5u);
  // Pointers and handles are kept so identity can be checked, not just equal content.
  GpFont* const font = DefaultFont();
  GpImage* const sprite = CaptionSprite().get();
  const HCURSOR cursor = DefaultCursor();

  for (int run = 0; run < 2; ++run) {
    // Run 0 repeats UIModuleStartup and run 1 repeats UIModuleInit; the trace names the run in any
    // failure.
    SCOPED_TRACE(run == 0 ? "UIModuleStartup again" : "UIModuleInit again");
    if (run == 0) {
      UIModuleStartup();
    } else {
      // A repeated UIModuleInit still reports 0.
      EXPECT_EQ(UIModuleInit(), 0);
    }
    EXPECT_EQ(Describe(EditContextMenu), edit) << "no item added twice";
    EXPECT_EQ(DefaultFont(), font);
    EXPECT_EQ(FontSizeOf(DefaultFont()), 12.0f) << "the first default font is still alive";
    EXPECT_EQ(CaptionSprite().get(), sprite);
    EXPECT_EQ(DefaultCursor(), cursor);
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    // The class stays registered with the same procedure after both reruns.
    EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "Ex_DirectUI", &info));
    EXPECT_EQ(info.lpfnWndProc, &UIClassWndProc);
  }
}

// Registers two throwaway classes, one with no parts given and one with every part given, then
// checks the class the system holds.
TEST(RegisterUIClass, TakesEachGivenPartAndDefaultsTheRest) {
  // The counter is static because the local struct's static function cannot capture; it can still
  // name a static local.
  static int calls = 0;
  struct Procedure {
    // Counts each message, then forwards it to DefWindowProcA so window creation still succeeds.
    static LRESULT CALLBACK Run(HWND w, UINT m, WPARAM wp, LPARAM lp) {
      ++calls;
      return DefWindowProcA(w, m, wp, lp);
    }
  };
  const HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  const HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  struct Case {
    const char* name;
    UIClassOptions options;
    UINT style;
    HICON icon;
    HCURSOR cursor;
    WNDPROC procedure;
  };
  // The first case gives only a name and expects CS_DBLCLKS, no icon, DefaultCursor() and
  // UIClassWndProc. The second expects each given part unchanged.
  const Case cases[] = {
      {"SkinTestPlain", UIClassOptions{std::string("SkinTestPlain"), {}, {}, {}, nullptr}, CS_DBLCLKS, nullptr,
       DefaultCursor(), &UIClassWndProc},
      {"SkinTestGiven", UIClassOptions{std::string("SkinTestGiven"), UINT(CS_HREDRAW), icon, cross, &Procedure::Run},
       CS_HREDRAW, icon, cross, &Procedure::Run},
  };
  for (const Case& c : cases) {
    // Starts at -1 so the check proves RegisterUIClass wrote the icon it used, even when that icon
    // is nullptr.
    HICON used = reinterpret_cast<HICON>(-1);
    ASSERT_TRUE(RegisterUIClass(c.options, &used)) << c.name;
    EXPECT_EQ(used, c.icon) << "the icon used is reported";
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), c.name, &info));
    EXPECT_EQ(info.style, c.style) << c.name;
    EXPECT_EQ(info.hIcon, c.icon) << c.name;
    EXPECT_EQ(info.hCursor, c.cursor) << c.name;
    EXPECT_EQ(info.lpfnWndProc, c.procedure) << c.name;
    // Both cases get the same background brush; it is not one of the options.
    EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)) << c.name;
    // Unregistered so the same name can be registered again below.
    UnregisterClassA(c.name, GetModuleHandleA(nullptr));
  }
  EXPECT_EQ(ClassIcon(), nullptr) << "registering another class leaves the module's values alone";

  // Windows of a class with a given procedure reach it.
  ASSERT_TRUE(RegisterUIClass(UIClassOptions{std::string("SkinTestGiven"), {}, {}, {}, &Procedure::Run}));
  // Reset so only messages to the window created next are counted.
  calls = 0;
  HWND window = CreateWindowExA(0, "SkinTestGiven", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  // CreateWindowExA sends its creation messages before it returns, so a procedure that reached the
  // class has already counted them.
  EXPECT_GT(calls, 0);
  DestroyWindow(window);
  UnregisterClassA("SkinTestGiven", GetModuleHandleA(nullptr));
}

// Calls the class procedure directly and compares its answers with what the default procedure
// gives.
TEST(UIClassWndProc, LeavesEveryMessageToTheDefaultProcedure) {
  HWND window = CreateWindowExA(0, "Ex_DirectUI", "旧", WS_POPUP, 0, 0, 50, 40, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  // WM_SETTEXT returns TRUE and changes the text that GetWindowTextA reads back.
  EXPECT_EQ(UIClassWndProc(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("新标题")), TRUE);
  char text[32] = {};
  GetWindowTextA(window, text, sizeof text);
  EXPECT_STREQ(text, "新标题");
  // Both calls are made on the same window for the same point, so any difference can only come
  // from UIClassWndProc.
  EXPECT_EQ(UIClassWndProc(window, WM_NCHITTEST, 0, MAKELPARAM(10, 10)),
            DefWindowProcA(window, WM_NCHITTEST, 0, MAKELPARAM(10, 10)));
  DestroyWindow(window);
}

// With false the value is a system cursor id loaded through LoadCursorA; with true it is used as
// the cursor handle itself.
TEST(SetDefaultCursor, TakesAHandleOrLoadsASystemCursor) {
  ModuleValues values;
  SetDefaultCursor(values, reinterpret_cast<UINT_PTR>(IDC_HAND), false);
  EXPECT_EQ(values.defaultCursor, LoadCursorA(nullptr, IDC_HAND));
  const HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  SetDefaultCursor(values, reinterpret_cast<UINT_PTR>(wait), true);
  EXPECT_EQ(values.defaultCursor, wait);
  // Only the local ModuleValues changed; the published cursor is still the arrow.
  EXPECT_EQ(DefaultCursor(), LoadCursorA(nullptr, IDC_ARROW)) << "the published cursor stays";
}

TEST(PublishModuleValues, OnlyTheFirstPublicationCounts) {
  // Start-up published before any test; what it handed out must stay valid.
  GpFont* const font = DefaultFont();
  GpImage* const sprite = CaptionSprite().get();
  ASSERT_NE(font, nullptr);

  // Every field of later differs from the published one: version 99, the hand cursor and a
  // 30-pixel font.
  ModuleValues later;
  later.osMajorVersion = 99;
  later.defaultCursor = LoadCursorA(nullptr, IDC_HAND);
  later.defaultFont = CreateFontByName("宋体", 30, 0);
  // The refused values are moved in, and what was handed out before must still hold afterwards.
  EXPECT_FALSE(PublishModuleValues(std::move(later)));

  EXPECT_EQ(DefaultFont(), font);
  EXPECT_EQ(FontSizeOf(DefaultFont()), 12.0f) << "the first default font is still alive";
  EXPECT_EQ(CaptionSprite().get(), sprite);
  // 99 could only appear if the later publication had taken effect.
  EXPECT_NE(OsMajorVersion(), 99);
  EXPECT_EQ(DefaultCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace
