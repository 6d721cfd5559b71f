/*
 * Lists the running processes from a Toolhelp snapshot and the top-level windows by walking the
 * desktop's children in Z order, then FindTopWindow filters that window list against the given
 * criteria. A window's process name is found by joining its process id to the process list, which
 * is only taken when a process name is asked for. Each list function builds a fresh vector and
 * then moves it into the caller's list, so old contents are replaced even when nothing is found.
 */
#include "automation/window_finder.h"

#include <tlhelp32.h>

#include <algorithm>
#include <utility>

#include "automation/window_match.h"

namespace {

// TH32CS_SNAPALL (15): the walk reads only the process entries, but the
// finder's process snapshot is defined as one of everything.
constexpr DWORD kSnapshotEverything = 15;
constexpr DWORD kSnapshotModules = TH32CS_SNAPMODULE;  // 8
constexpr int kTextBufferSize = 255;

// Owns one snapshot handle and closes it when it goes out of scope; copying is deleted so the
// handle is closed once only.
class ToolhelpSnapshot {
 public:
  ToolhelpSnapshot(DWORD flags, DWORD processId) : handle_(CreateToolhelp32Snapshot(flags, processId)) {}
  ~ToolhelpSnapshot() {
    if (valid()) CloseHandle(handle_);
  }
  ToolhelpSnapshot(const ToolhelpSnapshot&) = delete;
  ToolhelpSnapshot& operator=(const ToolhelpSnapshot&) = delete;

  // A failed CreateToolhelp32Snapshot gives INVALID_HANDLE_VALUE; null is also treated as no
  // snapshot.
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::string WindowTextOf(HWND window) {
  char buffer[kTextBufferSize] = {};
  // A failed call returns 0, which gives an empty string; the clamp at zero keeps the size
  // conversion from ever seeing a negative length.
  const int length = GetWindowTextA(window, buffer, kTextBufferSize);
  return std::string(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

std::string ClassNameOf(HWND window) {
  char buffer[kTextBufferSize] = {};
  const int length = GetClassNameA(window, buffer, kTextBufferSize);
  return std::string(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

bool ProcessIsNamed(const std::vector<ProcessEntry>& processes, DWORD processId,
                    const std::string& processName) {
  return std::any_of(processes.begin(), processes.end(), [&](const ProcessEntry& entry) {
    return entry.processId == processId && ProcessNameMatches(entry.exeFileName, processName);
  });
}

}  // namespace

int ProcessList(std::vector<ProcessEntry>& list, bool withPaths) {
  std::vector<ProcessEntry> fresh;
  {
    // The snapshot is scoped to this block, so its handle is closed before the list is replaced.
    ToolhelpSnapshot snapshot(kSnapshotEverything, 0);
    if (snapshot.valid()) {
      PROCESSENTRY32 entry{};
      entry.dwSize = sizeof entry;
      for (BOOL more = Process32First(snapshot.get(), &entry); more;
           more = Process32Next(snapshot.get(), &entry)) {
        // Skipping id 0 keeps every ProcessEntry's processId non-zero.
        if (entry.th32ProcessID == 0) continue;
        ProcessEntry item;
        item.parentProcessId = entry.th32ParentProcessID;
        item.processId = entry.th32ProcessID;
        item.exeFileName = entry.szExeFile;
        // Each path costs a further module snapshot per process, taken only when paths are asked
        // for.
        if (withPaths) item.executablePath = ModulePath(entry.th32ProcessID);
        fresh.push_back(std::move(item));
      }
    }
  }
  list = std::move(fresh);
  return static_cast<int>(list.size());
}

std::string ModulePath(DWORD processId) {
  ToolhelpSnapshot snapshot(kSnapshotModules, processId);
  if (!snapshot.valid()) return {};
  MODULEENTRY32 module{};
  module.dwSize = sizeof module;
  if (!Module32First(snapshot.get(), &module)) return {};
  return module.szExePath;
}

int WindowList(std::vector<WindowEntry>& list, bool visibleOnly) {
  std::vector<WindowEntry> fresh;
  // GW_CHILD of the desktop gives the topmost top-level window, and GW_HWNDNEXT steps down the Z
  // order from it.
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (visibleOnly && !IsWindowVisible(window)) continue;
    WindowEntry item;
    item.windowHandle = window;
    item.threadId = GetWindowThreadProcessId(window, &item.processId);
    item.className = ClassNameOf(window);
    item.title = WindowTextOf(window);
    fresh.push_back(std::move(item));
  }
  list = std::move(fresh);
  return static_cast<int>(list.size());
}

WindowHandle FindTopWindow(const std::string& processName, const std::string& className,
                           const std::string& titlePattern) {
  // With no criteria at all, no window is returned rather than the topmost one.
  if (processName.empty() && className.empty() && titlePattern.empty()) return kNoWindow;

  std::vector<ProcessEntry> processes;
  if (!processName.empty()) ProcessList(processes, false);
  std::vector<WindowEntry> windows;
  // Hidden windows are included here, so a hidden window can be the match.
  WindowList(windows, false);

  for (const WindowEntry& entry : windows) {
    if (!processName.empty() && !ProcessIsNamed(processes, entry.processId, processName)) continue;
    if (!className.empty() && entry.className != className) continue;
    if (!titlePattern.empty() && !TitleMatches(entry.title, titlePattern)) continue;
    // The first passing window in Z order wins.
    return FromHwnd(entry.windowHandle);
  }
  return kNoWindow;
}
