// The menu item on a test host: what it records and registers at creation,
// its looks (highlight, arrow, check mark or icon, separator), how the
// mouse and the focus move the highlight, and what a click does: closing
// the chain from its root and then sending the command to the chain's
// owner or calling the routine, while the chain still exists.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skin/element/element_messages.h"
#include "skin/host/ui_host.h"
#include "skin/menu/menu_item_element.h"
#include "skin/element/element_paint.h"
#include "skin/platform/skin_pictures.h"
#include "skin/popup/popup_window.h"
#include "tests/skin/support/element_pixels.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/test_canvas.h"
#include "tests/support/message_recorder.h"

namespace {

// Builds a record with only its text and kind set, so every other field keeps MenuItemRecord's
// defaults; the "no routine at all" click below relies on this.
MenuItemRecord Record(const std::string& text, int kind = ITEM_NORMAL) {
  MenuItemRecord record;
  record.text = text;
  record.itemKind = kind;
  return record;
}

// Puts a MenuCommand in the record's value, which Command() hands back; clicking such an item
// sends WM_COMMAND with this id as wParam, for example 88 below.
MenuItemRecord CommandRecord(const std::string& text, std::uint32_t id) {
  MenuItemRecord record = Record(text);
  record.value = MenuCommand{id};
  return record;
}

// Reads the item's own bitmap, so coordinates are relative to the item and not to the host window:
// (5, 11) lies in any 200 x 22 item wherever it was placed.
std::uint32_t Pixel(const MenuItemElement& item, int x, int y) { return BitmapPixel(item.bitmap.get(), x, y); }

// True when the element's fade timer was running (and stops it).
bool TimerWasArmed(UIElement& element) { return KillTimer(element.window, element.Id()) != 0; }

TEST(MenuItemElement, CreatedWithACopyOfItsRecordAndItsAccessKey) {
  ElementTestHost fixture;
  MenuItemRecord record = CommandRecord("剪切(&T)", 88);
  record.textColour = 0x80112233;
  record.textEffect = 3;
  record.effectColour = 0x11223344;
  MenuItemElement item;
  ASSERT_NE(item.Create(fixture.host(), 8, 30, 134, 22, record), nullptr);
  // Changed after Create, so the checks below show that the item kept its own copy: Item() still
  // gives "剪切(&T)".
  record.text = "changed";

  EXPECT_EQ(item.type, ELEM_MENU_ITEM);
  EXPECT_EQ(item.visible, 1);
  EXPECT_EQ(item.focusable, 1);
  EXPECT_EQ(item.fadeInterval, 0);
  EXPECT_EQ(item.cursor, nullptr);
  EXPECT_EQ(item.rect, (RectF{8, 30, 134, 22}));
  EXPECT_EQ(item.state, MENU_ITEM_PLAIN) << "painted plain when created";
  const MenuItemRecord kept = item.Item();
  EXPECT_EQ(kept.text, "剪切(&T)");
  ASSERT_NE(kept.Command(), nullptr);
  EXPECT_EQ(kept.Command()->id, 88u);
  EXPECT_EQ(kept.textColour, 0x80112233u);
  EXPECT_EQ(item.TextColour(), 0x80112233u);
  EXPECT_EQ(item.TextEffect(), 3);
  EXPECT_EQ(item.EffectColour(), 0x11223344u);

  // Creation registers the access key with the host: exactly one message carrying the item's id
  // and the letter after the '&', 'T' here.
  const auto keys = fixture.MessagesOf(HostMessages().accessKey);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].wParam, item.Id());
  EXPECT_EQ(keys[0].lParam, 'T');

  MenuItemElement hidden;
  // The extra last argument 0 creates the item hidden; without it the item above came out visible.
  ASSERT_NE(hidden.Create(fixture.host(), 8, 52, 134, 22, Record("x"), 0), nullptr);
  EXPECT_EQ(hidden.visible, 0);

  // Item replaces the record (and its colours) without repainting.
  fixture.Pump();
  // Messages from creation are pumped and cleared first, so the empty repaint and invalidate lists
  // below come from Item(other) alone.
  fixture.ClearMessages();
  MenuItemRecord other = Record("粘贴(&P)");
  other.textColour = 0xFF00FF00;
  EXPECT_EQ(item.Item(other).text, "粘贴(&P)");
  EXPECT_EQ(item.TextColour(), 0xFF00FF00u);
  fixture.Pump();
  EXPECT_TRUE(fixture.MessagesOf(HostMessages().repaint).empty());
  EXPECT_TRUE(fixture.MessagesOf(HostMessages().invalidate).empty());
}

