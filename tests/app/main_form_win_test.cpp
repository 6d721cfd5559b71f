// The main window's form as its table gives it: the description (units,
// kinds, places, containers, texts, pictures, music), then the window the
// form loader builds from it, each unit standing in its place inside the
// window or its group box.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form/form.h"
#include "app/form/label_unit.h"
#include "app/main_form.h"
#include "app/main_window_texts.h"
#include "controls/controls.h"
#include "resources/main_window_resource_ids.h"
#include "runtime/resource_bytes.h"

namespace {

// One row of the table the loaded description is checked against, by index; an empty container
// means the unit sits directly on the window skin, and pictures are resource ids whose bytes must
// equal the unit's picture bytes in the same order.
struct ExpectedUnit {
  const char* name;
  UnitKind kind;
  ControlRect place;
  const char* container;
  std::string text;
  std::vector<int> pictures;
};

// Both check boxes carry the same six pictures, so one list serves as the expected value for each.
const std::vector<int> kCheckBoxPictures = {IDR_CHECK_UNCHECKED, IDR_CHECK_UNCHECKED_HOT, IDR_CHECK_UNCHECKED_PRESSED,
                                            IDR_CHECK_CHECKED,   IDR_CHECK_CHECKED_HOT,   IDR_CHECK_CHECKED_PRESSED};

// Built once on the first call and shared by both tests; the first test pairs rows with units by
// position, so this order must match the description's unit order.
const std::vector<ExpectedUnit>& ExpectedUnits() {
  static const std::vector<ExpectedUnit> units = {
      {"窗口EX1", UnitKind::WindowSkin, {0, 0, 60, 60}, "", "",
       {IDR_WINDOW_BACKGROUND, IDR_WINDOW_FRAME, IDR_CAPTION_MINIMISE_NORMAL, IDR_CAPTION_MINIMISE_HOT,
        IDR_CAPTION_MINIMISE_PRESSED, IDR_CAPTION_CLOSE_NORMAL, IDR_CAPTION_CLOSE_HOT, IDR_CAPTION_CLOSE_PRESSED}},
      {"分组框EX1", UnitKind::GroupBox, {6, 29, 379, 194}, "", "秒杀说明：", {IDR_GROUP_ICON_NOTICE}},
      {"编辑框EX1", UnitKind::TextBox, {9, 34, 360, 91}, "分组框EX1", NoticeText(), {}},
      {"图片框EX1", UnitKind::PictureBox, {318, 99, 46, 24}, "分组框EX1", "", {IDR_HOME_KEY_ANIMATION}},
      {"标签1", UnitKind::Label, {134, 210, 72, 48}, "分组框EX1", "", {}},
      {"时钟1", UnitKind::Timer, {270, 18, 40, 40}, "分组框EX1", "", {}},
      {"分组框EX2", UnitKind::GroupBox, {21, 155, 224, 34}, "", "[Halvern]论坛ID：kvp7731", {IDR_GROUP_ICON_FORUM}},
      {"按钮EX5", UnitKind::PushButton, {252, 163, 124, 29}, "", "使用说明",
       {IDR_BUTTON_NORMAL, IDR_BUTTON_HOT, IDR_BUTTON_PRESSED, IDR_BUTTON_DISABLED}},
      {"选择框EX3", UnitKind::CheckBox, {15, 193, 95, 23}, "", "关闭背景音乐", kCheckBoxPictures},
      {"选择框EX2", UnitKind::CheckBox, {110, 193, 272, 23}, "", "进入游戏后 按【Home键】可以体验全屏秒杀",
       kCheckBoxPictures},
  };
  return units;
}

TEST(MainForm, DescribesTheWindowItsUnitsAndItsMusic) {
  const FormDescription form = MainFormDescription();
  EXPECT_EQ((ControlRect{50, 50, 391, 232}), form.place);
  EXPECT_EQ("", form.title);
  EXPECT_EQ(IDI_MAIN_WINDOW, form.iconResource);
  // Equality alone would pass if both the description and the resource were empty; the next check
  // rules that out.
  EXPECT_TRUE(form.music == ResourceBytes(IDR_BACKGROUND_MUSIC));
  EXPECT_FALSE(form.music.empty());
  EXPECT_EQ(0, form.musicMode);  // loop

  // ASSERT, not EXPECT: a size mismatch stops here, so the loop below never indexes past the end
  // of either list.
  ASSERT_EQ(ExpectedUnits().size(), form.units.size());
  for (std::size_t i = 0; i < form.units.size(); ++i) {
    const ExpectedUnit& expected = ExpectedUnits()[i];
    const UnitDescription& unit = form.units[i];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(expected.name, unit.name);
    EXPECT_EQ(expected.kind, unit.kind);
    EXPECT_EQ(expected.place, unit.place);
    EXPECT_EQ(expected.container, unit.container);
    EXPECT_EQ(expected.text, unit.text);
    EXPECT_EQ(0, unit.period);  // the step timer stands still until Home
    // Stops this unit's checks on a count mismatch, so the loop below stays in range; as with the
    // music, each picture must also be non-empty for byte equality to mean anything.
    ASSERT_EQ(expected.pictures.size(), unit.pictures.size());
    for (std::size_t p = 0; p < unit.pictures.size(); ++p) {
      EXPECT_FALSE(unit.pictures[p].empty());
      EXPECT_TRUE(unit.pictures[p] == ResourceBytes(expected.pictures[p])) << "picture " << p;
    }
  }
}

// A window's rectangle in its parent's client coordinates.
ControlRect PlaceInParent(HWND window) {
  // GetWindowRect gives screen coordinates; mapping both corners (two POINTs) into the parent's
  // client area yields the place, e.g. screen (62, 108)-(441, 302) under a client origin at (56,
  // 79) gives {6, 29, 379, 194}.
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return ControlRect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

TEST(MainForm, LoadsEveryUnitInItsPlaceInTheWindowOrItsGroupBox) {
  Form form;
  ASSERT_TRUE(form.Load(MainFormDescription(), FormEvents{}));
  RECT window{};
  // The window's outer rectangle must match the description's place {50, 50, 391, 232}.
  GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(50, window.left);
  EXPECT_EQ(50, window.top);
  EXPECT_EQ(391, window.right - window.left);
  EXPECT_EQ(232, window.bottom - window.top);
  EXPECT_EQ(0, GetWindowTextLengthA(form.Handle()));

  // Units with no container are expected as children of the skin, not of the form's own window, so
  // the skin's handle is looked up first.
  const HWND skin = form.UnitHandle("窗口EX1");
  ASSERT_NE(nullptr, skin);
  EXPECT_EQ(form.Handle(), GetParent(skin));
  for (const ExpectedUnit& expected : ExpectedUnits()) {
    SCOPED_TRACE(expected.name);
    const HWND unit = form.UnitHandle(expected.name);
    ASSERT_NE(nullptr, unit);
    // Every unit needs a handle, but the skin's parent was checked above and the timer has no
    // place to check; its visibility is tested below.
    if (expected.kind == UnitKind::WindowSkin || expected.kind == UnitKind::Timer) continue;
    // An empty container name selects the skin as the expected parent.
    const HWND container = *expected.container != '\0' ? form.UnitHandle(expected.container) : skin;
    EXPECT_EQ(container, GetParent(unit));
    EXPECT_EQ(expected.place, PlaceInParent(unit));
  }
  EXPECT_FALSE(IsWindowVisible(form.UnitHandle("时钟1")));
  EXPECT_EQ(0, form.Timer("时钟1")->Period());
  EXPECT_EQ("", form.Label("标签1")->Text());
  EXPECT_EQ("使用说明", form.Button("按钮EX5")->Caption());
  EXPECT_EQ("关闭背景音乐", form.Box("选择框EX3")->Caption());
  EXPECT_FALSE(form.Box("选择框EX3")->Checked());
  ASSERT_NE(nullptr, form.Music());
  EXPECT_EQ(0, form.Music()->Mode());
}

}  // namespace
