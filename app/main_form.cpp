/*
 * Describes the main window as a FormDescription: fixed places and texts, with pictures and music
 * read from the program's resources, and units listed in the order the form loader needs.
 */
#include "app/main_form.h"

#include <initializer_list>

#include "app/main_window_handlers.h"
#include "app/main_window_texts.h"
#include "resources/main_window_resource_ids.h"
#include "runtime/resource_bytes.h"

namespace {

// Reads each resource id, in list order, into one Bytes. Order matters because each unit kind
// takes its pictures by position; a push button, for example, takes four state pictures.
std::vector<Bytes> Pictures(std::initializer_list<int> ids) {
  std::vector<Bytes> pictures;
  for (int id : ids) pictures.push_back(ResourceBytes(id));
  return pictures;
}

// Named once because it is both a group box's name and the container of the units inside it.
const char kNoticeGroup[] = "分组框EX1";

}  // namespace

FormDescription MainFormDescription() {
  // One set is built and shared by both check boxes: unchecked and checked, each normal, hot and
  // pressed.
  const std::vector<Bytes> checkBoxPictures =
      Pictures({IDR_CHECK_UNCHECKED, IDR_CHECK_UNCHECKED_HOT, IDR_CHECK_UNCHECKED_PRESSED, IDR_CHECK_CHECKED,
                IDR_CHECK_CHECKED_HOT, IDR_CHECK_CHECKED_PRESSED});
  // Each group box below comes before the units that name it as their container. The timer's
  // period 0 leaves it stopped until a handler sets one, and the skin's place is not used.
  FormDescription form;
  form.name = "MainWindow";
  form.place = ControlRect{50, 50, 391, 232};
  form.iconResource = IDI_MAIN_WINDOW;
  form.music = ResourceBytes(IDR_BACKGROUND_MUSIC);
  // Mode 0 loops the music from creation.
  form.musicMode = 0;
  // Units inside a group box are placed in it.
  form.units = {
      {"窗口EX1", UnitKind::WindowSkin, {0, 0, 60, 60}, "", "",
       Pictures({IDR_WINDOW_BACKGROUND, IDR_WINDOW_FRAME, IDR_CAPTION_MINIMISE_NORMAL, IDR_CAPTION_MINIMISE_HOT,
                 IDR_CAPTION_MINIMISE_PRESSED, IDR_CAPTION_CLOSE_NORMAL, IDR_CAPTION_CLOSE_HOT,
                 IDR_CAPTION_CLOSE_PRESSED})},
      {kNoticeGroup, UnitKind::GroupBox, {6, 29, 379, 194}, "", "秒杀说明：", Pictures({IDR_GROUP_ICON_NOTICE})},
      {"编辑框EX1", UnitKind::TextBox, {9, 34, 360, 91}, kNoticeGroup, NoticeText(), {}},
      {"图片框EX1", UnitKind::PictureBox, {318, 99, 46, 24}, kNoticeGroup, "", Pictures({IDR_HOME_KEY_ANIMATION})},
      {kHotkeyLabel, UnitKind::Label, {134, 210, 72, 48}, kNoticeGroup, "", {}},
      {kStepTimer, UnitKind::Timer, {270, 18, 40, 40}, kNoticeGroup, "", {}, 0},
      {"分组框EX2", UnitKind::GroupBox, {21, 155, 224, 34}, "", "[Halvern]论坛ID：kvp7731",
       Pictures({IDR_GROUP_ICON_FORUM})},
      {kHelpButton, UnitKind::PushButton, {252, 163, 124, 29}, "", "使用说明",
       Pictures({IDR_BUTTON_NORMAL, IDR_BUTTON_HOT, IDR_BUTTON_PRESSED, IDR_BUTTON_DISABLED})},
      {kMusicOffBox, UnitKind::CheckBox, {15, 193, 95, 23}, "", "关闭背景音乐", checkBoxPictures},
      {"选择框EX2", UnitKind::CheckBox, {110, 193, 272, 23}, "", "进入游戏后 按【Home键】可以体验全屏秒杀",
       checkBoxPictures},
  };
  return form;
}