TEST(MenuItemElement, HighlightFillsTheItemAndTheTextStartsAtThirty) {
  ElementTestHost fixture;
  MenuItemElement item;
  ASSERT_NE(item.Create(fixture.host(), 8, 8, 200, 22, Record("剪切(&T)")), nullptr);

  // Plain: nothing but the text, which starts at x 30.
  const PixelBox plain = FindPixels(item.bitmap.get(), Drawn);
  // The drawn pixels of a plain item are text only, so their box starts at or right of x 30, the
  // text rectangle's left edge.
  ASSERT_TRUE(plain.found);
  EXPECT_GE(plain.left, 30);
  EXPECT_LT(plain.right, 200);
  // (5, 11) lies left of the text, in the icon box, so alpha 0 there means a plain item draws no
  // fill.
  EXPECT_EQ(AlphaOf(Pixel(item, 5, 11)), 0);

  item.Paint(MENU_ITEM_HIGHLIGHTED);
  EXPECT_EQ(item.state, MENU_ITEM_HIGHLIGHTED);
  // Filled in 0xE63086C6 over (0, 0, 199, 21).
  const std::uint32_t fill = Pixel(item, 5, 11);
  // The small tolerance allows for rounding when the colour is stored in the bitmap.
  EXPECT_NEAR(AlphaOf(fill), 0xE6, 2);
  EXPECT_TRUE(RgbNear(fill, 0x3086C6, 3));
  EXPECT_TRUE(Drawn(Pixel(item, 198, 20)));
  // Outlined in the same blue: its right edge on the last column.
  const std::uint32_t edge = Pixel(item, 199, 11);
  EXPECT_TRUE(Drawn(edge));
  EXPECT_TRUE(RgbNear(edge, 0x3086C6, 3));
  // The text is near-white now.
  const std::uint32_t text = MostOpaquePixel(item.bitmap.get());
  EXPECT_TRUE(Drawn(text));

  item.Paint(MENU_ITEM_PLAIN);
  EXPECT_EQ(AlphaOf(Pixel(item, 5, 11)), 0);
  // The text never wraps: one line, cut with an ellipsis within the item.
  MenuItemElement narrow;
  // Only 60 wide, so the text rectangle is 30 wide; the long text must stay on one line (rows 2 to
  // 20) and end before x 60.
  ASSERT_NE(narrow.Create(fixture.host(), 8, 30, 60, 22, Record("一段很长很长很长很长的菜单文字")), nullptr);
  const PixelBox cut = FindPixels(narrow.bitmap.get(), Drawn);
  ASSERT_TRUE(cut.found);
  EXPECT_LT(cut.right, 60);
  EXPECT_GE(cut.top, 2);
  EXPECT_LE(cut.bottom, 20);
}

TEST(MenuItemElement, ASubmenuItemHasItsArrowAndKeepsItsHighlightWhileItHoldsTheFocus) {
  ElementTestHost fixture;
  MenuItemElement item;
  ASSERT_NE(item.Create(fixture.host(), 8, 8, 200, 22, Record("子菜单", ITEM_SUBMENU)), nullptr);
  // The arrow's tip at (195, 10), faint black while plain.
  const std::uint32_t arrow = Pixel(item, 193, 10);
  EXPECT_TRUE(Drawn(arrow));
  EXPECT_LT(RedOf(arrow), 60);
  MenuItemElement plainItem;
  ASSERT_NE(plainItem.Create(fixture.host(), 8, 30, 200, 22, Record("子菜单")), nullptr);
  EXPECT_FALSE(Drawn(Pixel(plainItem, 193, 10))) << "no arrow on a plain item";

  // Holding the focus stands for the item's open submenu; Paint(MENU_ITEM_PLAIN) is then painted
  // highlighted, as MenuItemPaintState(PLAIN, true, true) gives.
  fixture.host().HoldFocus(&item);
  item.Paint(MENU_ITEM_PLAIN);
  EXPECT_EQ(item.state, MENU_ITEM_HIGHLIGHTED) << "its submenu is open";
  // The highlighted arrow colour is 0xE6FFFFFF, so its red is well above 200.
  EXPECT_GE(RedOf(Pixel(item, 193, 10)), 200) << "a near-white arrow";
  plainItem.Paint(MENU_ITEM_PLAIN);
  // A plain item holding the focus still paints plain, because the state is kept highlighted only
  // for a submenu item.
  fixture.host().HoldFocus(&plainItem);
  plainItem.Paint(MENU_ITEM_PLAIN);
  EXPECT_EQ(plainItem.state, MENU_ITEM_PLAIN) << "only a submenu item keeps it";
}

