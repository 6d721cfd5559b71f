/*
 * Checks pointer handling for controls with numbered parts: PressTracker follows moves, presses,
 * releases, leaving and capture loss, keeps a hot part and a pressed part, and Up reports a click
 * only when the release lands on the part that was pressed. The picture functions then turn the
 * enabled, checked, hot and pressed flags into a picture index.
 */
#include "controls/press_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/state_pictures.h"

namespace {

// One pointer event on a control with parts 0 and 1.
struct Event {
  enum Kind { Move, Leave, Down, Up, CaptureLost } kind;
  int part;
};

struct Script {
  const char* name;
  std::vector<Event> events;
  int clicked;  // what the last Up clicked (kNoPart for none)
  // Expected HotPart and PressedPart after the last event; every script ends with an Up, which
  // leaves no part pressed.
  int hot, pressed;
};

TEST(PressTracker, ClicksOnlyWhenReleasedOverThePartPressed) {
  // Pressing 0 and releasing over 1 clicks nothing but leaves 1 hot; capture loss drops the press,
  // so a later Up over the same part clicks nothing.
  const Script scripts[] = {
      {"press and release over the part", {{Event::Move, 0}, {Event::Down, 0}, {Event::Up, 0}}, 0, 0, kNoPart},
      {"release outside the control", {{Event::Down, 0}, {Event::Move, kNoPart}, {Event::Up, kNoPart}}, kNoPart,
       kNoPart, kNoPart},
      {"back over the part before the release", {{Event::Down, 1}, {Event::Move, kNoPart}, {Event::Move, 1}, {Event::Up, 1}},
       1, 1, kNoPart},
      {"release over another part", {{Event::Down, 0}, {Event::Move, 1}, {Event::Up, 1}}, kNoPart, 1, kNoPart},
      {"release without a press", {{Event::Move, 0}, {Event::Up, 0}}, kNoPart, 0, kNoPart},
      {"capture lost while pressed", {{Event::Down, 0}, {Event::CaptureLost, 0}, {Event::Up, 0}}, kNoPart, 0, kNoPart},
      {"press on no part", {{Event::Down, kNoPart}, {Event::Up, kNoPart}}, kNoPart, kNoPart, kNoPart},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    PressTracker tracker;
    int clicked = kNoPart;
    for (const Event& e : script.events) {
      switch (e.kind) {
        case Event::Move: tracker.Move(e.part); break;
        case Event::Leave: tracker.Leave(); break;
        case Event::Down: tracker.Down(e.part); break;
        case Event::Up: clicked = tracker.Up(e.part); break;
        case Event::CaptureLost: tracker.CaptureLost(); break;
      }
    }
    EXPECT_EQ(script.clicked, clicked);
    EXPECT_EQ(script.hot, tracker.HotPart());
    EXPECT_EQ(script.pressed, tracker.PressedPart());
  }
}

TEST(PressTracker, PressedShowsOnlyWhileThePointerIsOverThePart) {
  PressTracker tracker;
  // Move, Down and Leave return true when what a part shows changes, so a second Move to the same
  // part returns false.
  EXPECT_TRUE(tracker.Move(0));
  EXPECT_FALSE(tracker.Move(0));  // no change, no repaint
  EXPECT_TRUE(tracker.ShowsHot(0));
  EXPECT_TRUE(tracker.Down(0));
  EXPECT_TRUE(tracker.ShowsPressed(0));
  // Moving off the part keeps the press but stops showing it; moving back shows it again.
  EXPECT_TRUE(tracker.Move(kNoPart));
  EXPECT_FALSE(tracker.ShowsPressed(0));
  EXPECT_FALSE(tracker.ShowsHot(0));
  EXPECT_TRUE(tracker.Move(0));
  EXPECT_TRUE(tracker.ShowsPressed(0));
  EXPECT_TRUE(tracker.Leave());
  EXPECT_FALSE(tracker.ShowsHot(0));
  EXPECT_FALSE(tracker.ShowsHot(kNoPart));
}

TEST(StatePictures, PressedWinsOverHotAndDisabledOverBoth) {
  const struct {
    bool enabled, hot, pressed;
    int picture;
  } buttons[] = {{true, false, false, kButtonNormal},  {true, true, false, kButtonHot},
                 {true, true, true, kButtonPressed},   {true, false, true, kButtonPressed},
                 {false, true, true, kButtonDisabled}, {false, false, false, kButtonDisabled}};
  // A disabled button shows kButtonDisabled whatever hot and pressed are, and pressed shows even
  // without hot.
  for (const auto& b : buttons) EXPECT_EQ(b.picture, PushButtonPictureFor(b.enabled, b.hot, b.pressed));

  const struct {
    bool checked, hot, pressed;
    int picture;
  } boxes[] = {{false, false, false, kBoxUnchecked}, {false, true, false, kBoxUncheckedHot},
               {false, true, true, kBoxUncheckedPressed}, {true, false, false, kBoxChecked},
               {true, true, false, kBoxCheckedHot}, {true, true, true, kBoxCheckedPressed},
               {true, false, true, kBoxCheckedPressed}};
  // A box stays in its checked or unchecked set of pictures and picks normal, hot or pressed
  // within it, with pressed winning over hot.
  for (const auto& b : boxes) EXPECT_EQ(b.picture, CheckBoxPictureFor(b.checked, b.hot, b.pressed));
}

}  // namespace
