// The message box end to end, driven from inside its own loop (its
// onCreated routine and a timer script): its geometry, its six button
// sets with Enter, Esc, access keys, mouse clicks and the close button,
// the loop's filter, a quit during the box, where its skin comes from, the
// re-layout of its buttons, and its modality to its owner, driven with
// real mouse and keyboard input (real_input.h): a click on the owner, a
// box opened over the box, and where the keyboard goes after each.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "skin/elements/ui_button.h"
#include "skin/elements/ui_label.h"
#include "skin/host/ui_host.h"
#include "skin/msgbox/ui_msgbox.h"
#include "skin/platform/module_values.h"
#include "skin/platform/window_helpers.h"
#include "skin/popup/popup_window.h"
#include "skin/text/text_measure.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/real_input.h"
#include "tests/skin/support/timer_script.h"

namespace {

// Walks the box host's top-level elements in sibling order and keeps those of the given type. It
// returns an empty list when the window has no host. The button tests read this order as right to
// left.
std::vector<UIElement*> ElementsOfType(HWND box, int type) {
  std::vector<UIElement*> found;
  const UIHost* host = HostOfWindow(box);
  for (UIElement* e = host != nullptr ? host->FirstTopLevel() : nullptr; e != nullptr; e = e->nextSibling) {
    if (e->type == type) found.push_back(e);
  }
  return found;
}

// The box's own message label: the last label of its host.
UILabel* MessageLabel(HWND box) {
  // The box's own message label is the last label in sibling order; nullptr if the host has none.
  const auto labels = ElementsOfType(box, ELEM_LABEL);
  return labels.empty() ? nullptr : static_cast<UILabel*>(labels.back());
}

// Centre of an element in client coordinates, truncated and packed as a mouse lParam. The button
// at 235,114 sized 70 by 24 gives (270, 126).
LPARAM Centre(const UIElement* element) {
  const int x = static_cast<int>(element->rect.x + element->rect.width / 2);
  const int y = static_cast<int>(element->rect.y + element->rect.height / 2);
  return MAKELPARAM(x, y);
}

// Move, press and release are posted in that order so the element sees hover before the press.
// Posting rather than sending lets them run inside the box's own loop.
void PostClick(HWND window, const UIElement* element) {
  PostMessageA(window, WM_MOUSEMOVE, 0, Centre(element));
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, Centre(element));
  PostMessageA(window, WM_LBUTTONUP, 0, Centre(element));
}

// An lParam of 1 is a repeat count of one. WM_SYSKEYDOWN is passed for Alt access keys.
void PostKey(HWND window, WPARAM key, UINT message = WM_KEYDOWN) { PostMessageA(window, message, key, 0x00000001); }

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

WorkArea TheWorkArea() {
  WorkArea area;
  GetWorkArea(area);
  return area;
}

TEST(UIMsgBox, APlainOneLineBoxIs320By150CentredInTheWorkArea) {
  HWND seen = nullptr;
  RECT rect{};
  RectF label;
  std::vector<RectF> buttons;
  std::vector<std::string> captions;
  int createdWidth = 0, createdHeight = 0;
  // icon starts at 99, so reading 0 proves the box set its icon property to 0.
  std::uintptr_t flags = 0, icon = 99;
  MsgBoxOptions options;
  options.onCreated = [&](HWND box, int width, int height) {
    seen = box;
    createdWidth = width;
    createdHeight = height;
    rect = WindowRectOf(box);
    label = MessageLabel(box)->rect;
    for (UIElement* b : ElementsOfType(box, ELEM_BUTTON)) {
      buttons.push_back(b->rect);
      captions.push_back(static_cast<UIButton*>(b)->caption);
    }
    flags = WindowProperty(box, kWindowFlagsProperty);
    icon = WindowProperty(box, kMsgBoxProperty);
    // Posted from onCreated, the Enter waits in the queue until the box's loop runs, and it
    // answers UIMB_IDOK.
    PostKey(box, VK_RETURN);
  };
  EXPECT_EQ(UIMsgBox(nullptr, "确认删除吗？", options), UIMB_IDOK);
  EXPECT_FALSE(IsWindow(seen)) << "the box is gone when UIMsgBox returns";

  const WorkArea area = TheWorkArea();
  EXPECT_EQ(rect.right - rect.left, 320);
  EXPECT_EQ(rect.bottom - rect.top, 150);
  // The expected position uses integer division, as the box's window rect is in whole pixels.
  EXPECT_EQ(rect.left, area.left + (area.width - 320) / 2);
  EXPECT_EQ(rect.top, area.top + (area.height - 150) / 2);
  EXPECT_EQ(createdWidth, 320);
  EXPECT_EQ(createdHeight, 150);
  EXPECT_EQ(label, (RectF{30, 47, 260, 50})) << "one line sits 4 pixels lower";
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0], (RectF{235, 114, 70, 24}));
  EXPECT_EQ(captions[0], "确认");
  EXPECT_EQ(flags, static_cast<std::uintptr_t>(WNDFLAG_MSGBOX));
  EXPECT_EQ(icon, 0u);
}