TEST(MenuItemElement, TheCheckMarkReplacesTheIcon) {
  ElementTestHost fixture;
  // A picture whose middle is blue: the icon strip, centred on the icon box.
  MenuItemRecord withIcon = Record("图标");
  // The icon field holds encoded picture bytes and is drawn centred in the 20 x 20 icon box.
  withIcon.icon = MsgBoxIconStrip();
  MenuItemElement iconItem;
  ASSERT_NE(iconItem.Create(fixture.host(), 8, 8, 200, 22, withIcon), nullptr);
  MenuItemRecord checked = withIcon;
  // ITEM_CHECKED makes the item draw the check mark in place of its icon.
  checked.itemState = ITEM_CHECKED;
  MenuItemElement checkedItem;
  ASSERT_NE(checkedItem.Create(fixture.host(), 8, 30, 200, 22, checked), nullptr);
  MenuItemElement noIcon;
  ASSERT_NE(noIcon.Create(fixture.host(), 8, 52, 200, 22, Record("无")), nullptr);

  // Everything drawn left of the text lies in the 20 x 20 box at (2, 1).
  auto iconPixels = [](const MenuItemElement& item) {
    PixelBox box;
    // Scans only columns 0 to 27, left of the text that starts at 30, and returns the bounding box
    // of the drawn pixels; found stays false when nothing is drawn.
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 28; ++x) {
        if (!Drawn(Pixel(item, x, y))) continue;
        // The first drawn pixel seeds the box, and the min and max that follow widen it.
        if (!box.found) box = PixelBox{true, x, y, x, y};
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    return box;
  };
  const PixelBox icon = iconPixels(iconItem);
  ASSERT_TRUE(icon.found);
  EXPECT_GE(icon.left, 2);
  EXPECT_LE(icon.right, 21);
  EXPECT_GE(icon.top, 1);
  EXPECT_LE(icon.bottom, 20);
  // (5, 11) falls inside the icon box, where the strip's blue clearly outweighs its red.
  const std::uint32_t blue = Pixel(iconItem, 5, 11);
  EXPECT_GT(BlueOf(blue), RedOf(blue) + 60) << std::hex << blue;

  ASSERT_TRUE(iconPixels(checkedItem).found);
  // The check mark's grey-blue, not the icon's blue.
  bool blueLeft = false;
  // Looks for any fairly opaque, strongly blue pixel in the icon box; finding none shows that the
  // icon was not drawn under the mark.
  for (int y = 1; y <= 20; ++y)
    for (int x = 2; x <= 21; ++x) {
      const std::uint32_t p = Pixel(checkedItem, x, y);
      if (AlphaOf(p) > 128 && BlueOf(p) > RedOf(p) + 60) blueLeft = true;
    }
  EXPECT_FALSE(blueLeft);
  // Its most opaque pixel is the mark's (about RGB 110, 122, 135); the
  // text is drawn at alpha 210.
  const std::uint32_t mark = MostOpaquePixel(checkedItem.bitmap.get());
  // The mark is opaque (alpha 255) while the text is drawn at 0xD2, alpha 210, so the most opaque
  // pixel in the bitmap belongs to the mark.
  EXPECT_EQ(AlphaOf(mark), 255);
  EXPECT_TRUE(RgbNear(mark, 0x6E7A87, 12)) << std::hex << mark;
  EXPECT_FALSE(iconPixels(noIcon).found);

  // Bytes that are no picture draw nothing.
  MenuItemRecord broken = Record("坏");
  // Four bytes that decode to no picture: creation still succeeds, and the icon box stays empty.
  broken.icon = Bytes{1, 2, 3, 4};
  MenuItemElement brokenItem;
  ASSERT_NE(brokenItem.Create(fixture.host(), 8, 74, 200, 22, broken), nullptr);
  EXPECT_FALSE(iconPixels(brokenItem).found);
}

