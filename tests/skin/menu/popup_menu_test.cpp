// Popup menus end to end, driven by a timer script from inside their
// loops: the menu window and its items, placement, what clicks and access
// keys do (WM_COMMAND while the chain still exists, routines, separators,
// disabled items), submenus opened and closed by the hover timers, Esc,
// and a quit during a menu.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "skin/host/animation_frames.h"
#include "skin/host/ui_host.h"
#include "skin/menu/menu_item_element.h"
#include "skin/menu/menu_layout.h"
#include "skin/menu/popup_menu.h"
#include "skin/platform/window_helpers.h"
#include "skin/popup/popup_window.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/timer_script.h"

namespace {

std::vector<HWND> MenuWindows() { return TimerScript::WindowsTitled("Ex_DirectUI_Menu"); }

std::vector<UIElement*> ItemsOf(HWND menu) {
  std::vector<UIElement*> items;
  const UIHost* host = HostOfWindow(menu);
  for (UIElement* e = host != nullptr ? host->firstElement : nullptr; e != nullptr; e = e->nextSibling) {
    if (e->type == ELEM_MENU_ITEM) items.push_back(e);
  }
  return items;
}

// The one menu window open, once it is shown; null before.
HWND ShownRootMenu() {
  const auto menus = MenuWindows();
  return menus.size() == 1 && IsWindowVisible(menus[0]) ? menus[0] : nullptr;
}

// The submenu open beside root, once it is shown; null before.
HWND ShownSubmenu(HWND root) {
  const auto menus = MenuWindows();
  if (menus.size() != 2) return nullptr;
  const HWND sub = menus[0] == root ? menus[1] : menus[0];
  return IsWindowVisible(sub) ? sub : nullptr;
}

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

POINT ItemCentre(const UIElement* item) {
  return POINT{static_cast<int>(item->rect.x + item->rect.width / 2),
               static_cast<int>(item->rect.y + item->rect.height / 2)};
}

// Puts the cursor on the item and tells its menu the mouse moved there.
void HoverItem(HWND menu, const UIElement* item) {
  const POINT p = ItemCentre(item);
  const RECT rect = WindowRectOf(menu);
  SetCursorPos(rect.left + p.x, rect.top + p.y);
  PostMessageA(menu, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
}

void ClickItem(HWND menu, const UIElement* item) {
  const POINT p = ItemCentre(item);
  const RECT rect = WindowRectOf(menu);
  SetCursorPos(rect.left + p.x, rect.top + p.y);
  PostMessageA(menu, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  PostMessageA(menu, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageA(menu, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

void PostKey(HWND window, WPARAM key) { PostMessageA(window, WM_KEYDOWN, key, 1); }

MenuItemRecord Command(std::uint32_t id) {
  MenuItemRecord record;
  record.value = MenuCommand{id};
  return record;
}

WorkArea TheWorkArea() {
  WorkArea area;
  GetWorkArea(area);
  return area;
}

// The menus' owner: records every WM_COMMAND with what the chain looked
// like at that moment.
class MenuOwner {
 public:
  struct Command {
    WPARAM id;
    LPARAM event;
    std::size_t menusAlive;
  };
  HWND get() const { return window_.get(); }
  std::vector<Command> commands;

 private:
  HostTestWindow window_{WS_POPUP, 0, 0, 0, 100, 100, [this](HWND, UINT message, WPARAM w, LPARAM l, LRESULT& r) {
                           if (message != WM_COMMAND) return false;
                           commands.push_back({w, l, MenuWindows().size()});
                           r = 0;
                           return true;
                         }};
};

int ScreenTextWidth(const std::string& text) {
  HDC screen = GetDC(nullptr);
  SIZE size{};
  GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &size);
  ReleaseDC(nullptr, screen);
  return size.cx;
}

TEST(PopupMenu, TheEditMenuWindowWithItsItems) {
  MenuOwner owner;
  PopupMenu menu = EditContextMenu;
  int widest = 0;
  for (const MenuItemRecord& item : menu.Items()) widest = std::max(widest, ScreenTextWidth(item.text));

  HWND seen = nullptr;
  TimerScript script({[&] {
    seen = ShownRootMenu();
    if (seen == nullptr) return false;
    const RECT rect = WindowRectOf(seen);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 120);
    EXPECT_EQ(rect.right - rect.left, widest + 50);
    EXPECT_EQ(rect.bottom - rect.top, 107);
    EXPECT_EQ(GetWindow(seen, GW_OWNER), owner.get());
    EXPECT_TRUE(GetWindowLongA(seen, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(GetWindowLongA(seen, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(GetWindowLongA(seen, GWL_STYLE) & WS_SYSMENU);
    EXPECT_EQ(WindowProperty(seen, kWindowFlagsProperty), static_cast<std::uintptr_t>(WNDFLAG_MENU));
    EXPECT_EQ(WindowPropertyWindow(seen, kMenuRootProperty), seen) << "a root holds itself";
    EXPECT_EQ(WindowProperty(seen, kMenuEventProperty), 0u) << "no element of the owner under the cursor";
    const UIHost* host = HostOfWindow(seen);
    EXPECT_EQ(host->alpha, 240);
    EXPECT_EQ(host->borderStyle, BORDER_PLAIN);
    EXPECT_EQ(host->frameFlags, 0u);
    EXPECT_EQ(host->closeAnimation, ANIM_NONE);

    const auto items = ItemsOf(seen);
    const float w = static_cast<float>(rect.right - rect.left);
    const std::vector<RectF> expected{
        {8, 8, w - 16, 22}, {8, 30, w - 16, 22}, {8, 52, w - 16, 22}, {33, 74, w - 40, 3}, {8, 77, w - 16, 22}};
    EXPECT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size() && i < expected.size(); ++i) EXPECT_EQ(items[i]->rect, expected[i]) << i;
    PostKey(seen, VK_ESCAPE);
    return true;
  }});
  menu.OpenAt(owner.get(), 100, 120);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_TRUE(MenuWindows().empty());
  EXPECT_TRUE(owner.commands.empty()) << "Esc sends no command";
}

TEST(PopupMenu, AnItemsAccessKeyOrAClickSendsItsCommandWhileTheChainExists) {
  struct Case {
    const char* name;
    std::function<void(HWND)> press;
    WPARAM command;
  };
  const Case cases[] = {
      {"access key without Alt", [](HWND menu) { PostKey(menu, 'C'); }, 67},
      {"mouse click", [](HWND menu) { ClickItem(menu, ItemsOf(menu).at(2)); }, 86},
      {"a click on the first item", [](HWND menu) { ClickItem(menu, ItemsOf(menu).at(0)); }, 88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuOwner owner;
    PopupMenu menu = EditContextMenu;
    TimerScript script({[&] {
      const HWND menu = ShownRootMenu();
      if (menu == nullptr) return false;
      c.press(menu);
      return true;
    }});
    menu.OpenAt(owner.get(), 100, 120);
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(owner.commands.size(), 1u);
    EXPECT_EQ(owner.commands[0].id, c.command);
    EXPECT_EQ(owner.commands[0].event, 0);
    EXPECT_EQ(owner.commands[0].menusAlive, 1u) << "sent before the chain is destroyed";
    EXPECT_TRUE(MenuWindows().empty());
  }
}

TEST(PopupMenu, RoutinesAreCalledWhileSeparatorsAndDisabledItemsDoNothing) {
  MenuOwner owner;
  int calls = 0;
  PopupMenu menu;
  MenuItemRecord routine;
  routine.value = MenuRoutine([&calls] { ++calls; });
  menu.AddItem("刷新(&R)", routine);
  MenuItemRecord separator;
  separator.itemKind = ITEM_SEPARATOR;
  menu.AddItem("", separator);
  MenuItemRecord disabled = Command(7);
  disabled.itemState = ITEM_DISABLED;
  menu.AddItem("禁用(&D)", disabled);

  HWND seen = nullptr;
  TimerScript script({
      [&] {
        seen = ShownRootMenu();
        if (seen == nullptr) return false;
        const auto items = ItemsOf(seen);
        EXPECT_EQ(items[2]->disabled, 1);
        EXPECT_EQ(items[2]->maxAlpha, 242) << "drawn dimmed";
        ClickItem(seen, items[1]);
        ClickItem(seen, items[2]);
        PostKey(seen, 'D');
        return true;
      },
      [&] {
        EXPECT_TRUE(IsWindowVisible(seen)) << "still open";
        EXPECT_TRUE(owner.commands.empty());
        EXPECT_EQ(calls, 0);
        ClickItem(seen, ItemsOf(seen)[0]);
        return true;
      },
  });
  menu.OpenAt(owner.get(), 100, 120);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(owner.commands.empty());
  EXPECT_FALSE(IsWindow(seen));
}

TEST(PopupMenu, AtTheCursorItStaysInsideTheWorkArea) {
  const WorkArea area = TheWorkArea();
  struct Case {
    const char* name;
    POINT cursor;
  };
  const Case cases[] = {
      {"room to the right and below", POINT{area.left + 40, area.top + 40}},
      {"near the bottom-right corner", POINT{area.left + area.width - 20, area.top + area.height - 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuOwner owner;
    PopupMenu menu = EditContextMenu;
    ASSERT_TRUE(SetCursorPos(c.cursor.x, c.cursor.y));
    POINT cursor{};
    GetCursorPos(&cursor);
    ASSERT_EQ(cursor.x, c.cursor.x);
    RECT rect{};
    TimerScript script({[&] {
      const HWND menu = ShownRootMenu();
      if (menu == nullptr) return false;
      rect = WindowRectOf(menu);
      PostKey(menu, VK_ESCAPE);
      return true;
    }});
    menu.OpenAt(owner.get());
    ASSERT_TRUE(script.Finished());
    const MenuSize size{rect.right - rect.left, rect.bottom - rect.top};
    const MenuPlace place = RootMenuAtCursor(cursor.x, cursor.y, size,
                                             MenuLimitsOf(area.left, area.top, area.width, area.height));
    EXPECT_EQ(rect.left, place.x);
    EXPECT_EQ(rect.top, place.y);
    EXPECT_LE(rect.right - 5, area.left + area.width);
    EXPECT_LE(rect.bottom, area.top + area.height + 5);
  }

  // A point given is kept, even off the work area.
  MenuOwner owner;
  PopupMenu menu = EditContextMenu;
  const POINT given{area.left + area.width - 10, area.top + area.height - 10};
  RECT rect{};
  TimerScript script({[&] {
    const HWND menu = ShownRootMenu();
    if (menu == nullptr) return false;
    rect = WindowRectOf(menu);
    PostKey(menu, VK_ESCAPE);
    return true;
  }});
  menu.OpenAt(owner.get(), given.x, given.y);
  EXPECT_EQ(rect.left, given.x);
  EXPECT_EQ(rect.top, given.y);
}

// A root menu with a submenu item first.
struct MenuChain {
  MenuChain() {
    submenu.AddItem("子一", Command(201));
    submenu.AddItem("子二", Command(202));
    MenuItemRecord opens;
    opens.itemKind = ITEM_SUBMENU;
    opens.value = Submenu{&submenu};
    root.AddItem("更多(&M)", opens);
    root.AddItem("其他(&O)", Command(101));
  }
  PopupMenu submenu;
  PopupMenu root;
};

TEST(PopupMenu, HoverOpensTheSubmenuBesideItsItemAndHoveringAnotherItemClosesIt) {
  MenuOwner owner;
  MenuChain chain;
  HWND rootWindow = nullptr;
  HWND subWindow = nullptr;
  TimerScript script({
      [&] {
        rootWindow = ShownRootMenu();
        if (rootWindow == nullptr) return false;
        HoverItem(rootWindow, ItemsOf(rootWindow)[0]);
        return true;
      },
      [&] {  // 500 ms later the submenu is open
        subWindow = ShownSubmenu(rootWindow);
        if (subWindow == nullptr) return false;
        const UIElement* opener = ItemsOf(rootWindow)[0];
        const RECT parent = WindowRectOf(rootWindow);
        const RECT sub = WindowRectOf(subWindow);
        EXPECT_EQ(sub.left, parent.right - 10);
        EXPECT_EQ(sub.top, parent.top + 8 - 7);
        EXPECT_EQ(GetWindow(subWindow, GW_OWNER), rootWindow);
        EXPECT_EQ(WindowPropertyWindow(subWindow, kMenuRootProperty), rootWindow);
        EXPECT_EQ(WindowPropertyWindow(rootWindow, kMenuSubProperty), subWindow);
        EXPECT_EQ(WindowProperty(rootWindow, kMenuActProperty), opener->Id());
        EXPECT_EQ(HostOfWindow(rootWindow)->focus, opener) << "the opener keeps its highlight";
        EXPECT_EQ(static_cast<const MenuItemElement*>(opener)->state, MENU_ITEM_HIGHLIGHTED);
        EXPECT_EQ(HostOfWindow(subWindow)->closeAnimation, ANIM_WIPE_FROM_RIGHT);
        HoverItem(rootWindow, ItemsOf(rootWindow)[1]);
        return true;
      },
      [&] {  // 500 ms on the other item close the submenu
        if (IsWindow(subWindow)) return false;
        EXPECT_TRUE(IsWindowVisible(rootWindow));
        EXPECT_EQ(HostOfWindow(rootWindow)->focus, nullptr);
        EXPECT_EQ(static_cast<const MenuItemElement*>(ItemsOf(rootWindow)[0])->state, MENU_ITEM_PLAIN);
        PostKey(rootWindow, VK_ESCAPE);
        return true;
      },
  });
  chain.root.OpenAt(owner.get(), 100, 120);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(MenuWindows().empty());
  EXPECT_TRUE(owner.commands.empty());
}

TEST(PopupMenu, WithTheCursorBackOverTheOpenSubmenuItsItemTakesTheHighlightAgain) {
  MenuOwner owner;
  MenuChain chain;
  HWND rootWindow = nullptr;
  HWND subWindow = nullptr;
  TimerScript script({
      [&] {
        rootWindow = ShownRootMenu();
        if (rootWindow == nullptr) return false;
        ClickItem(rootWindow, ItemsOf(rootWindow)[0]);
        return true;
      },
      [&] {
        subWindow = ShownSubmenu(rootWindow);
        if (subWindow == nullptr) return false;
        // Passing over the other item takes the highlight from the opener;
        // by the time that item's timer fires the cursor is on the submenu.
        HoverItem(rootWindow, ItemsOf(rootWindow)[1]);
        const RECT sub = WindowRectOf(subWindow);
        SetCursorPos(sub.left + 30, sub.top + 19);
        return true;
      },
      [&] {
        if (HostOfWindow(rootWindow)->focus == nullptr) return false;
        const UIElement* opener = ItemsOf(rootWindow)[0];
        EXPECT_EQ(HostOfWindow(rootWindow)->focus, opener);
        EXPECT_EQ(static_cast<const MenuItemElement*>(opener)->state, MENU_ITEM_HIGHLIGHTED);
        EXPECT_TRUE(IsWindowVisible(subWindow)) << "the submenu stays open";
        PostKey(rootWindow, VK_ESCAPE);
        return true;
      },
  });
  chain.root.OpenAt(owner.get(), 100, 120);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(MenuWindows().empty());
}

TEST(PopupMenu, ActivatingAWindowOutsideTheChainClosesTheWholeChain) {
  MenuOwner owner;
  MenuChain chain;
  HostTestWindow outside(WS_POPUP | WS_VISIBLE, 0, 600, 400, 100, 100);
  HWND rootWindow = nullptr;
  TimerScript script({
      [&] {
        rootWindow = ShownRootMenu();
        if (rootWindow == nullptr) return false;
        ClickItem(rootWindow, ItemsOf(rootWindow)[0]);
        return true;
      },
      [&] {
        const HWND sub = ShownSubmenu(rootWindow);
        if (sub == nullptr || GetForegroundWindow() != sub) return false;
        SetForegroundWindow(outside.get());
        return true;
      },
  });
  chain.root.OpenAt(owner.get(), 100, 120);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(MenuWindows().empty());
  EXPECT_TRUE(owner.commands.empty());
}

TEST(PopupMenu, AClickedSubmenuItemOpensItsSubmenuWhoseItemsCommandGoesToTheRootsOwner) {
  MenuOwner owner;
  MenuChain chain;
  HWND rootWindow = nullptr;
  TimerScript script({
      [&] {
        rootWindow = ShownRootMenu();
        if (rootWindow == nullptr) return false;
        ClickItem(rootWindow, ItemsOf(rootWindow)[0]);
        return true;
      },
      [&] {
        const HWND sub = ShownSubmenu(rootWindow);
        if (sub == nullptr) return false;
        ClickItem(sub, ItemsOf(sub)[1]);
        return true;
      },
  });
  chain.root.OpenAt(owner.get(), 100, 120);
  EXPECT_TRUE(script.Finished());
  ASSERT_EQ(owner.commands.size(), 1u);
  EXPECT_EQ(owner.commands[0].id, 202u);
  EXPECT_EQ(owner.commands[0].menusAlive, 2u) << "the whole chain still exists";
  EXPECT_TRUE(MenuWindows().empty()) << "and is destroyed afterwards";
}

TEST(PopupMenu, AtTheRightEdgeTheSubmenuOpensOnTheLeft) {
  MenuOwner owner;
  MenuChain chain;
  const WorkArea area = TheWorkArea();
  HWND rootWindow = nullptr;
  TimerScript script({
      [&] {
        rootWindow = ShownRootMenu();
        if (rootWindow == nullptr) return false;
        ClickItem(rootWindow, ItemsOf(rootWindow)[0]);
        return true;
      },
      [&] {
        const HWND sub = ShownSubmenu(rootWindow);
        if (sub == nullptr) return false;
        const RECT parent = WindowRectOf(rootWindow);
        const RECT rect = WindowRectOf(sub);
        EXPECT_EQ(rect.left, parent.left - (rect.right - rect.left) + 10);
        EXPECT_EQ(HostOfWindow(sub)->closeAnimation, ANIM_WIPE_FROM_LEFT);
        PostKey(sub, VK_ESCAPE);
        return true;
      },
      [&] {
        if (MenuWindows().size() != 1) return false;
        PostKey(rootWindow, VK_ESCAPE);
        return true;
      },
  });
  chain.root.OpenAt(owner.get(), area.left + area.width - 60, 120);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(MenuWindows().empty());
}

TEST(PopupMenu, EscClosesTheMenuWithTheKeyboardAndTheMenusItOwns) {
  MenuOwner owner;
  MenuChain chain;
  HWND rootWindow = nullptr;
  TimerScript script({
      [&] {
        rootWindow = ShownRootMenu();
        if (rootWindow == nullptr) return false;
        ClickItem(rootWindow, ItemsOf(rootWindow)[0]);
        return true;
      },
      [&] {
        if (MenuWindows().size() != 2) return false;
        PostKey(rootWindow, VK_ESCAPE);
        return true;
      },
  });
  chain.root.OpenAt(owner.get(), 100, 120);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(MenuWindows().empty()) << "closing the root destroys the submenu it owns";
}

TEST(PopupMenu, AQuitDuringAMenuChainEndsEveryLevelAndReachesTheLoopOutside) {
  MenuOwner owner;
  MenuChain chain;
  HWND rootWindow = nullptr;
  TimerScript script({
      [&] {
        rootWindow = ShownRootMenu();
        if (rootWindow == nullptr) return false;
        ClickItem(rootWindow, ItemsOf(rootWindow)[0]);
        return true;
      },
      [&] {
        if (MenuWindows().size() != 2) return false;
        PostQuitMessage(9);
        return true;
      },
  });
  chain.root.OpenAt(owner.get(), 100, 120);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(MenuWindows().empty());
  EXPECT_TRUE(owner.commands.empty());
  MSG quit;
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 9u);
}

TEST(PopupMenu, ASubmenuWithoutAnOpeningItemMakesNoWindow) {
  std::vector<MenuItemRecord> items(2);
  HostTestWindow plain(WS_POPUP, 0, 0, 0, 100, 100);
  RunPopupMenu(plain.get(), 0, 0, 0, items, false);
  EXPECT_TRUE(MenuWindows().empty()) << "a parent without a host";
  ElementTestHost hosted;
  hosted.host().focus = nullptr;
  RunPopupMenu(hosted.window(), 0, 0, 0, items, false);
  EXPECT_TRUE(MenuWindows().empty()) << "a parent whose host has no focus item";
}

}  // namespace