TEST(UIMsgBox, TheBoxGrowsToFitItsText) {
  struct Case {
    const char* name;
    std::string text;
    int iconType;
    bool wider, taller;  // than the text's first area
  };
  // Thirty W's followed by twenty wide characters, so the measured text is wider than the text
  // area in either layout.
  const std::string longText = std::string(30, 'W') + "长长长长长长长长长长长长长长长长长长长长";
  const Case cases[] = {
      {"with an icon", "短文字", 48, false, false},
      {"long", longText, 0, true, false},
      {"long with an icon", longText, 64, true, false},
      {"tall", "第一行\n第二行\n第三行\n第四行\n第五行\n第六行", 0, false, true},
  };
  const WorkArea area = TheWorkArea();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RECT rect{};
    RectF label;
    RectF measured;
    std::vector<RectF> buttons;
    MsgBoxOptions options;
    options.iconType = c.iconType;
    options.beep = false;
    options.onCreated = [&](HWND box, int, int) {
      rect = WindowRectOf(box);
      label = MessageLabel(box)->rect;
      // The text is measured with the box's own buffer graphics and the default font. The expected
      // geometry thus comes from the same measure the box used, not from numbers fixed in the
      // test.
      MeasureText(HostOfWindow(box)->surfaces().bufferGraphics(), c.text, DefaultFont(), nullptr, RectF{}, measured);
      for (UIElement* b : ElementsOfType(box, ELEM_BUTTON)) buttons.push_back(b->rect);
      PostKey(box, VK_ESCAPE);
    };
    EXPECT_EQ(UIMsgBox(nullptr, c.text, options), UIMB_IDCANCEL);

    const bool icon = c.iconType != 0;
    // Horizontal room outside the text: 60 without an icon, 120 with one. Text 400 wide with no
    // icon gives a box 460 wide.
    const float across = icon ? 120.0f : 60.0f;
    const bool wider = measured.width > 320 - across;
    // 50 is the text area's first height; text 90 high makes the box 90 + 100 = 190.
    const bool taller = measured.height > 50;
    EXPECT_EQ(wider, c.wider);
    EXPECT_EQ(taller, c.taller);
    const float boxWidth = wider ? measured.width + across : 320.0f;
    const float boxHeight = taller ? measured.height + 100 : 150.0f;
    const int width = static_cast<int>(boxWidth);
    const int height = static_cast<int>(boxHeight);
    EXPECT_EQ(rect.right - rect.left, width);
    EXPECT_EQ(rect.bottom - rect.top, height);
    // The centre is computed in floats and then truncated, the same way the box's position is.
    EXPECT_EQ(rect.left, static_cast<int>(area.left + (area.width - boxWidth) / 2)) << "centred again";
    EXPECT_EQ(rect.top, static_cast<int>(area.top + (area.height - boxHeight) / 2));
    EXPECT_EQ(label.x, icon ? 85 : 30);
    // Text under 30 pixels high sits at y 47; anything taller starts at y 43.
    EXPECT_EQ(label.y, measured.height < 30 ? 47 : 43);
    EXPECT_EQ(label.width, wider ? static_cast<int>(measured.width + 10) : 320 - across);
    EXPECT_EQ(label.height, taller ? static_cast<int>(measured.height + 5) : 50);
    ASSERT_EQ(buttons.size(), 1u);
    // Buttons are placed from the box's final size: a 320 by 150 box puts the first at (235, 114).
    EXPECT_EQ(buttons[0].x, width - 85) << "the buttons are placed after the growth";
    EXPECT_EQ(buttons[0].y, height - 36);
  }
}