TEST(MenuItemElement, ASeparatorIsOneGreyLine) {
  ElementTestHost fixture;
  MenuItemElement separator;
  // A 3-pixel-tall separator 110 wide: one row at y 1, from x 0 or 1 to x 105 to 107.
  ASSERT_NE(separator.Create(fixture.host(), 33, 74, 110, 3, Record("", ITEM_SEPARATOR)), nullptr);
  const PixelBox line = FindPixels(separator.bitmap.get(), Drawn);
  ASSERT_TRUE(line.found);
  EXPECT_EQ(line.top, 1);
  EXPECT_EQ(line.bottom, 1);
  EXPECT_LE(line.left, 1);
  EXPECT_GE(line.right, 105);
  EXPECT_LE(line.right, 107);
  const std::uint32_t middle = Pixel(separator, 50, 1);
  EXPECT_TRUE(RgbNear(middle, 0xB7C3CC, 3));
  // Even painted highlighted, a separator gets no fill, so row 0 stays empty.
  separator.Paint(MENU_ITEM_HIGHLIGHTED);
  EXPECT_FALSE(Drawn(Pixel(separator, 50, 0))) << "never highlighted";
}

TEST(MenuItemElement, EnteringTakesTheHighlightFromTheOpenSubmenusItemAndArmsTheHoverTimer) {
  ElementTestHost fixture;
  ElementLog log;
  RecordingElement opener("opener", &log);
  // A recording element of kind ELEM_MENU_ITEM stands in for the item whose submenu is open.
  ASSERT_NE(opener.Create(fixture.host(), RectF{8, 8, 134, 22}, ELEM_MENU_ITEM, 1), nullptr);
  MenuItemElement item;
  ASSERT_NE(item.Create(fixture.host(), 8, 30, 134, 22, Record("二")), nullptr);
  log.clear();

  fixture.host().HoldFocus(&opener);
  // Entering clears the host's focus and sends the previous holder UIM_MOUSELEAVE (0, 0); with the
  // focus gone, that item repaints plain.
  ElementSend(&item, UIM_MOUSEENTER, 0, 0);
  EXPECT_EQ(fixture.host().FocusedElement(), nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].message, UIM_MOUSELEAVE) << "so that it repaints plain";
  EXPECT_EQ(log[0].wParam, 0u);
  EXPECT_EQ(log[0].lParam, 0);
  EXPECT_EQ(item.state, MENU_ITEM_HIGHLIGHTED);
  // TimerWasArmed also kills the timer, so each check starts the next step with no timer running.
  EXPECT_TRUE(TimerWasArmed(item));

  ElementSend(&item, UIM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(item.state, MENU_ITEM_PLAIN);
  EXPECT_FALSE(TimerWasArmed(item)) << "leaving arms nothing";

  // Entering with nothing holding the focus notifies no one.
  log.clear();
  // Nothing holds the focus now, so nobody is told to leave, but the hover timer is still armed.
  ElementSend(&item, UIM_MOUSEENTER, 0, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(TimerWasArmed(item));
  EXPECT_EQ(ElementSend(&item, UIM_MOUSEENTER, 0, 0), -1) << "every message is left to the host";
  // Stops the timer armed by the second enter; its result is not checked.
  TimerWasArmed(item);
}

TEST(MenuItemElement, ClickingASubmenuItemMakesItTheHoverAndArmsItsTimer) {
  ElementTestHost fixture;
  MenuItemElement item;
  ASSERT_NE(item.Create(fixture.host(), 8, 8, 134, 22, Record("子菜单", ITEM_SUBMENU)), nullptr);
  ASSERT_EQ(fixture.host().HoveredElement(), nullptr);
  // A click on a submenu item returns -1 like every other message, and in passing makes the item
  // the hover and arms its timer.
  EXPECT_EQ(ElementSend(&item, UIM_CLICK, 0, 0), -1);
  EXPECT_EQ(fixture.host().HoveredElement(), &item);
  EXPECT_TRUE(TimerWasArmed(item));

  // Its timer with no submenu of the menu open and the item no longer the
  // hover: nothing opens, and the timer is stopped.
  fixture.host().HoldHover(nullptr);
  // The timer is armed by hand with a long interval and WM_TIMER is delivered directly; with the
  // item no longer the hover, the handler stops the timer, gives no element the focus and leaves
  // kMenuActProperty at 0.
  StartElementTimer(fixture.window(), &item, 10000);
  ElementSend(&item, WM_TIMER, item.Id(), 0);
  EXPECT_FALSE(TimerWasArmed(item));
  EXPECT_EQ(fixture.host().FocusedElement(), nullptr);
  EXPECT_EQ(WindowProperty(fixture.window(), kMenuActProperty), 0u);
}

// A menu chain in miniature: the owner, the root menu window it owns
// (which holds the element under the cursor at opening), and the test
// host's window as the menu the clicked item lies in.
class MenuClick : public ::testing::Test {
 protected:
  // The root records only WM_CLOSE and names itself as the root; its event property, 77, is what
  // the owner gets as lParam. The test host's window is pointed at the same root and shown, so
  // that a click can be seen hiding it.
  MenuClick() {
    root.RecordOnly([](UINT message) { return message == WM_CLOSE; });
    SetWindowProperty(root.Handle(), kMenuRootProperty, reinterpret_cast<std::uintptr_t>(root.Handle()));
    SetWindowProperty(root.Handle(), kMenuEventProperty, 77);
    SetWindowProperty(fixture.window(), kMenuRootProperty, reinterpret_cast<std::uintptr_t>(root.Handle()));
    ShowWindow(fixture.window(), SW_SHOWNOACTIVATE);
  }
  // Runs in the destructor body, before the members are destroyed in reverse order: fixture first,
  // then root and owner.
  ~MenuClick() override { RemovePropA(fixture.window(), kMenuRootProperty); }

  // What the owner saw of WM_COMMAND, and of the chain at that moment.
  struct Command {
    // The owner records each WM_COMMAND, whether the root window still existed at that moment, and
    // whether a WM_CLOSE for it was already queued but not yet handled.
    WPARAM wParam;
    LPARAM lParam;
    bool rootAlive;
    bool rootCloseWaiting;
  };
  std::vector<Command> commands;
  // Declared after commands and before root, because the handler pushes into commands and root's
  // constructor takes owner.get(); only WM_COMMAND is handled here, and every other message is
  // returned with false.
  HostTestWindow owner{WS_POPUP, 0, 0, 0, 50, 50, [this](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& r) {
                         if (message != WM_COMMAND) return false;
                         MSG waiting;
                         // PM_NOREMOVE only looks at the queue, so the WM_CLOSE is still there for
                         // the root to receive later.
                         commands.push_back({wParam, lParam, IsWindow(root.Handle()) != FALSE,
                                             PeekMessageA(&waiting, root.Handle(), WM_CLOSE, WM_CLOSE, PM_NOREMOVE) != FALSE});
                         r = 0;
                         return true;
                       }};
  MessageRecorder root{"MenuClickRoot", owner.get()};
  ElementTestHost fixture;
};

TEST_F(MenuClick, ACommandGoesToTheOwnerWhileTheChainStillExists) {
  MenuItemElement item;
  ASSERT_NE(item.Create(fixture.host(), 8, 8, 134, 22, CommandRecord("剪切(&T)", 88)), nullptr);
  // The click posts WM_CLOSE to the root and only then sends the command, so the owner sees a root
  // that is still alive with its close waiting.
  ElementSend(&item, UIM_CLICK, 0, 0);

  EXPECT_FALSE(IsWindowVisible(fixture.window())) << "the item's menu is hidden at once";
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 88u);
  EXPECT_EQ(commands[0].lParam, 77) << "the owner's element under the cursor when the menu opened";
  EXPECT_TRUE(commands[0].rootAlive);
  EXPECT_TRUE(commands[0].rootCloseWaiting) << "the chain closes once the loop gets to it";
  // The WM_CLOSE reached the root only after the owner had handled the command.
  EXPECT_TRUE(MatchesSequence(root.Take(), {{WM_CLOSE}}));
}

