#pragma once
// The test game as a child process: started with its command line, waited
// for through its report file, closed at the end (WM_CLOSE to its windows,
// a wait, and termination only as a last resort). Windows only.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "tests/automation/game_report.h"
#include "tests/automation/test_windows.h"
#include "tests/runtime/message_pump.h"

inline std::string CurrentFolder() {
  char path[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, path);
  return path;
}

// The whole file, read with every kind of sharing so the game can replace
// it meanwhile; nothing when it does not exist.
inline std::optional<std::string> ReadSharedFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  CloseHandle(file);
  return text;
}

// Starts program with its arguments; the process (its thread's handle
// already closed), or all zero when it did not start.
inline PROCESS_INFORMATION StartProgram(const std::string& program, const std::string& arguments) {
  std::string commandLine = "\"" + program + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return PROCESS_INFORMATION{};
  CloseHandle(process.hThread);
  process.hThread = nullptr;
  return process;
}

class GameProcess {
 public:
  // Starts test_game.exe (next to this program's folder, in ..\game) with
  // `arguments` and "--report reportPath".
  GameProcess(const std::string& arguments, std::string reportPath) : reportPath_(std::move(reportPath)) {
    DeleteFileA(reportPath_.c_str());
    process_ = StartProgram(OwnFolder() + "\\..\\game\\test_game.exe",
                            arguments + " --report \"" + reportPath_ + "\"");
  }
  ~GameProcess() { Close(); }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return process_.hProcess != nullptr; }
  DWORD Id() const { return process_.dwProcessId; }
  const std::string& ReportPath() const { return reportPath_; }

  std::optional<GameReport> Report() const {
    const std::optional<std::string> text = ReadSharedFile(reportPath_);
    return text ? ParseGameReport(*text) : std::nullopt;
  }

  // The first report that satisfies `accept`, waiting up to `timeout`.
  template <class Accept>
  std::optional<GameReport> WaitForReport(Accept accept, std::chrono::milliseconds timeout) const {
    std::optional<GameReport> report;
    PumpUntil([&] { report = Report(); return report && accept(*report); }, timeout);
    if (report && !accept(*report)) report.reset();
    return report;
  }

  // Asks the game to close, waits, and ends it the hard way only when it
  // does not. Returns the exit code (or STILL_ACTIVE when unknown).
  DWORD Close() {
    if (!Started()) return STILL_ACTIVE;
    EnumWindows(&GameProcess::CloseWindowOfProcess, static_cast<LPARAM>(process_.dwProcessId));
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 5000);
    }
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &exitCode);
    CloseHandle(process_.hProcess);
    process_ = {};
    return exitCode;
  }

 private:
  static BOOL CALLBACK CloseWindowOfProcess(HWND window, LPARAM processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(processId)) PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
  }

  PROCESS_INFORMATION process_{};
  std::string reportPath_;
};
