// Popup menus end to end, driven by a timer script from inside their
// loops: the menu window and its items, placement, what clicks and access
// keys do (WM_COMMAND while the chain still exists, routines, separators,
// disabled items), submenus opened and closed by the hover timers, Esc,
// a second menu opened over the first, and a quit during a menu. Where the
// case is about how a person moves among the menus, the mouse and keys are
// real input (real_input.h).
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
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
#include "tests/skin/support/real_input.h"
#include "tests/skin/support/timer_script.h"

namespace {

// Every window with the menu windows' title counts; the epilogue and many steps count them.
std::vector<HWND> MenuWindows() { return TimerScript::WindowsTitled("Ex_DirectUI_Menu"); }

// Walks the menu host's top-level elements in sibling order and keeps the menu items, so index 0
// is the first item added; a window without a host gives an empty list.
std::vector<UIElement*> ItemsOf(HWND menu) {
  std::vector<UIElement*> items;
  const UIHost* host = HostOfWindow(menu);
  for (UIElement* e = host != nullptr ? host->FirstTopLevel() : nullptr; e != nullptr; e = e->nextSibling) {
    if (e->type == ELEM_MENU_ITEM) items.push_back(e);
  }
  return items;
}

// The one menu window open, once it is shown; null before.
HWND ShownRootMenu() {
  const auto menus = MenuWindows();
  // Null while the menu window is hidden or while more than one menu window exists.
  return menus.size() == 1 && IsWindowVisible(menus[0]) ? menus[0] : nullptr;
}

// The submenu open beside root, once it is shown; null before.
HWND ShownSubmenu(HWND root) {
  const auto menus = MenuWindows();
  if (menus.size() != 2) return nullptr;
  // With two menu windows, the submenu is whichever one is not root.
  const HWND sub = menus[0] == root ? menus[1] : menus[0];
  return IsWindowVisible(sub) ? sub : nullptr;
}

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// Item rects are relative to the menu window, so this point is in window coordinates, truncated to
// whole pixels.
POINT ItemCentre(const UIElement* item) {
  return POINT{static_cast<int>(item->rect.x + item->rect.width / 2),
               static_cast<int>(item->rect.y + item->rect.height / 2)};
}

// Puts the cursor on the item and tells its menu the mouse moved there.
void HoverItem(HWND menu, const UIElement* item) {
  const POINT p = ItemCentre(item);
  const RECT rect = WindowRectOf(menu);
  // The real cursor goes to the same point on the screen, found by adding the window rect's
  // corner.
  SetCursorPos(rect.left + p.x, rect.top + p.y);
  PostMessageA(menu, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
}

void ClickItem(HWND menu, const UIElement* item) {
  const POINT p = ItemCentre(item);
  const RECT rect = WindowRectOf(menu);
  SetCursorPos(rect.left + p.x, rect.top + p.y);
  // The move is posted ahead of the press and release so the menu sees the cursor on the item
  // before the click; all three wait in the queue until the menu's loop reads them.
  PostMessageA(menu, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  PostMessageA(menu, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageA(menu, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

// lParam 1 is a repeat count of one.
void PostKey(HWND window, WPARAM key) { PostMessageA(window, WM_KEYDOWN, key, 1); }

// The centre of an item on the screen.
POINT ScreenCentre(HWND menu, const UIElement* item) {
  const POINT p = ItemCentre(item);
  const RECT rect = WindowRectOf(menu);
  return POINT{rect.left + p.x, rect.top + p.y};
}

// A normal item whose click sends id in WM_COMMAND.
MenuItemRecord Command(std::uint32_t id) {
  MenuItemRecord record;
  record.value = MenuCommand{id};
  return record;
}

// An item that opens menu as its submenu.
MenuItemRecord Opens(PopupMenu& menu) {
  MenuItemRecord record;
  record.itemKind = ITEM_SUBMENU;
  record.value = Submenu{&menu};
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
  // menusAlive is the number of menu windows at the moment the command arrives, which tells
  // whether the chain still existed when it was sent.
  struct Command {
    WPARAM id;
    LPARAM event;
    std::size_t menusAlive;
  };
  HWND get() const { return window_.get(); }
  // commands is declared above window_, so it is built before the window whose handler writes to
  // it and destroyed after it.
  std::vector<Command> commands;

 private:
  // The handler claims only WM_COMMAND, answering 0, and returns false for every other message.
  HostTestWindow window_{WS_POPUP, 0, 0, 0, 100, 100, [this](HWND, UINT message, WPARAM w, LPARAM l, LRESULT& r) {
                           if (message != WM_COMMAND) return false;
                           commands.push_back({w, l, MenuWindows().size()});
                           r = 0;
                           return true;
                         }};
};

int ScreenTextWidth(const std::string& text) {
  // Measures with the screen DC's current font, the width the first case expects the menu to
  // measure its texts at; the DC is released before returning.
  HDC screen = GetDC(nullptr);
  SIZE size{};
  GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &size);
  ReleaseDC(nullptr, screen);
  return size.cx;
}

// Where most cases open their menu.
constexpr POINT kMenuPoint{100, 120};

// One step of a script, given the root menu window; false to be called
// again at the next tick.
using MenuStep = std::function<bool(HWND root)>;

// What every scripted case shares: a fresh owner, the menu opened for it
// with the steps run from inside the menu's loop, the first step once the
// root menu window is shown; when the menu has returned, the script must
// have run to its end and no menu window be left.
class ScriptedMenu {
 public:
  // At `at`, or at the cursor when none is given. True when the script ran
  // to its end.
  bool Open(PopupMenu& menu, std::optional<POINT> at, const std::vector<MenuStep>& steps) {
    // One timer step per script step; each closure holds steps by reference, which stays valid
    // because the timer lives only inside Open.
    std::vector<TimerScript::Step> script;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      script.push_back([this, &steps, i] {
        // Only the first step looks the root up, and returning false until it is shown makes the
        // script wait; later steps reuse the root it found.
        if (i == 0) root = ShownRootMenu();  // the first step waits for it
        return root != nullptr && steps[i](root);
      });
    }
    // The timer is made before OpenAt because OpenAt runs the menu's loop and returns only once
    // the menu has closed; the steps fire from inside that loop.
    TimerScript timer(std::move(script));
    if (at) {
      menu.OpenAt(owner.get(), at->x, at->y);
    } else {
      menu.OpenAt(owner.get());
    }
    // By the time OpenAt returns the script must be finished and every menu window gone.
    EXPECT_TRUE(timer.Finished());
    EXPECT_TRUE(MenuWindows().empty());
    return timer.Finished();
  }

  // root stays set after Open returns, so a case can check that its window was destroyed.
  MenuOwner owner;
  HWND root = nullptr;  // the root menu window the steps were given
};

// The first step of the cases with a submenu: a click on its opening item.
bool ClickTheOpener(HWND root) {
  // In MenuChain the first item is the one that opens the submenu.
  ClickItem(root, ItemsOf(root)[0]);
  return true;
}

TEST(PopupMenu, TheEditMenuWindowWithItsItems) {
  PopupMenu menu = EditContextMenu;
  // The width expected below is the widest text as the screen measures it, plus 50.
  int widest = 0;
  for (const MenuItemRecord& item : menu.Items()) widest = std::max(widest, ScreenTextWidth(item.text));

  ScriptedMenu run;
  run.Open(menu, kMenuPoint, {[&](HWND seen) {
             const RECT rect = WindowRectOf(seen);
             EXPECT_EQ(rect.left, 100);
             EXPECT_EQ(rect.top, 120);
             // Opened at a point with room, the window sits exactly at kMenuPoint and has the size
             // MenuSizeFor gives: widest + 50 by 107.
             EXPECT_EQ(rect.right - rect.left, widest + 50);
             EXPECT_EQ(rect.bottom - rect.top, 107);
             EXPECT_EQ(GetWindow(seen, GW_OWNER), run.owner.get());
             EXPECT_TRUE(GetWindowLongA(seen, GWL_EXSTYLE) & WS_EX_TOPMOST);
             EXPECT_TRUE(GetWindowLongA(seen, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
             EXPECT_FALSE(GetWindowLongA(seen, GWL_STYLE) & WS_SYSMENU);
             EXPECT_EQ(WindowProperty(seen, kWindowFlagsProperty), static_cast<std::uintptr_t>(WNDFLAG_MENU));
             // kMenuRootProperty holds the chain's root, so a root menu names itself.
             EXPECT_EQ(WindowPropertyWindow(seen, kMenuRootProperty), seen) << "a root holds itself";
             EXPECT_EQ(WindowProperty(seen, kMenuEventProperty), 0u) << "no element of the owner under the cursor";
             const UIHost* host = HostOfWindow(seen);
             EXPECT_EQ(host->skin().alpha(), 240);
             EXPECT_EQ(host->skin().borderStyle(), BORDER_PLAIN);
             EXPECT_EQ(host->skin().frameFlags(), 0u);
             EXPECT_EQ(host->skin().closeAnimation(), ANIM_NONE);

             const auto items = ItemsOf(seen);
             const float w = static_cast<float>(rect.right - rect.left);
             // The item rects follow the measured width: normal items are w - 16 wide and the
             // separator w - 40, at the y values 8, 30, 52, 74 and 77 of the layout test.
             const std::vector<RectF> expected{{8, 8, w - 16, 22},
                                               {8, 30, w - 16, 22},
                                               {8, 52, w - 16, 22},
                                               {33, 74, w - 40, 3},
                                               {8, 77, w - 16, 22}};
             EXPECT_EQ(items.size(), expected.size());
             for (std::size_t i = 0; i < items.size() && i < expected.size(); ++i)
               EXPECT_EQ(items[i]->rect, expected[i]) << i;
             // Esc ends the menu; the lines after Open check that its window is destroyed and no
             // command was sent.
             PostKey(seen, VK_ESCAPE);
             return true;
           }});
  EXPECT_FALSE(IsWindow(run.root));
  EXPECT_TRUE(run.owner.commands.empty()) << "Esc sends no command";
}

TEST(PopupMenu, AnItemsAccessKeyOrAClickSendsItsCommandWhileTheChainExists) {
  struct Case {
    const char* name;
    std::function<void(HWND)> press;
    WPARAM command;
  };
  // 'C' is the copy item's access key and sends 67; item 2 is paste, 86; item 0 is cut, 88.
  const Case cases[] = {
      {"access key without Alt", [](HWND menu) { PostKey(menu, 'C'); }, 67},
      {"mouse click", [](HWND menu) { ClickItem(menu, ItemsOf(menu).at(2)); }, 86},
      {"a click on the first item", [](HWND menu) { ClickItem(menu, ItemsOf(menu).at(0)); }, 88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupMenu menu = EditContextMenu;
    ScriptedMenu run;
    run.Open(menu, kMenuPoint, {[&](HWND root) {
               c.press(root);
               return true;
             }});
    // Exactly one command, with lParam 0, arrives while the one menu window still exists.
    ASSERT_EQ(run.owner.commands.size(), 1u);
    EXPECT_EQ(run.owner.commands[0].id, c.command);
    EXPECT_EQ(run.owner.commands[0].event, 0);
    EXPECT_EQ(run.owner.commands[0].menusAlive, 1u) << "sent before the chain is destroyed";
  }
}

TEST(PopupMenu, RoutinesAreCalledWhileSeparatorsAndDisabledItemsDoNothing) {
  int calls = 0;
  PopupMenu menu;
  MenuItemRecord routine;
  routine.value = MenuRoutine([&calls] { ++calls; });
  menu.AddItem("刷新(&R)", routine);
  MenuItemRecord separator;
  separator.itemKind = ITEM_SEPARATOR;
  menu.AddItem("", separator);
  // The disabled item still holds command 7, so only its state can keep it from sending.
  MenuItemRecord disabled = Command(7);
  disabled.itemState = ITEM_DISABLED;
  menu.AddItem("禁用(&D)", disabled);

  ScriptedMenu run;
  run.Open(menu, kMenuPoint,
           {
               [&](HWND seen) {
                 const auto items = ItemsOf(seen);
                 EXPECT_EQ(items[2]->disabled, 1);
                 EXPECT_EQ(items[2]->maxAlpha, 242) << "drawn dimmed";
                 // The separator is clicked, then the disabled item, then the disabled item's
                 // access key D is posted; none of these may close the menu, send a command or
                 // call the routine.
                 ClickItem(seen, items[1]);
                 ClickItem(seen, items[2]);
                 PostKey(seen, 'D');
                 return true;
               },
               [&](HWND seen) {
                 // A tick later the menu is still open with nothing sent or called; the routine
                 // item's click then closes it.
                 EXPECT_TRUE(IsWindowVisible(seen)) << "still open";
                 EXPECT_TRUE(run.owner.commands.empty());
                 EXPECT_EQ(calls, 0);
                 ClickItem(seen, ItemsOf(seen)[0]);
                 return true;
               },
           });
  // The routine ran once and no WM_COMMAND was sent.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(run.owner.commands.empty());
  EXPECT_FALSE(IsWindow(run.root));
}

// A menu of plain items that fits the work area but neither below nor
// above its middle: 16 + 22 pixels per item high.
PopupMenu TallMenu(const WorkArea& area) {
  PopupMenu menu;
  // With a 740-high work area: (740 - 16) / 22 - 1 = 31 items, 16 + 22 × 31 = 698 high, which fits
  // but is more than 380, so it fits on neither side of the middle.
  const int count = (area.height - 16) / 22 - 1;
  for (int i = 1; i <= count; ++i) menu.AddItem("项目 " + std::to_string(i), Command(600 + i));
  EXPECT_GT(16 + 22 * count, area.height / 2 + 10);
  return menu;
}

TEST(PopupMenu, AtTheCursorItStaysInsideTheWorkArea) {
  const WorkArea area = TheWorkArea();
  PopupMenu tall = TallMenu(area);
  // Fits the work area, but neither right nor left of its middle.
  PopupMenu wide = EditContextMenu;
  // Three quarters of the work area's width, e.g. 768 of 1024, is wider than either half, so the
  // menu fits on neither side of the middle.
  wide.SetFixedWidth(area.width * 3 / 4);
  struct Case {
    const char* name;
    const PopupMenu* menu;
    POINT cursor;
  };
  const Case cases[] = {
      {"room to the right and below", &EditContextMenu, POINT{area.left + 40, area.top + 40}},
      {"near the bottom-right corner", &EditContextMenu,
       POINT{area.left + area.width - 20, area.top + area.height - 20}},
      {"a tall menu moved up stops at the top", &tall, POINT{area.left + 40, area.top + area.height / 2}},
      {"a wide menu moved left stops at the left", &wide, POINT{area.left + area.width / 2, area.top + 40}},
  };
  const auto recordAndClose = [](RECT& rect) {
    return [&rect](HWND menu) {
      rect = WindowRectOf(menu);
      PostKey(menu, VK_ESCAPE);
      return true;
    };
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupMenu menu = *c.menu;
    // The cursor must really be where the case puts it, because this menu opens at the cursor.
    ASSERT_TRUE(SetCursorPos(c.cursor.x, c.cursor.y));
    POINT cursor{};
    GetCursorPos(&cursor);
    ASSERT_EQ(cursor.x, c.cursor.x);
    RECT rect{};
    ScriptedMenu run;
    ASSERT_TRUE(run.Open(menu, std::nullopt, {recordAndClose(rect)}));
    // The expected place is recomputed from the window's real size with the work area as limits,
    // so the window and RootMenuAtCursor must agree.
    const MenuSize size{rect.right - rect.left, rect.bottom - rect.top};
    const MenuPlace place = RootMenuAtCursor(cursor.x, cursor.y, size,
                                             MenuLimitsOf(area.left, area.top, area.width, area.height));
    EXPECT_EQ(rect.left, place.x);
    EXPECT_EQ(rect.top, place.y);
    EXPECT_GE(rect.left, area.left);
    EXPECT_GE(rect.top, area.top);
    // The right edge may pass the work area by 5, since a menu whose right edge less 5 fits is
    // kept, and the bottom by 5, since a menu moved up ends 5 below the cursor.
    EXPECT_LE(rect.right - 5, area.left + area.width);
    EXPECT_LE(rect.bottom, area.top + area.height + 5);
  }

  // A point given is kept, even off the work area.
  PopupMenu menu = EditContextMenu;
  // 10 pixels in from the work area's bottom-right corner, so the menu overhangs it, yet it is not
  // moved.
  const POINT given{area.left + area.width - 10, area.top + area.height - 10};
  RECT rect{};
  ScriptedMenu run;
  run.Open(menu, given, {recordAndClose(rect)});
  EXPECT_EQ(rect.left, given.x);
  EXPECT_EQ(rect.top, given.y);
}

// A root menu with a submenu item first.
struct MenuChain {
  MenuChain() {
    submenu.AddItem("子一", Command(201));
    submenu.AddItem("子二", Command(202));
    root.AddItem("更多(&M)", Opens(submenu));
    root.AddItem("其他(&O)", Command(101));
  }
  // submenu is declared before root, so it is destroyed after the root item that points at it.
  PopupMenu submenu;
  PopupMenu root;
};

TEST(PopupMenu, HoverOpensTheSubmenuBesideItsItemAndHoveringAnotherItemClosesIt) {
  MenuChain chain;
  HWND subWindow = nullptr;
  ScriptedMenu run;
  run.Open(chain.root, kMenuPoint,
           {
               [&](HWND rootWindow) {
                 // Only a hover; the submenu is to open on the item's hover timer, not on a click.
                 HoverItem(rootWindow, ItemsOf(rootWindow)[0]);
                 return true;
               },
               [&](HWND rootWindow) {  // 500 ms later the submenu is open
                 // Returning false until the submenu is shown makes this step wait for the hover
                 // timer.
                 subWindow = ShownSubmenu(rootWindow);
                 if (subWindow == nullptr) return false;
                 const UIElement* opener = ItemsOf(rootWindow)[0];
                 const RECT parent = WindowRectOf(rootWindow);
                 const RECT sub = WindowRectOf(subWindow);
                 // The submenu overlaps its parent by 10 and starts 7 above the opener, whose y is
                 // 8, so at parent.top + 1.
                 EXPECT_EQ(sub.left, parent.right - 10);
                 EXPECT_EQ(sub.top, parent.top + 8 - 7);
                 EXPECT_EQ(GetWindow(subWindow, GW_OWNER), rootWindow);
                 EXPECT_EQ(WindowPropertyWindow(subWindow, kMenuRootProperty), rootWindow);
                 EXPECT_EQ(WindowPropertyWindow(rootWindow, kMenuSubProperty), subWindow);
                 // kMenuActProperty holds the id of the item whose submenu is open.
                 EXPECT_EQ(WindowProperty(rootWindow, kMenuActProperty), opener->Id());
                 EXPECT_EQ(HostOfWindow(rootWindow)->FocusedElement(), opener) << "the opener keeps its highlight";
                 EXPECT_EQ(static_cast<const MenuItemElement*>(opener)->state, MENU_ITEM_HIGHLIGHTED);
                 EXPECT_EQ(HostOfWindow(subWindow)->skin().closeAnimation(), ANIM_WIPE_FROM_RIGHT);
                 // Hovering the other item starts the timer that closes the submenu.
                 HoverItem(rootWindow, ItemsOf(rootWindow)[1]);
                 return true;
               },
               [&](HWND rootWindow) {  // 500 ms on the other item close the submenu
                 // Waits until the submenu window is destroyed.
                 if (IsWindow(subWindow)) return false;
                 EXPECT_TRUE(IsWindowVisible(rootWindow));
                 EXPECT_EQ(WindowPropertyWindow(rootWindow, kMenuSubProperty), nullptr)
                     << "the closed submenu's handle is not left on its parent";
                 EXPECT_EQ(HostOfWindow(rootWindow)->FocusedElement(), nullptr);
                 EXPECT_EQ(static_cast<const MenuItemElement*>(ItemsOf(rootWindow)[0])->state, MENU_ITEM_PLAIN);
                 PostKey(rootWindow, VK_ESCAPE);
                 return true;
               },
           });
  EXPECT_TRUE(run.owner.commands.empty());
}

TEST(PopupMenu, WithTheCursorBackOverTheOpenSubmenuItsItemTakesTheHighlightAgain) {
  MenuChain chain;
  HWND subWindow = nullptr;
  ScriptedMenu run;
  run.Open(chain.root, kMenuPoint,
           {
               ClickTheOpener,
               [&](HWND rootWindow) {
                 subWindow = ShownSubmenu(rootWindow);
                 if (subWindow == nullptr) return false;
                 // Passing over the other item takes the highlight from the
                 // opener; by the time that item's timer fires the cursor is
                 // on the submenu.
                 HoverItem(rootWindow, ItemsOf(rootWindow)[1]);
                 const RECT sub = WindowRectOf(subWindow);
                 // The point 30 right and 19 down lies inside the submenu's first item, which
                 // starts at 8, 8 and is 22 high.
                 SetCursorPos(sub.left + 30, sub.top + 19);
                 return true;
               },
               [&](HWND rootWindow) {
                 // Waits until the root's focus, lost to the other item, comes back to the opener.
                 if (HostOfWindow(rootWindow)->FocusedElement() == nullptr) return false;
                 const UIElement* opener = ItemsOf(rootWindow)[0];
                 EXPECT_EQ(HostOfWindow(rootWindow)->FocusedElement(), opener);
                 EXPECT_EQ(static_cast<const MenuItemElement*>(opener)->state, MENU_ITEM_HIGHLIGHTED);
                 EXPECT_TRUE(IsWindowVisible(subWindow)) << "the submenu stays open";
                 PostKey(rootWindow, VK_ESCAPE);
                 return true;
               },
           });
}

TEST(PopupMenu, ActivatingAWindowOutsideTheChainClosesTheWholeChain) {
  MenuChain chain;
  // A visible window outside the chain, away from kMenuPoint.
  HostTestWindow outside(WS_POPUP | WS_VISIBLE, 0, 600, 400, 100, 100);
  ScriptedMenu run;
  run.Open(chain.root, kMenuPoint,
           {
               ClickTheOpener,
               [&](HWND rootWindow) {
                 const HWND sub = ShownSubmenu(rootWindow);
                 // Waits until the submenu is shown and has the foreground, so the call below
                 // really moves the foreground out of the chain.
                 if (sub == nullptr || GetForegroundWindow() != sub) return false;
                 SetForegroundWindow(outside.get());
                 return true;
               },
           });
  // The epilogue checks that no menu window is left, so the whole chain closed, and none of them
  // sent a command.
  EXPECT_TRUE(run.owner.commands.empty());
}

TEST(PopupMenu, AClickedSubmenuItemOpensItsSubmenuWhoseItemsCommandGoesToTheRootsOwner) {
  MenuChain chain;
  ScriptedMenu run;
  run.Open(chain.root, kMenuPoint,
           {
               ClickTheOpener,
               [&](HWND rootWindow) {
                 const HWND sub = ShownSubmenu(rootWindow);
                 if (sub == nullptr) return false;
                 // The submenu's item 1 holds command 202.
                 ClickItem(sub, ItemsOf(sub)[1]);
                 return true;
               },
           });
  ASSERT_EQ(run.owner.commands.size(), 1u);
  EXPECT_EQ(run.owner.commands[0].id, 202u);
  EXPECT_EQ(run.owner.commands[0].menusAlive, 2u) << "the whole chain still exists";
}

TEST(PopupMenu, AtTheRightEdgeTheSubmenuOpensOnTheLeft) {
  MenuChain chain;
  const WorkArea area = TheWorkArea();
  ScriptedMenu run;
  // Opened 60 from the work area's right edge, so the submenu has no room on the root's right.
  run.Open(chain.root, POINT{area.left + area.width - 60, 120},
           {
               ClickTheOpener,
               [&](HWND rootWindow) {
                 const HWND sub = ShownSubmenu(rootWindow);
                 if (sub == nullptr) return false;
                 const RECT parent = WindowRectOf(rootWindow);
                 const RECT rect = WindowRectOf(sub);
                 // Flipped, the submenu's right edge overlaps the parent's left edge by 10.
                 EXPECT_EQ(rect.left, parent.left - (rect.right - rect.left) + 10);
                 EXPECT_EQ(HostOfWindow(sub)->skin().closeAnimation(), ANIM_WIPE_FROM_LEFT);
                 // Esc sent to the submenu closes only it; the next step waits for the root to be
                 // the last menu window.
                 PostKey(sub, VK_ESCAPE);
                 return true;
               },
               [&](HWND rootWindow) {
                 if (MenuWindows().size() != 1) return false;
                 PostKey(rootWindow, VK_ESCAPE);
                 return true;
               },
           });
}

TEST(PopupMenu, ATallSubmenuMovedUpStopsAtTheTopOfTheWorkArea) {
  const WorkArea area = TheWorkArea();
  PopupMenu tall = TallMenu(area);
  PopupMenu root;
  root.AddItem("更多(&M)", Opens(tall));
  ScriptedMenu run;
  // Opened halfway down, so the tall submenu fits neither below nor above its opener and is moved
  // up.
  run.Open(root, POINT{area.left + 100, area.top + area.height / 2},
           {
               [](HWND rootWindow) {
                 // A real click, through ClickAt, opens the submenu.
                 EXPECT_TRUE(ClickAt(ScreenCentre(rootWindow, ItemsOf(rootWindow)[0])));
                 return true;
               },
               [&](HWND rootWindow) {
                 const HWND sub = ShownSubmenu(rootWindow);
                 if (sub == nullptr) return false;
                 const RECT rect = WindowRectOf(sub);
                 EXPECT_EQ(rect.top, area.top) << "moved up as far as the top, no further";
                 EXPECT_LE(rect.bottom, area.top + area.height);
                 // The submenu still opens right of its parent, overlapping it by 10.
                 EXPECT_EQ(rect.left, WindowRectOf(rootWindow).right - 10);
                 PostKey(rootWindow, VK_ESCAPE);
                 return true;
               },
           });
}

// A root menu whose first two items open submenus of their own.
struct TwoSubmenus {
  TwoSubmenus() {
    first.AddItem("甲一", Command(301));
    second.AddItem("乙一", Command(401));
    second.AddItem("乙二", Command(402));
    root.AddItem("甲(&A)", Opens(first));
    root.AddItem("乙(&B)", Opens(second));
    root.AddItem("其他(&O)", Command(101));
  }
  PopupMenu first;
  PopupMenu second;
  PopupMenu root;
};

TEST(PopupMenu, WithOneSubmenuOpenAnotherSubmenuItemOpensItsOwn) {
  struct Case {
    const char* name;
    std::function<bool(POINT)> act;  // on the second submenu item
  };
  const Case cases[] = {
      {"resting on it", MoveMouseTo},
      {"clicking it", ClickAt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Away from where the menu opens: the menu knows nothing of the mouse
    // until it moves.
    ASSERT_TRUE(MoveMouseTo(POINT{kMenuPoint.x + 400, kMenuPoint.y + 300}));
    TwoSubmenus menus;
    HWND firstSub = nullptr;
    ScriptedMenu run;
    run.Open(menus.root, kMenuPoint,
             {
                 [&](HWND root) {
                   // Resting the real mouse on the first item opens its submenu by hover.
                   EXPECT_TRUE(MoveMouseTo(ScreenCentre(root, ItemsOf(root)[0])));
                   return true;
                 },
                 [&](HWND root) {
                   firstSub = ShownSubmenu(root);
                   if (firstSub == nullptr) return false;
                   EXPECT_EQ(ItemsOf(firstSub).size(), 1u);
                   // The second item is rested on or clicked while the first submenu is open.
                   EXPECT_TRUE(c.act(ScreenCentre(root, ItemsOf(root)[1])));
                   return true;
                 },
                 [&](HWND root) {
                   const HWND sub = ShownSubmenu(root);
                   // Waits for a shown submenu other than the first one.
                   if (sub == nullptr || sub == firstSub) return false;
                   EXPECT_FALSE(IsWindow(firstSub)) << "the first submenu closed";
                   EXPECT_EQ(ItemsOf(sub).size(), 2u) << "the second item's own submenu";
                   const UIElement* opener = ItemsOf(root)[1];
                   EXPECT_EQ(WindowProperty(root, kMenuActProperty), opener->Id());
                   EXPECT_EQ(HostOfWindow(root)->FocusedElement(), opener);
                   // The new submenu starts 7 above its opener, whose y in the root is 30.
                   EXPECT_EQ(WindowRectOf(sub).top, WindowRectOf(root).top + static_cast<int>(opener->rect.y) - 7);
                   EXPECT_TRUE(PressKey(VK_ESCAPE));  // the submenu has the keyboard
                   return true;
                 },
                 [](HWND) {
                   if (MenuWindows().size() != 1) return false;
                   EXPECT_TRUE(PressKey(VK_ESCAPE));  // the root has it back
                   return true;
                 },
             });
    EXPECT_TRUE(run.owner.commands.empty());
  }
}

TEST(PopupMenu, ASecondMenuOpenedOverTheFirstClosesTheFirstChain) {
  constexpr int kHotkeyId = 0x5A17;
  constexpr WORD kHotkey = VK_F16;
  struct Case {
    const char* name;
    bool byHotkey;  // else by a timer
  };
  const Case cases[] = {
      {"from a timer", false},
      {"from a hot key", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupMenu second;
    second.AddItem("第二(&S)", Command(501));
    MenuOwner secondOwner;
    // The program's window whose timer or hot key opens the second menu.
    HostTestWindow program(WS_POPUP, 0, 0, 0, 50, 50, [&](HWND w, UINT message, WPARAM wParam, LPARAM, LRESULT& r) {
      // Timer 1 or the registered hot key opens the second menu from inside this window's handler,
      // with its own owner, 300 pixels right of the first menu.
      const bool opens = (message == WM_TIMER && wParam == 1) || (message == WM_HOTKEY && wParam == kHotkeyId);
      if (!opens) return false;
      // Killed first so a later tick cannot open the second menu again.
      KillTimer(w, 1);
      second.OpenAt(secondOwner.get(), kMenuPoint.x + 300, kMenuPoint.y);
      r = 0;
      return true;
    });
    if (c.byHotkey) {
      // Registered with no modifiers, so the key alone, as PressKey sends it, fires WM_HOTKEY.
      ASSERT_TRUE(RegisterHotKey(program.get(), kHotkeyId, 0, kHotkey));
    }

    HWND firstRoot = nullptr;
    PopupMenu first = EditContextMenu;
    ScriptedMenu run;
    run.Open(first, kMenuPoint,
             {
                 [&](HWND root) {
                   firstRoot = root;
                   if (c.byHotkey) {
                     // The hot key is real input, pressed while the first menu has the keyboard.
                     EXPECT_TRUE(PressKey(kHotkey));
                   } else {
                     // A 10 ms timer on the program window.
                     SetTimer(program.get(), 1, 10, nullptr);
                   }
                   return true;
                 },
                 [&](HWND) {  // the second menu shown, with the keyboard
                   for (const HWND shown : MenuWindows()) {
                     // Waits for a visible menu window other than the first root that also has the
                     // foreground.
                     if (shown != firstRoot && IsWindowVisible(shown) && GetForegroundWindow() == shown) return true;
                   }
                   return false;
                 },
                 [&](HWND) {
                   if (IsWindow(firstRoot)) return false;  // the first chain closes
                   EXPECT_TRUE(PressKey(VK_ESCAPE));         // and the second menu then
                   return true;
                 },
             });
    // Unregistered so the next case can register the same id and key again.
    if (c.byHotkey) UnregisterHotKey(program.get(), kHotkeyId);
    // Both menus were closed by Esc, so neither owner received a command.
    EXPECT_TRUE(run.owner.commands.empty());
    EXPECT_TRUE(secondOwner.commands.empty());
  }
}

TEST(PopupMenu, EscClosesTheMenuWithTheKeyboardAndTheMenusItOwns) {
  MenuChain chain;
  ScriptedMenu run;
  // The epilogue's check that no menu window is left is this case's point:
  // closing the root destroys the submenu it owns.
  run.Open(chain.root, kMenuPoint,
           {
               ClickTheOpener,
               [&](HWND rootWindow) {
                 // Waits until the root and its submenu both exist.
                 if (MenuWindows().size() != 2) return false;
                 PostKey(rootWindow, VK_ESCAPE);
                 return true;
               },
           });
}

TEST(PopupMenu, AQuitDuringAMenuChainEndsEveryLevelAndReachesTheLoopOutside) {
  MenuChain chain;
  ScriptedMenu run;
  run.Open(chain.root, kMenuPoint,
           {
               ClickTheOpener,
               [&](HWND) {
                 if (MenuWindows().size() != 2) return false;
                 // Exit code 9 is posted while both levels are open.
                 PostQuitMessage(9);
                 return true;
               },
           });
  EXPECT_TRUE(run.owner.commands.empty());
  MSG quit;
  // The WM_QUIT is still in the queue after every menu has returned, with its exit code, so the
  // loop outside the menus can end on it.
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 9u);
}

TEST(PopupMenu, ASubmenuWithoutAnOpeningItemMakesNoWindow) {
  // Two default records: normal items with empty texts and empty routines.
  std::vector<MenuItemRecord> items(2);
  HostTestWindow plain(WS_POPUP, 0, 0, 0, 100, 100);
  // A parent window without a UI host must make no menu window.
  RunPopupMenu(plain.get(), 0, 0, 0, items, false);
  EXPECT_TRUE(MenuWindows().empty()) << "a parent without a host";
  ElementTestHost hosted;
  // The focus must be empty for the second call to cover the case of a host with no focus item.
  ASSERT_EQ(hosted.host().FocusedElement(), nullptr);
  RunPopupMenu(hosted.window(), 0, 0, 0, items, false);
  EXPECT_TRUE(MenuWindows().empty()) << "a parent whose host has no focus item";
}

}  // namespace