TEST_F(MenuClick, ARoutineIsCalledAndNoCommandIsSent) {
  int calls = 0;
  bool rootCloseWaiting = false;
  MenuItemRecord record = Record("刷新");
  // The routine checks the queue as the command handler does, showing that the routine, too, runs
  // after the close was posted.
  record.value = MenuRoutine([&] {
    ++calls;
    MSG waiting;
    rootCloseWaiting = PeekMessageA(&waiting, root.Handle(), WM_CLOSE, WM_CLOSE, PM_NOREMOVE) != FALSE;
  });
  MenuItemElement item;
  ASSERT_NE(item.Create(fixture.host(), 8, 8, 134, 22, record), nullptr);
  ElementSend(&item, UIM_CLICK, 0, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(rootCloseWaiting);
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(MatchesSequence(root.Take(), {{WM_CLOSE}}));

  // No routine at all: the chain still closes.
  MenuItemElement nothing;
  ASSERT_NE(nothing.Create(fixture.host(), 8, 30, 134, 22, Record("空")), nullptr);
  // Shown again, because the first click hid the test host's window.
  ShowWindow(fixture.window(), SW_SHOWNOACTIVATE);
  ElementSend(&nothing, UIM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowVisible(fixture.window()));
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(MatchesSequence(root.Take(), {{WM_CLOSE}}));
}

TEST_F(MenuClick, SeparatorsAndUnknownKindsDoNothing) {
  // A separator and the kinds 3 and -2 do the same on a click: no hiding, no command, no close and
  // no timer.
  for (int kind : {ITEM_SEPARATOR, 3, -2}) {
    SCOPED_TRACE(kind);
    MenuItemRecord record = CommandRecord("x", 5);
    record.itemKind = kind;
    MenuItemElement item;
    ASSERT_NE(item.Create(fixture.host(), 8, 8, 134, 22, record), nullptr);
    ElementSend(&item, UIM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowVisible(fixture.window()));
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(MatchesSequence(root.Take(), {}));
    EXPECT_FALSE(TimerWasArmed(item));
  }
}

TEST(MenuItemElement, DestroyedItEmptiesItsRecordAndLetsGoOfItsFormat) {
  ElementTestHost fixture;
  MenuItemElement item;
  MenuItemRecord record = CommandRecord("剪切(&T)", 88);
  record.icon = Bytes{1, 2};
  ASSERT_NE(item.Create(fixture.host(), 8, 8, 134, 22, record), nullptr);
  ASSERT_NE(item.StringFormat(), nullptr);
  // Destroy clears the cell, empties the record's text, icon and command, and releases the string
  // format.
  item.Destroy();
  EXPECT_EQ(item.cell, nullptr);
  EXPECT_TRUE(item.item.text.empty());
  EXPECT_TRUE(item.item.icon.empty());
  EXPECT_EQ(item.item.Command(), nullptr);
  EXPECT_EQ(item.StringFormat(), nullptr);
}

TEST(MenuItemElement, SiblingNoticesGoToTheOtherMenuItemsOfItsList) {
  ElementTestHost fixture;
  ElementLog log;
  MenuItemElement item;
  ASSERT_NE(item.Create(fixture.host(), 8, 8, 134, 22, Record("一")), nullptr);
  RecordingElement menuItem("menu item", &log);
  ASSERT_NE(menuItem.Create(fixture.host(), RectF{8, 30, 134, 22}, ELEM_MENU_ITEM, 1), nullptr);
  RecordingElement label("label", &log);
  ASSERT_NE(label.Create(fixture.host(), RectF{8, 52, 134, 22}, ELEM_LABEL, 1), nullptr);
  RecordingElement child("child menu item", &log);
  // A child of the sibling menu item, so it is not in the item's own list and must not be told.
  ASSERT_NE(child.Create(&menuItem, RectF{8, 30, 10, 10}, ELEM_MENU_ITEM, 1), nullptr);
  log.clear();

  // Only the other ELEM_MENU_ITEM in the same list gets the notice: not the item itself, not the
  // label and not the child; wParam is 0 and lParam is the sender.
  item.NotifySiblings();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].who, "menu item");
  EXPECT_EQ(log[0].message, UIM_SIBLINGNOTICE);
  EXPECT_EQ(log[0].wParam, 0u);
  EXPECT_EQ(log[0].lParam, reinterpret_cast<LPARAM>(&item));
}

}  // namespace
