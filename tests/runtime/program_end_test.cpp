// How the program ends, seen from outside: program_probe.exe runs on the
// program shell and ends one way or another; the test reads its report and
// exit code, and answers the run time's error box where one comes up.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/runtime/message_pump.h"

namespace {

constexpr DWORD kDeadlineMs = 20000;
const char kErrorCaption[] = "运行时错误";

std::string OwnFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\'));
}

std::string ReadFileText(const std::string& path) {
  std::string text;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[512];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
    std::fclose(file);
  }
  return text;
}

struct Ending {
  DWORD exitCode = STILL_ACTIVE;
  std::string report;
  std::string errorBoxText;  // empty when no error box came up
};

HWND FindErrorBox(DWORD processId) {
  HWND found = nullptr;
  for (HWND w = FindWindowA("#32770", kErrorCaption); w != nullptr;
       w = FindWindowExA(nullptr, w, "#32770", kErrorCaption)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == processId) found = w;
  }
  return found;
}

std::string BoxText(HWND box) {
  // The message is the box's static text control.
  std::string text;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char buffer[512] = {};
    char className[32] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") != 0) continue;
    GetWindowTextA(child, buffer, sizeof buffer);
    text += buffer;
  }
  return text;
}

Ending RunProbe(const std::string& way, int code) {
  const std::string report = OwnFolder() + "\\probe_" + way + ".txt";
  DeleteFileA(report.c_str());
  const std::string program = OwnFolder() + "\\program_probe.exe";
  std::string commandLine = "\"" + program + "\" " + way + " " + std::to_string(code) + " \"" + report + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  Ending ending;
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return ending;
  PumpUntil(
      [&] {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) return true;
        // The box is answered once its text is there: it can be found
        // while it is still being made, and again while it is torn down
        // after the answer, its text already gone. The text read before
        // answering is the one kept.
        if (HWND box = FindErrorBox(process.dwProcessId); box != nullptr && ending.errorBoxText.empty()) {
          ending.errorBoxText = BoxText(box);
          if (!ending.errorBoxText.empty()) PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
        return false;
      },
      kDeadlineMs);
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 99);
  WaitForSingleObject(process.hProcess, kDeadlineMs);
  GetExitCodeProcess(process.hProcess, &ending.exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ending.report = ReadFileText(report);
  DeleteFileA(report.c_str());
  return ending;
}

TEST(ProgramEnd, ReleaseRunsOnceThenShutdownThenExitWithTheCode) {
  const struct {
    const char* way;
    int code;
    DWORD exitCode;
    const char* report;
  } cases[] = {
      {"end", 7, 7, "entry\nrelease\nshutdown\n"},
      {"return", 5, 5, "entry\nrelease\nshutdown\n"},
      {"quit", 3, 3, "entry\nrelease\nshutdown\n"},
      {"end", 0, 0, "entry\nrelease\nshutdown\n"},
      // Through the main form: closed, the session ending, or may-close
      // ending the program as the utility's handler does.
      {"close-window", 6, 6, "entry\nmay-close\nrelease\nshutdown\n"},
      {"end-session", 6, 0, "entry\nmay-close\nrelease\nshutdown\n"},
      {"end-in-may-close", 8, 8, "entry\nmay-close\nrelease\nshutdown\n"},
      // Ending again from inside the release: no second release, the new
      // code, no shutdown of what the first end had not reached.
      {"end-in-release", 4, 5, "entry\nrelease\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.way) + " " + std::to_string(c.code));
    const Ending ending = RunProbe(c.way, c.code);
    EXPECT_EQ(c.exitCode, ending.exitCode);
    EXPECT_EQ(c.report, ending.report);
    EXPECT_EQ("", ending.errorBoxText);
  }
}

TEST(ProgramEnd, FatalErrorsShowTheErrorBoxAndExitWithMinusOne) {
  const struct {
    const char* way;
    const char* inText;
    const char* report;  // no release after a programming error
  } cases[] = {
      {"fatal", "probe index 0", "entry\n"},
      {"board", "board cell number out of range", "entry\n"},  // the board's own bounds check
      {"throw", "未处理的异常", "entry\n"},
      // Nothing of the program runs while the box is up, not even what was
      // already queued: here a close whose may-close would end the program
      // with its own code after the release, or would fault again and so
      // end the process before the box is answered.
      {"fatal-close-queued", "probe close queued", "entry\n"},
      {"fatal-again-queued", "probe close queued", "entry\n"},
      // An exception out of an event handler is not swallowed by the
      // window procedure.
      {"throw-in-may-close", "未处理的异常", "entry\nmay-close\n"},
      // Nor by a skinned host's window procedure, out of its owner's hook.
      {"throw-in-host-hook", "未处理的异常", "entry\nhook\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    const Ending ending = RunProbe(c.way, 6);
    EXPECT_EQ(static_cast<DWORD>(-1), ending.exitCode);
    EXPECT_NE(std::string::npos, ending.errorBoxText.find(c.inText)) << "[" << ending.errorBoxText << "]";
    EXPECT_EQ(c.report, ending.report);
  }
}

}  // namespace
