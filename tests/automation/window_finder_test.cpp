/*
 * Tests window lookup against real top-level windows that this process creates, hidden or shown,
 * and against the live process list. FindTopWindow is checked three ways: by title pattern, where
 * quotes anchor the match to the whole title, its start or its end; by Z order; and by process and
 * class name. DesktopGameWindow is checked the same way, through the title fragment alone.
 * WindowList, ProcessList and ModulePath are checked for what they report about this process.
 * Token and SwapAsciiCase build titles and name variants that only this process's windows can
 * match.
 */
#include "automation/window_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "automation/desktop_game_window.h"
#include "automation/window_match.h"
#include "test_windows.h"

// Other test programs may show windows on the same desktop at the same
// time, so every lookup that could see theirs also names this program's
// executable; a title token unique to this process serves the rest.

namespace {

// The process id makes the title unique to this run, so lookups that pass an empty process name
// still meet only this program's windows.
std::string Token() { return "finder-" + std::to_string(GetCurrentProcessId()); }

// Flips each ASCII letter's case and leaves other bytes alone, so "Abc.exe" becomes "aBC.EXE".
std::string SwapAsciiCase(std::string text) {
  for (char& c : text) {
    if (std::isupper(static_cast<unsigned char>(c))) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (std::islower(static_cast<unsigned char>(c))) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

TEST(FindTopWindow, TitlePatternsOnRealWindows) {
  struct Case {
    const char* name;
    std::string title;
    std::string pattern;
    bool found;
  };
  // An unquoted pattern matches anywhere in the title. A quote at both ends demands the whole
  // title, a leading quote only its start, and a trailing quote only its end. Matching steps by
  // whole characters, so "A" is not found as the trail byte of the two-byte "\x81\x41", but is
  // found once a separate "A" follows.
  const Case cases[] = {
      {"the game's fragment in a hidden window", "连连看角色 测试", "连连看角色", true},
      {"quoted: the whole title", "连连看角色 测试", "'连连看角色 测试'", true},
      {"quoted: part of the title", "连连看角色 测试", "'连连看角色'", false},
      {"leading quote: how the title begins", "连连看角色 测试", "'连连看", true},
      {"trailing quote: how the title ends", "连连看角色 测试", "测试'", true},
      {"trailing quote: not how it ends", "连连看角色 测试", "角色'", false},
      {"quotes inside the title", "他说'好'", "'好'", true},
      {"a character at its boundary", "啊阿", "阿", true},
      {"bytes straddling two characters", "啊阿", "“", false},
      {"ASCII that is a character's second byte", "\x81\x41", "A", false},
      {"the same ASCII as a character of its own", "\x81\x41" "A", "A", true},
  };
  // Naming this executable keeps other programs' windows out, since these titles carry no token.
  const std::string self = OwnExeName();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The false argument gives a hidden window, so every case also shows that hidden windows are
    // searched.
    ScopedWindow window = MakeTopWindow(c.title, false);
    ASSERT_TRUE(window);
    // A pattern that should fail must yield kNoWindow, not some other window.
    const WindowHandle expected = c.found ? FromHwnd(window.get()) : kNoWindow;
    EXPECT_EQ(expected, FindTopWindow(self, "", c.pattern));
  }
}

TEST(FindTopWindow, FirstInZOrderWinsHiddenWindowsIncluded) {
  const std::string title = "连连看角色 " + Token();
  ScopedWindow lower = MakeTopWindow(title, true);
  ScopedWindow upper = MakeTopWindow(title, true);
  ASSERT_TRUE(lower && upper);

  // Raising a window changes which of two equal titles comes first, and the lookup returns the
  // first in Z order.
  RaiseToTop(upper.get());
  EXPECT_EQ(FromHwnd(upper.get()), FindTopWindow("", "", title));
  RaiseToTop(lower.get());
  EXPECT_EQ(FromHwnd(lower.get()), FindTopWindow("", "", title));

  ScopedWindow hidden = MakeTopWindow(title, false);
  ASSERT_TRUE(hidden);
  RaiseToTop(hidden.get());
  EXPECT_EQ(FromHwnd(hidden.get()), FindTopWindow("", "", title));
  // The quoted form is the whole title, so it finds the same window.
  EXPECT_EQ(FromHwnd(hidden.get()), FindTopWindow("", "", "'" + title + "'"));

  // With false, the list includes hidden windows, top of the Z order first. A window missing from
  // the list gets position all.size(), so the last check proves upper, and by the order the other
  // two, are listed.
  std::vector<WindowEntry> all;
  WindowList(all, false);
  const auto position = [&](HWND window) {
    return std::find_if(all.begin(), all.end(), [&](const WindowEntry& e) { return e.windowHandle == window; }) - all.begin();
  };
  EXPECT_LT(position(hidden.get()), position(lower.get()));
  EXPECT_LT(position(lower.get()), position(upper.get()));
  EXPECT_LT(position(upper.get()), static_cast<long>(all.size()));

  std::vector<WindowEntry> visible;
  // The default call leaves hidden windows out.
  WindowList(visible);
  const auto listed = [&](HWND window) {
    return std::any_of(visible.begin(), visible.end(), [&](const WindowEntry& e) { return e.windowHandle == window; });
  };
  EXPECT_FALSE(listed(hidden.get()));
  EXPECT_TRUE(listed(lower.get()));
  EXPECT_TRUE(listed(upper.get()));
}

// The game window as the run finds it: the fragment is written out here, not
// taken from the code's constant. A title that lacks the fragment's last
// character is no game window, even first in Z order.
TEST(DesktopGameWindow, FindsTheFirstWindowWhoseTitleHoldsTheFragment) {
  ScopedWindow game = MakeTopWindow("棋牌 连连看角色 " + Token(), false);
  ScopedWindow almost = MakeTopWindow("连连看角 " + Token(), false);
  ASSERT_TRUE(game && almost);
  RaiseToTop(game.get());
  // almost is now above game, so finding game shows that a title lacking the fragment's last
  // character is passed over.
  RaiseToTop(almost.get());

  DesktopGameWindow desktop;
  EXPECT_EQ(FromHwnd(game.get()), desktop.FindGameWindow());
  game.reset();
  // Once game is gone, the result may be another window or none, but never almost.
  EXPECT_NE(FromHwnd(almost.get()), desktop.FindGameWindow());
}

TEST(FindTopWindow, ProcessAndClassCriteria) {
  const std::string title = "criteria " + Token();
  ScopedWindow window = MakeTopWindow(title, false);
  ASSERT_TRUE(window);
  const WindowHandle mine = FromHwnd(window.get());
  const std::string self = OwnExeName();
  // A variant that surely differs from self: lower case if self has any upper-case letter,
  // otherwise every letter swapped.
  const std::string upperSelf = AsciiLower(self) == self ? SwapAsciiCase(self) : AsciiLower(self);
  const std::string className = TestWindowClass();

  struct Case {
    const char* name;
    std::string process;
    std::string windowClass;
    std::string pattern;
    WindowHandle expected;
  };
  // Process names match regardless of ASCII case, class names only exactly. With no criterion
  // given, no window is returned rather than the first one.
  const Case cases[] = {
      {"all three given", self, className, title, mine},
      {"process name in other letter case", upperSelf, "", title, mine},
      {"process name with every letter's case swapped", SwapAsciiCase(self), className, title, mine},
      {"another process name", "no-such-program.exe", "", title, kNoWindow},
      {"class name alone, exact", "", className, "'" + title + "'", mine},
      {"class name in other letter case", "", SwapAsciiCase(className), title, kNoWindow},
      {"title that no window has", self, className, title + " missing", kNoWindow},
      {"no criterion", "", "", "", kNoWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, FindTopWindow(c.process, c.windowClass, c.pattern));
  }
}

TEST(WindowList, DescribesEachWindowWithTextsCutAt254Bytes) {
  const std::string longTitle(300, 'x');
  ScopedWindow window = MakeTopWindow(longTitle, false);
  ASSERT_TRUE(window);
  // Prefilled entries would show up as extra or null entries if the call appended instead of
  // replacing.
  std::vector<WindowEntry> list(3);  // replaced, not appended to
  const int count = WindowList(list, false);
  EXPECT_EQ(static_cast<int>(list.size()), count);
  const auto entry = std::find_if(list.begin(), list.end(), [&](const WindowEntry& e) { return e.windowHandle == window.get(); });
  ASSERT_NE(list.end(), entry);
  EXPECT_EQ(GetCurrentProcessId(), entry->processId);
  EXPECT_EQ(GetCurrentThreadId(), entry->threadId);
  EXPECT_EQ(std::string(TestWindowClass()), entry->className);
  // The 300-byte title comes back cut to 254 bytes.
  EXPECT_EQ(std::string(254, 'x'), entry->title);
  EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const WindowEntry& e) { return e.windowHandle == nullptr; }));
}