TEST(UIMsgBox, EachButtonSetRightToLeftWithEnterOnTheDefaultButton) {
  struct Case {
    int buttons;
    std::vector<std::string> captions;  // right to left
    // Enter presses button 1, the rightmost, which is also the first caption listed.
    int enter;                          // Enter presses button 1
  };
  const Case cases[] = {
      {UIMB_OK, {"确认"}, UIMB_IDOK},
      {UIMB_OKCANCEL, {"取消", "确认"}, UIMB_IDCANCEL},
      {UIMB_ABORTRETRYIGNORE, {"忽略", "重试", "放弃"}, UIMB_IDIGNORE},
      {UIMB_YESNOCANCEL, {"取消", "否(&N)", "是(&Y)"}, UIMB_IDCANCEL},
      {UIMB_YESNO, {"否(&N)", "是(&Y)"}, UIMB_IDNO},
      {UIMB_RETRYCANCEL, {"取消", "重试"}, UIMB_IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    std::vector<std::string> captions;
    std::vector<float> lefts;
    MsgBoxOptions options;
    options.buttons = c.buttons;
    options.onCreated = [&](HWND box, int, int) {
      for (UIElement* b : ElementsOfType(box, ELEM_BUTTON)) {
        captions.push_back(static_cast<UIButton*>(b)->caption);
        lefts.push_back(b->rect.x);
      }
      PostKey(box, VK_RETURN);
    };
    EXPECT_EQ(UIMsgBox(nullptr, "按钮", options), c.enter);
    EXPECT_EQ(captions, c.captions);
    // Each button is 75 pixels left of the one before it, starting 10 from the right edge: 235,
    // 160, 85 for a 320-wide box.
    for (std::size_t i = 0; i < lefts.size(); ++i) EXPECT_EQ(lefts[i], 320 - 75.0f * (i + 1) - 10);

    // Esc closes every set with UIMB_IDCANCEL.
    options.onCreated = [](HWND box, int, int) { PostKey(box, VK_ESCAPE); };
    EXPECT_EQ(UIMsgBox(nullptr, "按钮", options), UIMB_IDCANCEL);
  }
}

TEST(UIMsgBox, OtherWaysToPressAButton) {
  struct Case {
    const char* name;
    int buttons;
    int defaultButton;
    std::function<void(HWND)> press;
    int expected;
  };
  // defaultButton counts from the right. In YESNO, button 2 is Yes; in ABORTRETRYIGNORE, button 3
  // is Abort.
  const Case cases[] = {
      {"Enter on default button 2", UIMB_YESNO, 2, [](HWND box) { PostKey(box, VK_RETURN); }, UIMB_IDYES},
      {"Space on the default button", UIMB_ABORTRETRYIGNORE, 3, [](HWND box) { PostKey(box, VK_SPACE); },
       UIMB_IDABORT},
      {"Alt+Y", UIMB_YESNOCANCEL, 1, [](HWND box) { PostKey(box, 'Y', WM_SYSKEYDOWN); }, UIMB_IDYES},
      {"Alt+N", UIMB_YESNO, 2, [](HWND box) { PostKey(box, 'N', WM_SYSKEYDOWN); }, UIMB_IDNO},
      {"a mouse click on button 2", UIMB_ABORTRETRYIGNORE, 1,
       [](HWND box) { PostClick(box, ElementsOfType(box, ELEM_BUTTON)[1]); }, UIMB_IDRETRY},
      {"the close caption button", UIMB_YESNO, 1,
       [](HWND box) { PostClick(box, ElementsOfType(box, ELEM_CAPTION_BUTTON).at(0)); }, UIMB_IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MsgBoxOptions options;
    options.buttons = c.buttons;
    options.defaultButton = c.defaultButton;
    // Pressed once the box is shown and its loop runs.
    HWND shown = nullptr;
    options.onCreated = [&shown](HWND box, int, int) { shown = box; };
    // The step returns false until the box is visible, so the press waits until the box's loop is
    // running.
    TimerScript script({[&] {
      if (shown == nullptr || !IsWindowVisible(shown)) return false;
      c.press(shown);
      return true;
    }});
    EXPECT_EQ(UIMsgBox(nullptr, "按钮", options), c.expected);
    // The box must have closed through the scripted press, not some other way.
    EXPECT_TRUE(script.Finished());
  }
}

TEST(UIMsgBox, ButtonsWithoutACodeCloseTheBoxAsCancel) {
  MsgBoxOptions options;
  options.buttons = UIMB_OK;
  // Two captions for a set with one code: the second button has no code of its own.
  options.buttonTexts = std::vector<std::string>{"好", "多余"};
  // Enter on button 2, the one without a code, ends the box as UIMB_IDCANCEL.
  options.defaultButton = 2;
  std::vector<std::string> captions;
  options.onCreated = [&](HWND box, int, int) {
    for (UIElement* b : ElementsOfType(box, ELEM_BUTTON)) captions.push_back(static_cast<UIButton*>(b)->caption);
    PostKey(box, VK_RETURN);
  };
  EXPECT_EQ(UIMsgBox(nullptr, "按钮", options), UIMB_IDCANCEL);
  EXPECT_EQ(captions, (std::vector<std::string>{"好", "多余"}));

  options.defaultButton = 1;
  EXPECT_EQ(UIMsgBox(nullptr, "按钮", options), UIMB_IDOK) << "given captions keep the set's codes";

  // Set 9 has no captions, so the box has no buttons, and Esc alone must still close it.
  options.buttons = 9;
  options.buttonTexts.reset();
  captions.clear();
  options.onCreated = [&](HWND box, int, int) {
    captions.push_back(std::to_string(ElementsOfType(box, ELEM_BUTTON).size()));
    PostKey(box, VK_ESCAPE);
  };
  EXPECT_EQ(UIMsgBox(nullptr, "按钮", options), UIMB_IDCANCEL);
  EXPECT_EQ(captions, (std::vector<std::string>{"0"})) << "a set outside 0-5 has no buttons";
}

TEST(UIMsgBox, TheLoopDropsInputForOtherWindowsWhileTheirTimersGoOn) {
  std::vector<UINT> received;
  HWND boxWindow = nullptr;
  // Records only the watched messages. The timer stops itself and posts Esc to the box, so the box
  // closes only after the timer has reached the other window.
  HostTestWindow other(WS_POPUP, 0, 0, 0, 50, 50, [&](HWND w, UINT message, WPARAM, LPARAM, LRESULT& result) {
    const bool watched = message == WM_KEYDOWN || message == WM_CHAR || message == WM_LBUTTONDOWN ||
                         message == WM_MOUSEMOVE || message == WM_TIMER || message == WM_HOTKEY ||
                         message == WM_APP;
    if (!watched) return false;
    received.push_back(message);
    if (message == WM_TIMER) {
      KillTimer(w, 1);
      PostKey(boxWindow, VK_ESCAPE);
    }
    result = 0;
    return true;
  });
  MsgBoxOptions options;
  options.onCreated = [&](HWND box, int, int) {
    boxWindow = box;
    PostMessageA(other.get(), WM_KEYDOWN, 'A', 1);
    PostMessageA(other.get(), WM_CHAR, 'a', 1);
    PostMessageA(other.get(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(other.get(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    PostMessageA(other.get(), WM_HOTKEY, 33001, 0);
    PostMessageA(other.get(), WM_APP, 0, 0);
    SetTimer(other.get(), 1, 30, nullptr);
  };
  EXPECT_EQ(UIMsgBox(nullptr, "过滤", options), UIMB_IDCANCEL);
  // Key, character and mouse input for the other window never arrive; the hotkey, WM_APP and timer
  // messages do.
  EXPECT_EQ(received, (std::vector<UINT>{WM_HOTKEY, WM_APP, WM_TIMER}));
  MSG left;
  // Nothing is left in the other window's queue, so the dropped input was discarded, not held
  // back.
  EXPECT_FALSE(PeekMessageA(&left, other.get(), 0, 0, PM_NOREMOVE)) << "dropped, not kept for later";
}

TEST(UIMsgBox, AQuitEndsTheBoxAndIsPostedAgainForTheLoopOutside) {
  HWND seen = nullptr;
  MsgBoxOptions options;
  options.buttons = UIMB_YESNO;
  options.onCreated = [&](HWND box, int, int) {
    seen = box;
    // The quit is posted from inside the box; the box must end and put an equal quit back for the
    // caller's loop.
    PostQuitMessage(5);
  };
  EXPECT_EQ(UIMsgBox(nullptr, "退出", options), UIMB_IDCANCEL);
  EXPECT_FALSE(IsWindow(seen));
  MSG quit;
  // Removed here so the quit does not end a later test's loop.
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 5u);
}

TEST(UIMsgBox, AnOwnerWithoutAHostGetsTheDefaultTranslucentSkin) {
  std::vector<UINT> toOwner;
  HostTestWindow owner(WS_POPUP, 0, 10, 10, 200, 100, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message == WM_MOUSELEAVE) toOwner.push_back(message);
    return false;
  });
  int alpha = 0;
  COLORREF colour = 0;
  // Starts at a non-null value, so reading nullptr proves the box's skin has no source window.
  HWND source = reinterpret_cast<HWND>(1);
  LONG exStyle = 0;
  MsgBoxOptions options;
  options.onCreated = [&](HWND box, int, int) {
    const UIHost* host = HostOfWindow(box);
    alpha = host->skin().alpha();
    colour = host->skin().skinColour();
    source = host->skin().skinSource();
    exStyle = GetWindowLongA(box, GWL_EXSTYLE);
    EXPECT_EQ(GetWindow(box, GW_OWNER), owner.get());
    PostKey(box, VK_ESCAPE);
  };
  UIMsgBox(owner.get(), "默认皮肤", options);
  EXPECT_EQ(alpha, 210);
  EXPECT_EQ(colour, 0xFF8800u);
  EXPECT_EQ(source, nullptr);
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  // Opening the box sends the owner exactly one WM_MOUSELEAVE.
  EXPECT_EQ(toOwner, (std::vector<UINT>{WM_MOUSELEAVE})) << "the owner lets go of the mouse";
}

TEST(UIMsgBox, AnOwnerWithAHostLendsItsSkin) {
  HostTestWindow owner(WS_POPUP, 0, 10, 10, 200, 100);
  UIHost ownerHost;
  AttachOptions lent;
  lent.frameFlags = 0;
  lent.alpha = 200;
  lent.backgroundMode = 2;
  lent.borderStyle = BORDER_PLAIN;
  lent.fadeEffects = false;
  lent.blur = false;
  lent.nineGrid = RECT{1, 2, 3, 4};
  lent.skinColour = 0x123456;
  ASSERT_TRUE(ownerHost.Attach(owner.get(), lent));

  // What the box's host took, read while the box is open.
  struct Taken {
    int alpha = 0;
    int backgroundMode = 0;
    int borderStyle = 0;
    bool fadeEffects = true;
    bool blur = true;
    RECT nineGrid{};
    HWND skinSource = nullptr;
    bool dragMove = false;
    bool resizable = true;
  } copy;
  MsgBoxOptions options;
  options.onCreated = [&](HWND box, int, int) {
    const SkinSettings& skin = HostOfWindow(box)->skin();
    copy.alpha = skin.alpha();
    copy.backgroundMode = skin.backgroundMode();
    copy.borderStyle = skin.borderStyle();
    copy.fadeEffects = skin.fadeEffects();
    copy.blur = skin.blur();
    copy.nineGrid = skin.nineGrid();
    copy.skinSource = skin.skinSource();
    copy.dragMove = skin.dragMove();
    copy.resizable = skin.resizable();
    PostKey(box, VK_ESCAPE);
  };
  UIMsgBox(owner.get(), "借用皮肤", options);
  EXPECT_EQ(copy.alpha, 200);
  EXPECT_EQ(copy.backgroundMode, 2);
  EXPECT_EQ(copy.borderStyle, BORDER_PLAIN);
  EXPECT_FALSE(copy.fadeEffects);
  EXPECT_FALSE(copy.blur);
  EXPECT_EQ(copy.nineGrid.left, 1);
  EXPECT_EQ(copy.nineGrid.bottom, 4);
  EXPECT_EQ(copy.skinSource, owner.get());
  // The owner's options set neither of these: the box's host always allows dragging and never
  // resizing.
  EXPECT_TRUE(copy.dragMove);
  EXPECT_FALSE(copy.resizable);
  DestroyWindow(owner.get());
}

TEST(UIMsgBox, ItsOwnSkinWhenAskedFor) {
  int alpha = 0, border = -5, mode = -5;
  LONG exStyle = 0;
  MsgBoxOptions options;
  options.ownSkin = true;
  options.onCreated = [&](HWND box, int, int) {
    const UIHost* host = HostOfWindow(box);
    alpha = host->skin().alpha();
    border = host->skin().borderStyle();
    mode = host->skin().backgroundMode();
    exStyle = GetWindowLongA(box, GWL_EXSTYLE);
    PostKey(box, VK_ESCAPE);
  };
  UIMsgBox(nullptr, "自己的皮肤", options);
  // The box's own skin leaves alpha at -1 and the window not layered.
  EXPECT_EQ(alpha, -1) << "opaque when no alpha is given";
  EXPECT_FALSE(exStyle & WS_EX_LAYERED);
  EXPECT_EQ(border, 0);
  EXPECT_EQ(mode, 0);
}

TEST(UIMsgBox, ButtonsFollowTheBoxWhenItIsResized) {
  std::vector<RectF> after;
  MsgBoxOptions options;
  options.buttons = UIMB_YESNOCANCEL;
  options.onCreated = [&](HWND box, int, int) {
    const RECT rect = WindowRectOf(box);
    // MoveWindow resizes the box while it is open; the button rects read straight after must
    // already follow.
    MoveWindow(box, rect.left, rect.top, 500, 300, FALSE);
    for (UIElement* b : ElementsOfType(box, ELEM_BUTTON)) after.push_back(b->rect);
    PostKey(box, VK_ESCAPE);
  };
  UIMsgBox(nullptr, "改变大小", options);
  ASSERT_EQ(after.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Right edge spacing as at creation, and y is 300 - 36 = 264.
    EXPECT_EQ(after[i], (RectF{500 - 75.0f * (i + 1) - 10, 264, 70, 24})) << i;
  }
}

// The window's centre in screen coordinates, where real clicks are made.
POINT CentreOf(HWND window) {
  const RECT rect = WindowRectOf(window);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// True once the thread has taken every key and mouse event given so far.
bool InputTaken() { return HIWORD(GetQueueStatus(QS_INPUT)) == 0; }

// The box shown and holding the keyboard.
bool ActiveBox(HWND box) { return box != nullptr && IsWindowVisible(box) && GetActiveWindow() == box; }

// The last step of a script whose box must answer by itself: it never
// finishes, and when its deadline passes the script fails the test and
// closes the box.
bool BoxHasAnswered() { return false; }

// A box's owner as the program's main window is: shown, clear of the box
// (which is centred in the work area) and active when the box opens. Its
// timer 1 runs onTimer.
class OwnerWindow {
 public:
  // Placed at the work area's corner, 200 by 120, clear of the centred box. The procedure handles
  // timer 1 alone and kills it first, so onTimer runs once per SetTimer.
  OwnerWindow()
      : window_(WS_POPUP | WS_VISIBLE, 0, TheWorkArea().left + 10, TheWorkArea().top + 10, 200, 120,
                [this](HWND w, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
                  if (message != WM_TIMER || wParam != 1) return false;
                  KillTimer(w, 1);
                  if (onTimer) onTimer();
                  result = 0;
                  return true;
                }) {
    // Made foreground so it is the active window when the box opens, as the tests check before
    // opening one.
    SetForegroundWindow(window_.get());
  }
  HWND get() const { return window_.get(); }
  // May be left empty; the timer then only stops itself.
  std::function<void()> onTimer;

 private:
  HostTestWindow window_;
};

// Real input: once the box is active, the owner is clicked. After that click has been taken, a key
// goes to the box, and the last step waits for the box to answer that key.
TEST(UIMsgBox, AClickOnTheOwnerLeavesTheKeyboardWithTheBox) {
  struct Case {
    const char* name;
    int buttons;
    WORD key;
    WORD modifier;  // held with the key
    int expected;
  };
  const Case cases[] = {
      {"Enter", UIMB_OK, VK_RETURN, 0, UIMB_IDOK},
      {"Space", UIMB_YESNO, VK_SPACE, 0, UIMB_IDNO},
      {"Esc", UIMB_YESNO, VK_ESCAPE, 0, UIMB_IDCANCEL},
      {"Alt+F4", UIMB_YESNO, VK_F4, VK_MENU, UIMB_IDCANCEL},
      {"an access key", UIMB_YESNO, 'Y', VK_MENU, UIMB_IDYES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnerWindow owner;
    // The owner must be active before the box opens, so the check at the end shows activation
    // returning to it.
    ASSERT_EQ(GetActiveWindow(), owner.get());
    HWND shown = nullptr;
    MsgBoxOptions options;
    options.buttons = c.buttons;
    options.onCreated = [&shown](HWND box, int, int) { shown = box; };
    TimerScript script({
        [&] {
          // Waits until the box is shown and active; the owner must be disabled by then.
          if (!ActiveBox(shown)) return false;
          EXPECT_FALSE(IsWindowEnabled(owner.get())) << "the owner takes no input while the box is open";
          EXPECT_TRUE(ClickAt(CentreOf(owner.get())));
          return true;
        },
        [&] {
          // Waits until the thread has taken the click before checking who is active.
          if (!InputTaken()) return false;
          EXPECT_EQ(GetActiveWindow(), shown) << "the click took the keyboard from the box";
          EXPECT_TRUE(PressKey(c.key, c.modifier));
          return true;
        },
        BoxHasAnswered,
    });
    EXPECT_EQ(UIMsgBox(owner.get(), "点一下主窗口", options), c.expected);
    // Two steps ran; the third never finishes, so the box answered the key.
    EXPECT_EQ(script.StepsDone(), 2u);
    EXPECT_TRUE(IsWindowEnabled(owner.get()));
    EXPECT_EQ(GetActiveWindow(), owner.get()) << "the window active before the box has the keyboard back";
  }
}

// The owner's timer opens a second box while the first box's loop is running, so the inner
// UIMsgBox runs its own loop nested inside the outer one.
TEST(UIMsgBox, AfterABoxOpenedOverItIsAnsweredTheBoxHasTheKeyboardAgain) {
  OwnerWindow owner;
  HWND outer = nullptr;
  HWND inner = nullptr;
  std::optional<int> innerResult;
  owner.onTimer = [&] {
    MsgBoxOptions options;
    options.onCreated = [&inner](HWND box, int, int) { inner = box; };
    // innerResult is set only once the inner box has returned.
    innerResult = UIMsgBox(owner.get(), "第二个", options);
  };
  MsgBoxOptions options;
  options.buttons = UIMB_OKCANCEL;
  // Button 2 of OKCANCEL is OK, so the outer box's Enter answers UIMB_IDOK.
  options.defaultButton = 2;
  options.onCreated = [&outer](HWND box, int, int) { outer = box; };
  TimerScript script({
      [&] {
        if (!ActiveBox(outer)) return false;
        SetTimer(owner.get(), 1, 10, nullptr);  // the owner's timer opens a second box
        return true;
      },
      [&] {
        if (!ActiveBox(inner)) return false;
        EXPECT_TRUE(PressKey(VK_RETURN));
        return true;
      },
      [&] {
        // Waits until the inner box has returned before checking where the keyboard went.
        if (!innerResult) return false;
        EXPECT_EQ(GetActiveWindow(), outer) << "the keyboard went back to the outer box";
        EXPECT_FALSE(IsWindowEnabled(owner.get())) << "the outer box still holds its owner";
        EXPECT_TRUE(PressKey(VK_RETURN));
        return true;
      },
      BoxHasAnswered,
  });
  EXPECT_EQ(UIMsgBox(owner.get(), "第一个", options), UIMB_IDOK);
  EXPECT_EQ(innerResult, std::optional<int>(UIMB_IDOK));
  EXPECT_EQ(script.StepsDone(), 3u);
  EXPECT_TRUE(IsWindowEnabled(owner.get()));
  EXPECT_EQ(GetActiveWindow(), owner.get());
}

TEST(UIMsgBox, TheOwnerIsDisabledOnlyWhileTheBoxIsOpen) {
  struct Case {
    const char* name;
    bool enabledBefore;
    bool quit;  // the thread is asked to quit during the box
  };
  const Case cases[] = {
      {"an enabled owner", true, false},
      {"an owner the caller disabled stays disabled", false, false},
      {"a quit during the box", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnerWindow owner;
    // Some owners start disabled, to check that the box restores the caller's state rather than
    // always enabling.
    EnableWindow(owner.get(), c.enabledBefore);
    HWND shown = nullptr;
    bool enabledWhileOpen = true;
    MsgBoxOptions options;
    options.onCreated = [&shown](HWND box, int, int) { shown = box; };
    TimerScript script({[&] {
      if (shown == nullptr || !IsWindowVisible(shown)) return false;
      // Records whether the owner was enabled while the box was open; every case expects false.
      enabledWhileOpen = IsWindowEnabled(owner.get()) != FALSE;
      if (c.quit) {
        PostQuitMessage(3);
      } else {
        EXPECT_TRUE(PressKey(VK_RETURN));
      }
      return true;
    }});
    EXPECT_EQ(UIMsgBox(owner.get(), "主窗口", options), c.quit ? UIMB_IDCANCEL : UIMB_IDOK);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(enabledWhileOpen);
    EXPECT_EQ(IsWindowEnabled(owner.get()) != FALSE, c.enabledBefore);
    MSG quit;
    // A quit is left in the queue only in the case that posted one.
    EXPECT_EQ(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE, c.quit);
  }
}

TEST(UIMsgBox, AnOwnerDestroyedWhileTheBoxIsOpenTakesTheBoxAlong) {
  HostTestWindow owner(WS_POPUP | WS_VISIBLE, 0, 10, 10, 200, 120);
  HWND shown = nullptr;
  MsgBoxOptions options;
  options.onCreated = [&shown](HWND box, int, int) { shown = box; };
  TimerScript script({[&] {
    if (shown == nullptr || !IsWindowVisible(shown)) return false;
    // Destroying the owner during the box must destroy the box too and end it as UIMB_IDCANCEL.
    DestroyWindow(owner.get());
    return true;
  }});
  EXPECT_EQ(UIMsgBox(owner.get(), "主窗口没了", options), UIMB_IDCANCEL);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(IsWindow(shown));
}

TEST(UIMsgBox, ABoxThatCannotBeMadeAnswersCancelAtOnce) {
  bool created = false;
  MsgBoxOptions options;
  options.onCreated = [&](HWND, int, int) { created = true; };
  // An owner that is no window: the system makes no box.
  EXPECT_EQ(UIMsgBox(reinterpret_cast<HWND>(0x7FFF0001), "无", options), UIMB_IDCANCEL);
  // No box was made, so onCreated never ran and the answer is UIMB_IDCANCEL straight away.
  EXPECT_FALSE(created);
}

}  // namespace
