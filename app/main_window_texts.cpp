#include "app/main_window_texts.h"

#include <initializer_list>

namespace {

std::string Dashes(int count) { return std::string(static_cast<std::size_t>(count), '-'); }

std::string JoinedByCrLf(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

std::string ForumLine() { return std::string("Halvern [") + kForumAddress + "]"; }

const char kWarning[] = "※切勿恶意使用,建议淡定爆屏!※";

}  // namespace

std::string NoticeText() {
  return " ·   本软件绝非外挂！而是通过软件自动视图以后后台模拟点击的，不会检测非法不会封号!\r\n"
         " ·  进入游戏后 按【Home键】可以体验全屏秒杀效果\r\n"
         "After entering the game press the \"Home button\" can experience the full screen\n";
}

std::string ToolDescription() {
  return JoinedByCrLf({
      "工具说明：",
      ForumLine(),
      Dashes(51),
      kWarning,
      Dashes(51),
      "本工具绝非修改内存等方式进行消除方块",
      "采用的方法为后台找图并且模拟点击的方法！",
      Dashes(51),
      "本软件使用完全免费，没有任何后门和恶意代码",
      "由于涉及到QQ密码，请自己做好QQ安全保护，如设置密保",
      "使用软件清除的数据和作者无关，请自己备份",
      "采用此方法不会被QQ游戏检测到，并且不会封号,永久可用！",
      Dashes(52),
  });
}

std::string ToolDescriptionTitle() { return std::string("Sendragzs温馨提示：") + kForumAddress + " ID:kvp7731"; }

std::string OperatingInstructions() {
  return JoinedByCrLf({
      "操作说明：",
      ForumLine(),
      Dashes(72),
      kWarning,
      Dashes(72),
      "按过Home键没反应怎么办?",
      "问题1：请检查您的Home热键是否被占用。",
      "问题2：打开QQ管家，把本工具的整个目录都添加进白名单即可!",
      Dashes(72),
      "按Home键以后消除一了一部分，再按就不消除了",
      "方法1：按的快等原因，秒杀一部分以后会有道具,点换位技能后再按Home即可",
      "方法2：重启本软件，这个方法屡试不爽......",
      Dashes(72),
      "本工具原理就是模拟点击，所以不会出现不能使用的状况,如果有其他问题",
      "可以在站内给我私信！",
      Dashes(72),
  });
}

std::string OperatingInstructionsTitle() { return std::string("Sendra软件温馨提示：") + kForumAddress; }
