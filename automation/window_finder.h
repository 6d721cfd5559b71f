#pragma once
// Top-level window and process finder: lists the running processes (Toolhelp
// snapshot) and the top-level windows in Z order, and finds the first window
// that matches a process name, a class name and a title pattern.
#include <windows.h>

#include <string>
#include <vector>

#include "automation/board.h"

struct ProcessEntry {
  DWORD parentProcessId = 0;
  DWORD processId = 0;         // never 0: such entries are skipped
  std::string exeFileName;     // as the snapshot gives it
  std::string executablePath;  // empty unless paths were asked for
};

struct WindowEntry {
  HWND windowHandle = nullptr;
  DWORD processId = 0;  // the process that created the window
  DWORD threadId = 0;   // the thread that created the window
  std::string className;  // at most 254 bytes
  std::string title;      // at most 254 bytes
};

// Replaces list with the running processes; returns their number (0 when no
// snapshot can be taken).
int ProcessList(std::vector<ProcessEntry>& list, bool withPaths);

// The path of the process's executable; empty when it cannot be read.
std::string ModulePath(DWORD processId);

// Replaces list with the top-level windows in Z order, topmost first; hidden
// ones too unless visibleOnly. Returns their number.
int WindowList(std::vector<WindowEntry>& list, bool visibleOnly = true);

// The first top-level window in Z order, hidden ones included, that passes
// every criterion given (an empty text applies none): its process's exe
// file name equals processName up to ASCII letter case; its class name
// equals className exactly; titlePattern occurs in the quoted title (see
// TitleMatches). kNoWindow when none passes or no criterion is given.
WindowHandle FindTopWindow(const std::string& processName, const std::string& className,
                           const std::string& titlePattern);

inline HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline WindowHandle FromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }
