// The popup windows' message hook: what deactivation, keys and destruction
// do for each kind of popup window, recorded by real windows.
#include <gtest/gtest.h>

#include <windows.h>

#include "skin/popup/popup_window.h"
#include "tests/support/message_recorder.h"

namespace {

// The filter both recorders share keeps only the closes and system keys the hook sends, so the
// windows' own creation and painting messages stay out of every expected sequence.
bool CloseOrSysKey(UINT message) { return message == WM_CLOSE || message == WM_SYSKEYDOWN; }

// The hook is called on popup. root stands for a menu chain's root, which is where a deactivated
// menu's close goes.
class PopupHook : public ::testing::Test {
 protected:
  PopupHook() {
    popup.RecordOnly(CloseOrSysKey);
    root.RecordOnly(CloseOrSysKey);
  }
  // The hook reads the kind of popup from this property. Overwriting it per case lets one window
  // serve every case of a loop.
  void Flags(int flags) { SetWindowProperty(popup.Handle(), kWindowFlagsProperty, static_cast<std::uintptr_t>(flags)); }

  MessageRecorder popup{"PopupHookWindow"};
  MessageRecorder root{"PopupHookRoot"};
};

TEST_F(PopupHook, KeysOfAMenuComeAsSystemKeysAndEscCloses) {
  struct Case {
    int flags;
    WPARAM key;
    std::vector<ExpectedMessage> expected;
  };
  const LPARAM lParam = 0x00010001;
  // A menu gets the key sent back as WM_SYSKEYDOWN with the same wParam and lParam, and Escape
  // then also closes it. A message box, an auto-close window and a window with no flags close on
  // Escape only, and a message box ignores other keys.
  const Case cases[] = {
      {WNDFLAG_MENU, 'C', {Exactly(WM_SYSKEYDOWN, 'C', lParam)}},
      {WNDFLAG_MENU, VK_ESCAPE, {Exactly(WM_SYSKEYDOWN, VK_ESCAPE, lParam), {WM_CLOSE}}},
      {WNDFLAG_MSGBOX, VK_ESCAPE, {{WM_CLOSE}}},
      {WNDFLAG_MSGBOX, 'C', {}},
      {WNDFLAG_AUTOCLOSE, VK_ESCAPE, {{WM_CLOSE}}},
      {0, VK_ESCAPE, {{WM_CLOSE}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " key " << c.key);
    Flags(c.flags);
    // The hook answers -1 here as well, the same answer it gives messages it leaves alone.
    EXPECT_EQ(PopupWindowHook(popup.Handle(), WM_KEYDOWN, c.key, lParam), -1);
    // Taking the recorded messages in each case keeps one case's messages out of the next.
    EXPECT_TRUE(MatchesSequence(popup.Take(), c.expected));
  }
}

TEST_F(PopupHook, DeactivationClosesAMenuChainUnlessAMenuOfTheSameChainIsActivated) {
  MessageRecorder otherMenu{"PopupHookOtherMenu"};
  // otherMenu is the root of its own chain. sameChain shares root as its root, and elsewhere
  // belongs to no chain.
  SetWindowProperty(otherMenu.Handle(), kMenuRootProperty, reinterpret_cast<std::uintptr_t>(otherMenu.Handle()));
  MessageRecorder sameChain{"PopupHookSameChain"};
  SetWindowProperty(sameChain.Handle(), kMenuRootProperty, reinterpret_cast<std::uintptr_t>(root.Handle()));
  // Because root names itself as root, activating the root counts as staying in the same chain.
  SetWindowProperty(root.Handle(), kMenuRootProperty, reinterpret_cast<std::uintptr_t>(root.Handle()));
  MessageRecorder elsewhere{"PopupHookElsewhere"};
  SetWindowProperty(popup.Handle(), kMenuRootProperty, reinterpret_cast<std::uintptr_t>(root.Handle()));

  struct Case {
    const char* name;
    int flags;
    WPARAM state;
    HWND activated;
    std::vector<ExpectedMessage> toRoot;
    std::vector<ExpectedMessage> toPopup;
  };
  // WM_ACTIVATE's lParam is the other window's handle, which is what the hook compares chains
  // with. A deactivated menu closes its chain's root, not itself. An auto-close window closes
  // itself, and an activation or a message box closes nothing.
  const Case cases[] = {
      {"menu, another application", WNDFLAG_MENU, WA_INACTIVE, elsewhere.Handle(), {{WM_CLOSE}}, {}},
      {"menu, nothing activated", WNDFLAG_MENU, WA_INACTIVE, nullptr, {{WM_CLOSE}}, {}},
      {"menu, a menu of the same chain", WNDFLAG_MENU, WA_INACTIVE, sameChain.Handle(), {}, {}},
      {"menu, the chain's root", WNDFLAG_MENU, WA_INACTIVE, root.Handle(), {}, {}},
      {"menu, a menu of another chain", WNDFLAG_MENU, WA_INACTIVE, otherMenu.Handle(), {{WM_CLOSE}}, {}},
      {"menu activated", WNDFLAG_MENU, WA_ACTIVE, elsewhere.Handle(), {}, {}},
      {"message box stays", WNDFLAG_MSGBOX, WA_INACTIVE, elsewhere.Handle(), {}, {}},
      {"auto-close window closes itself", WNDFLAG_AUTOCLOSE, WA_INACTIVE, elsewhere.Handle(), {}, {{WM_CLOSE}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Flags(c.flags);
    EXPECT_EQ(PopupWindowHook(popup.Handle(), WM_ACTIVATE, c.state, reinterpret_cast<LPARAM>(c.activated)), -1);
    EXPECT_TRUE(MatchesSequence(root.Take(), c.toRoot));
    EXPECT_TRUE(MatchesSequence(popup.Take(), c.toPopup));
  }
}

TEST_F(PopupHook, DestructionRemovesTheWindowsProperties) {
  const char* const menuProperties[] = {kMenuRootProperty, kMenuEventProperty, kMenuSubProperty, kMenuActProperty};
  struct Case {
    int flags;
    bool menuPropertiesGo;
    bool msgBoxPropertyGoes;
  };
  const Case cases[] = {
      {WNDFLAG_MENU, true, false},
      {WNDFLAG_MSGBOX, false, true},
      {WNDFLAG_AUTOCLOSE, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Flags(c.flags);
    for (const char* name : menuProperties) SetWindowProperty(popup.Handle(), name, 5);
    // The nonzero values make the difference visible: a property that stays reads back unchanged,
    // and a removed one reads 0.
    SetWindowProperty(popup.Handle(), kMsgBoxProperty, 64);

    EXPECT_EQ(PopupWindowHook(popup.Handle(), WM_DESTROY, 0, 0), -1);
    EXPECT_EQ(WindowProperty(popup.Handle(), kWindowFlagsProperty), 0u) << "every popup window loses its flags";
    for (const char* name : menuProperties) {
      EXPECT_EQ(WindowProperty(popup.Handle(), name), c.menuPropertiesGo ? 0u : 5u) << name;
    }
    EXPECT_EQ(WindowProperty(popup.Handle(), kMsgBoxProperty), c.msgBoxPropertyGoes ? 0u : 64u);
    // The properties are cleared after each case so that the next case starts without leftovers.
    // Flags resets the kind.
    for (const char* name : menuProperties) RemovePropA(popup.Handle(), name);
    RemovePropA(popup.Handle(), kMsgBoxProperty);
  }
}

TEST_F(PopupHook, OtherMessagesAreLeftToTheHost) {
  Flags(WNDFLAG_MENU);
  // Even Escape arriving as WM_CLOSE, WM_SYSKEYDOWN or WM_KEYUP on a menu makes the hook send
  // nothing and keep the flags.
  for (UINT message : {WM_PAINT, WM_CLOSE, WM_SYSKEYDOWN, WM_KEYUP, WM_CHAR}) {
    EXPECT_EQ(PopupWindowHook(popup.Handle(), message, VK_ESCAPE, 0), -1) << message;
  }
  EXPECT_TRUE(MatchesSequence(popup.Take(), {}));
  EXPECT_EQ(WindowProperty(popup.Handle(), kWindowFlagsProperty), static_cast<std::uintptr_t>(WNDFLAG_MENU));
}

}  // namespace
