// The main window's units in their places, drawn from the real pictures,
// with the music playing: for looking at the controls under Wine. Texts are
// stand-ins. Closing the window ends the demo.
#include <windows.h>

#include "app/form/form.h"
#include "resources/main_window_resource_ids.h"
#include "runtime/message_loop.h"
#include "runtime/program.h"
#include "runtime/resource_bytes.h"

namespace {

// Each resource is loaded in the order given, and that order becomes the order of the picture list
// the unit receives.
std::vector<Bytes> Pictures(std::initializer_list<int> ids) {
  std::vector<Bytes> pictures;
  for (int id : ids) pictures.push_back(ResourceBytes(id));
  return pictures;
}

FormDescription DemoDescription() {
  // The six check-box pictures are loaded once and shared by both check boxes below.
  const std::vector<Bytes> checks = Pictures({IDR_CHECK_UNCHECKED, IDR_CHECK_UNCHECKED_HOT, IDR_CHECK_UNCHECKED_PRESSED,
                                              IDR_CHECK_CHECKED, IDR_CHECK_CHECKED_HOT, IDR_CHECK_CHECKED_PRESSED});
  FormDescription form;
  form.name = "Demo";
  // Same position and size as the main window.
  form.place = ControlRect{50, 50, 391, 232};
  form.iconResource = IDI_MAIN_WINDOW;
  form.music = ResourceBytes(IDR_BACKGROUND_MUSIC);
  // The rectangles for text, picture and label fall inside the frame of the unit named "group1",
  // and their fourth field names that unit.
  form.units = {
      {"skin", UnitKind::WindowSkin, {0, 0, 60, 60}, "", "",
       Pictures({IDR_WINDOW_BACKGROUND, IDR_WINDOW_FRAME, IDR_CAPTION_MINIMISE_NORMAL, IDR_CAPTION_MINIMISE_HOT,
                 IDR_CAPTION_MINIMISE_PRESSED, IDR_CAPTION_CLOSE_NORMAL, IDR_CAPTION_CLOSE_HOT,
                 IDR_CAPTION_CLOSE_PRESSED})},
      {"group1", UnitKind::GroupBox, {6, 29, 379, 194}, "", "演示说明：", Pictures({IDR_GROUP_ICON_NOTICE})},
      {"text", UnitKind::TextBox, {9, 34, 360, 91}, "group1",
       " ·   第一行演示文字，较长的一行会在文本框的宽度处自动换行，看看折行的样子。\r\n"
       " ·  第二行演示文字\r\n"
       "The third line of the demo text, in English, ends with a lone line feed.\n",
       {}},
      {"picture", UnitKind::PictureBox, {318, 99, 46, 24}, "group1", "", Pictures({IDR_HOME_KEY_ANIMATION})},
      {"label", UnitKind::Label, {134, 210, 72, 48}, "group1", "", {}},
      {"group2", UnitKind::GroupBox, {21, 155, 224, 34}, "", "演示分组框：标题一行", Pictures({IDR_GROUP_ICON_FORUM})},
      {"button", UnitKind::PushButton, {252, 163, 124, 29}, "", "使用说明",
       Pictures({IDR_BUTTON_NORMAL, IDR_BUTTON_HOT, IDR_BUTTON_PRESSED, IDR_BUTTON_DISABLED})},
      {"box3", UnitKind::CheckBox, {15, 193, 95, 23}, "", "关闭背景音乐", checks},
      {"box2", UnitKind::CheckBox, {110, 193, 272, 23}, "", "进入游戏后 按【Home键】试试", checks},
  };
  return form;
}

// The click handler has no captures, so it reaches the form through this pointer.
Form* gForm = nullptr;

int DemoEntry() {
  // The form is static so it outlives DemoEntry's stack frame while the message loop and its
  // handlers use it.
  static Form form;
  gForm = &form;
  FormEvents events;
  // Only box3 gets a handler. Its click calls SetMusicMode with 2.
  events.clicked["box3"] = [] { gForm->SetMusicMode(2); };
  form.Load(DemoDescription(), events);
  // The demo runs until the loop ends. Closing the window ends it.
  return RunMessageLoop();
}

}  // namespace

// WinMain hands the entry function to RunHostProgram, which runs it.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { RunHostProgram(&DemoEntry); }
