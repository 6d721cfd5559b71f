#pragma once
// Programs of the Linux machine Wine runs on (xdotool, import), started
// from a Windows test: Wine starts a Unix executable named in CreateProcess
// itself, but gives no handle to wait on. So the command runs in /bin/sh,
// which then writes the command's exit status to a file this waits for.
// Under Wine only.
#include <windows.h>

#include <chrono>
#include <string>

#include "tests/automation/game_process.h"

// The Unix path of a Windows path (Wine's kernel32 knows it); empty when
// there is none.
inline std::string UnixPath(const std::string& windowsPath) {
  using ToUnix = char*(CDECL*)(const WCHAR*);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return std::string();
  const std::wstring wide(windowsPath.begin(), windowsPath.end());  // the test's paths are ASCII
  char* unix = toUnix(wide.c_str());
  if (unix == nullptr) return std::string();
  std::string path(unix);
  HeapFree(GetProcessHeap(), 0, unix);
  return path;
}

// Runs `command` (a /bin/sh command line; no double quotes in it) and
// waits for it; its exit status, or -1 when it did not start or end in time.
inline int RunHostCommand(const std::string& command, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const std::string statusFile = CurrentFolder() + "\\host_command_status.txt";
  DeleteFileA(statusFile.c_str());
  std::string line = "/bin/sh -c \"" + command + "; echo $? > '" + UnixPath(statusFile) + "'\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    const std::optional<std::string> status = ReadSharedFile(statusFile);
    if (status && !status->empty() && status->back() == '\n') return std::atoi(status->c_str());
    Sleep(1);
  } while (std::chrono::steady_clock::now() < deadline);
  return -1;
}