TEST(ProcessList, ListsThisProcessAndItsPathOnRequest) {
  const std::string self = OwnExeName();
  for (const bool withPaths : {false, true}) {
    SCOPED_TRACE(withPaths ? "with paths" : "without paths");
    // As with the window list, these two entries must be replaced.
    std::vector<ProcessEntry> list(2);  // replaced, not appended to
    const int count = ProcessList(list, withPaths);
    EXPECT_EQ(static_cast<int>(list.size()), count);
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const ProcessEntry& e) { return e.processId == 0; }));
    const auto entry = std::find_if(list.begin(), list.end(),
                                    [](const ProcessEntry& e) { return e.processId == GetCurrentProcessId(); });
    ASSERT_NE(list.end(), entry);
    EXPECT_TRUE(ProcessNameMatches(entry->exeFileName, self)) << entry->exeFileName;
    if (withPaths) {
      const std::string& path = entry->executablePath;
      // Only the tail is compared, because the path's directory part varies between machines.
      ASSERT_GE(path.size(), self.size());
      EXPECT_TRUE(ProcessNameMatches(path.substr(path.size() - self.size()), self)) << path;
    } else {
      EXPECT_TRUE(entry->executablePath.empty());
    }
  }
}

TEST(ModulePath, GivesTheExecutableOrNothing) {
  const std::string self = OwnExeName();
  const std::string path = ModulePath(GetCurrentProcessId());
  ASSERT_GE(path.size(), self.size());
  EXPECT_TRUE(ProcessNameMatches(path.substr(path.size() - self.size()), self)) << path;
  // The test expects id 0xFFFFFFF0 to name no process, and then an empty string comes back.
  EXPECT_EQ("", ModulePath(0xFFFFFFF0u));
}

}  // namespace
