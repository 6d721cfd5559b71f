// Posted mouse messages as a real window receives them, compared with the
// sender's table; then the six messages of one pair the pair finder clears.
#include "automation/mouse_sender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/pair_finder.h"
#include "tests/support/message_recorder.h"
#include "tests/automation/pair_finder_fixtures.h"

namespace {

constexpr LPARAM kShift = 25100873;  // wheel and context menu: +585 across, +383 down

RecordedMessage Move(LPARAM v) { return {WM_MOUSEMOVE, 2, v}; }

struct SenderCase {
  int button;
  int action;
  int x, y;
  std::vector<RecordedMessage> expected;
};

std::vector<SenderCase> SenderCases() {
  const LPARAM v = 29 + 65536 * 197;  // 12,910,621
  const LPARAM w = 600 + 65536 * 40;
  const RecordedMessage lDown{WM_LBUTTONDOWN, 1, v}, lUp{WM_LBUTTONUP, 0, v}, lDouble{WM_LBUTTONDBLCLK, 0, v};
  const RecordedMessage rDown{WM_RBUTTONDOWN, 2, w}, rUp{WM_RBUTTONUP, 2, w}, rDouble{WM_RBUTTONDBLCLK, 0, w};
  const RecordedMessage menu{WM_CONTEXTMENU, 132782, w + kShift};
  const RecordedMessage mDown{WM_MBUTTONDOWN, 0x10, v}, mUp{WM_MBUTTONUP, 0, v}, mDouble{WM_MBUTTONDBLCLK, 0, v};
  return {
      {0, 0, 29, 197, {Move(v), lDown, lUp}},
      {1, 1, 29, 197, {Move(v), lDown, lUp}},
      {1, 0, 29, 197, {Move(v), lDown, lUp}},
      {0, 2, 29, 197, {Move(v), lDown, lUp, lDouble}},
      {1, 3, 29, 197, {Move(v), lDown}},
      {0, 4, 29, 197, {Move(v), lUp}},
      {1, 9, 29, 197, {Move(v)}},
      {2, 0, 600, 40, {Move(w), rDown, rUp, menu}},
      {2, 1, 600, 40, {Move(w), rDown, rUp, menu}},
      {2, 2, 600, 40, {Move(w), rDown, rUp, rDouble, menu}},
      {2, 3, 600, 40, {Move(w), rDown, menu}},
      {2, 4, 600, 40, {Move(w), rUp, menu}},
      {2, 7, 600, 40, {Move(w), menu}},
      {3, 0, 29, 197, {Move(v), mDown, mUp}},
      {3, 1, 29, 197, {Move(v), mDown, mUp}},
      {3, 2, 29, 197, {Move(v), mDown, mUp, mDouble}},
      {3, 3, 29, 197, {Move(v), mDown}},
      {3, 4, 29, 197, {Move(v), mUp}},
      {4, 0, 29, 197, {{WM_MOUSEWHEEL, 0x00780010, v + kShift}}},
      {4, 3, 29, 197, {{WM_MOUSEWHEEL, 0x00780010, v + kShift}}},
      {5, 1, 29, 197, {{WM_MOUSEWHEEL, 0xFF880010, v + kShift}}},
      {6, 1, 29, 197, {Move(v)}},
      {-1, 0, 29, 197, {Move(v)}},
  };
}

TEST(PostMouse, EachButtonAndActionPostsItsMessagesInOrder) {
  MessageRecorder target;
  ASSERT_NE(nullptr, target.Handle());
  for (const SenderCase& c : SenderCases()) {
    SCOPED_TRACE("button " + std::to_string(c.button) + " action " + std::to_string(c.action));
    PostMouse(target.Handle(), c.x, c.y, c.button, c.action);
    EXPECT_EQ(c.expected, target.Take());
  }
}

TEST(PostMouse, CoordinatesNotGivenAreTheCursorsInClientTerms) {
  MessageRecorder target("MouseRecorderWindow", nullptr, "", 100, 80);  // popup: client origin = (100, 80)
  ASSERT_NE(nullptr, target.Handle());
  const POINT origin = ClientOrigin(target.Handle());
  EXPECT_EQ(100, origin.x);
  EXPECT_EQ(80, origin.y);

  // The cursor is left where it is: moving it would disturb windows of
  // tests running beside this one. A case during which it moved is retried.
  struct Case {
    const char* name;
    std::optional<int> x, y;
  } const cases[] = {
      {"x given, y from the cursor", 40, std::nullopt},
      {"y given, x from the cursor", std::nullopt, 12},
      {"neither given", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool checked = false;
    for (int attempt = 0; attempt < 5 && !checked; ++attempt) {
      POINT before{}, after{};
      GetCursorPos(&before);
      const POINT inClient = CursorInClient(target.Handle());
      const POINT onScreen = CursorInClient(nullptr);
      PostMouse(target.Handle(), c.x, c.y);
      const std::vector<RecordedMessage> received = target.Take();
      GetCursorPos(&after);
      if (before.x != after.x || before.y != after.y) continue;

      EXPECT_EQ(before.x - 100, inClient.x);
      EXPECT_EQ(before.y - 80, inClient.y);
      EXPECT_EQ(before.x, onScreen.x);
      EXPECT_EQ(before.y, onScreen.y);
      const LPARAM v = c.x.value_or(before.x - 100) + 65536 * c.y.value_or(before.y - 80);
      EXPECT_EQ((std::vector<RecordedMessage>{Move(v), {WM_LBUTTONDOWN, 1, v}, {WM_LBUTTONUP, 0, v}}), received);
      checked = true;
    }
    EXPECT_TRUE(checked) << "the cursor never stood still";
  }
}

// Nothing of ours may land in this thread's own queue (a post to a null
// window would put it there).
bool ThreadQueueHasMouseMessages() {
  MSG message;
  bool found = false;
  while (PeekMessageA(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE)) found = true;  // thread messages only
  return found;
}

TEST(PostMouse, WithoutADesktopIconListViewWindowZeroPostsNothing) {
  if (DesktopIconListView() != nullptr) GTEST_SKIP() << "this desktop has an icon list view";
  MessageRecorder bystander;  // a window of this thread, which must get nothing either
  PostMouse(nullptr, 5, 6);
  PostMouse(nullptr, std::nullopt, std::nullopt, 2, 0);
  EXPECT_FALSE(ThreadQueueHasMouseMessages());
  EXPECT_TRUE(bystander.Take().empty());
}

TEST(PostMouse, WindowZeroMeansTheDesktopIconListView) {
  // A desktop of our own making: "Program Manager" > view > list view, all
  // with their client origin at the screen's origin.
  MessageRecorder programManager("Progman", nullptr, "Program Manager", 0, 0);
  MessageRecorder view("SHELLDLL_DefView", programManager.Handle(), "", 0, 0);
  MessageRecorder listView("SysListView32", view.Handle(), "", 0, 0);
  ASSERT_NE(nullptr, listView.Handle());
  if (DesktopIconListView() != listView.Handle()) GTEST_SKIP() << "another desktop list view comes first";

  PostMouse(nullptr, 5, 6);
  const LPARAM v = 5 + 65536 * 6;
  EXPECT_EQ((std::vector<RecordedMessage>{Move(v), {WM_LBUTTONDOWN, 1, v}, {WM_LBUTTONUP, 0, v}}), listView.Take());
  EXPECT_TRUE(programManager.Take().empty());
  EXPECT_TRUE(view.Take().empty());
  EXPECT_FALSE(ThreadQueueHasMouseMessages());

  // Both coordinates omitted: the cursor's screen position, since the list
  // view's client area starts at the screen's origin.
  POINT cursor{};
  GetCursorPos(&cursor);
  PostMouse(nullptr);
  const LPARAM c = cursor.x + 65536 * cursor.y;
  EXPECT_EQ((std::vector<RecordedMessage>{Move(c), {WM_LBUTTONDOWN, 1, c}, {WM_LBUTTONUP, 0, c}}), listView.Take());
}

TEST(PairStepClicks, OneClearedPairPostsSixMessagesInOrder) {
  MessageRecorder game;
  ASSERT_NE(nullptr, game.Handle());
  BoardAutomation automation;
  automation.Board = BoardOf({{{1, 1}, 4}, {{2, 1}, 4}});
  automation.GameWindow = reinterpret_cast<WindowHandle>(game.Handle());
  PostedClicks clicks;
  CountingTimer timer(1);

  PairStep(automation, clicks, timer);

  const LPARAM first = 12910621;  // (29, 197)
  const LPARAM second = 60 + 65536 * 197;
  const std::vector<RecordedMessage> expected = {
      {WM_MOUSEMOVE, 2, first},  {WM_LBUTTONDOWN, 1, first},  {WM_LBUTTONUP, 0, first},
      {WM_MOUSEMOVE, 2, second}, {WM_LBUTTONDOWN, 1, second}, {WM_LBUTTONUP, 0, second},
  };
  EXPECT_EQ(expected, game.Take());
  EXPECT_EQ(0, automation.Board.At(1, 1).typeId);
  EXPECT_EQ(0, automation.Board.At(2, 1).typeId);
}

}  // namespace
