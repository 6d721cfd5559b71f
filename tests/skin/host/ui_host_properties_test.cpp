// The host's properties and its owner's hooks: what each setter stores
// where, and that the accessors read without writing.
#include <gtest/gtest.h>

#include <functional>

#include "skin/host/ui_host.h"

namespace {

TEST(UIHostProperties, AccessorsReadWithoutWritingAndStoreWhenGivenAValue) {
  UIHost host;
  host.dragMove = true;
  host.borderStyle = BORDER_ROUNDED;
  EXPECT_TRUE(host.DragMove());
  EXPECT_EQ(host.BorderStyle(), BORDER_ROUNDED);
  EXPECT_TRUE(host.dragMove) << "reading stores nothing";

  EXPECT_FALSE(host.DragMove(false));
  EXPECT_FALSE(host.dragMove);
  EXPECT_EQ(host.BorderStyle(BORDER_PLAIN), BORDER_PLAIN);
  EXPECT_EQ(host.borderStyle, BORDER_PLAIN);
  EXPECT_EQ(host.BorderStyle(42), 42) << "not validated: drawn as the painter draws unknown styles";

  host.SetShadowColour(0x00123456);
  EXPECT_EQ(host.shadowColour, 0x00123456u);
  host.SetShadowColour(static_cast<COLORREF>(-1));
  EXPECT_EQ(host.shadowColour, static_cast<COLORREF>(-1));
  host.SetCloseAnimation(3);
  EXPECT_EQ(host.closeAnimation, 3);
}

TEST(UIHostProperties, CursorIsASystemCursorIdOrAHandleAsGiven) {
  UIHost host;
  host.SetCursor(32512);  // IDC_ARROW
  EXPECT_EQ(host.cursor, LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
  EXPECT_NE(host.cursor, nullptr);

  const HCURSOR hand = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));  // IDC_HAND
  host.SetCursor(reinterpret_cast<ULONG_PTR>(hand), true);
  EXPECT_EQ(host.cursor, hand);

  host.SetCursor(4242);  // no such system cursor
  EXPECT_EQ(host.cursor, nullptr);
}

// Each hook setter fills its own field (the slots do not follow the
// fields' order) and an empty routine removes the hook.
TEST(UIHostProperties, EachHookSetterFillsItsOwnFieldAndAnEmptyRoutineRemovesIt) {
  using Setter = std::function<void(UIHost&, bool)>;
  using IsSet = std::function<bool(const UIHost&)>;
  const ElementEventHandler event = [](HWND, UIElement*, WPARAM, LPARAM, int) {};
  const auto eventSetter = [&event](void (UIHost::*set)(ElementEventHandler)) {
    return Setter([set, &event](UIHost& host, bool on) { (host.*set)(on ? event : ElementEventHandler()); });
  };
  const struct {
    const char* name;
    Setter set;
    IsSet isSet;
  } hooks[] = {
      {"background drawn",
       [](UIHost& h, bool on) {
         h.SetBackgroundDrawnHandler(on ? BackgroundDrawnHandler([](HWND, GpGraphics*, int, int) {})
                                        : BackgroundDrawnHandler());
       },
       [](const UIHost& h) { return static_cast<bool>(h.onBackgroundDrawn); }},
      {"message hook",
       [](UIHost& h, bool on) {
         h.SetMessageHook(on ? MessageHook([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return -1; })
                             : MessageHook());
       },
       [](const UIHost& h) { return static_cast<bool>(h.messageHook); }},
      {"size changed",
       [](UIHost& h, bool on) {
         h.SetSizeChangedHandler(on ? SizeChangedHandler([](HWND, int, int) {}) : SizeChangedHandler());
       },
       [](const UIHost& h) { return static_cast<bool>(h.onSizeChanged); }},
      {"left down", eventSetter(&UIHost::SetLeftDownHandler), [](const UIHost& h) { return !!h.onLeftDown; }},
      {"left up", eventSetter(&UIHost::SetLeftUpHandler), [](const UIHost& h) { return !!h.onLeftUp; }},
      {"click", eventSetter(&UIHost::SetClickHandler), [](const UIHost& h) { return !!h.onClick; }},
      {"double click", eventSetter(&UIHost::SetDoubleClickHandler),
       [](const UIHost& h) { return !!h.onDoubleClick; }},
      {"right down", eventSetter(&UIHost::SetRightDownHandler), [](const UIHost& h) { return !!h.onRightDown; }},
      {"right up", eventSetter(&UIHost::SetRightUpHandler), [](const UIHost& h) { return !!h.onRightUp; }},
      {"mouse leave", eventSetter(&UIHost::SetMouseLeaveHandler), [](const UIHost& h) { return !!h.onMouseLeave; }},
      {"mouse enter", eventSetter(&UIHost::SetMouseEnterHandler), [](const UIHost& h) { return !!h.onMouseEnter; }},
      {"got focus", eventSetter(&UIHost::SetGotFocusHandler), [](const UIHost& h) { return !!h.onGotFocus; }},
      {"lost focus", eventSetter(&UIHost::SetLostFocusHandler), [](const UIHost& h) { return !!h.onLostFocus; }},
  };
  const auto countSet = [&hooks](const UIHost& host) {
    int count = 0;
    for (const auto& hook : hooks) count += hook.isSet(host) ? 1 : 0;
    return count;
  };
  for (const auto& hook : hooks) {
    SCOPED_TRACE(hook.name);
    UIHost host;
    hook.set(host, true);
    EXPECT_TRUE(hook.isSet(host));
    EXPECT_EQ(countSet(host), 1) << "no other field is touched";
    hook.set(host, false);
    EXPECT_EQ(countSet(host), 0);
  }
}

}  // namespace
