#include "skin/paint/blur_behind.h"

#include <cstring>
#include <memory>

#include "runtime/gdi_owners.h"
#include "skin/paint/skin_styles.h"
#include "skin/platform/module_values.h"

namespace {

using IsCompositionEnabledFn = HRESULT(WINAPI*)(BOOL*);
using EnableBlurBehindWindowFn = HRESULT(WINAPI*)(HWND, const DWM_BLURBEHIND*);

struct ModuleFreer {
  using pointer = HMODULE;
  void operator()(HMODULE module) const { FreeLibrary(module); }
};

// The address of an exported function as its own type (through void*, as
// GetProcAddress answers with a generic function type).
template <class Fn>
Fn ProcAddress(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A library of the system folder, loaded by its full path so that a file of
// the same name beside the program or in the current folder is never taken.
HMODULE LoadSystemLibrary(const char* fileName) {
  char path[MAX_PATH];
  const UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length + 1 + std::strlen(fileName) >= MAX_PATH) return nullptr;
  path[length] = '\\';
  std::strcpy(path + length + 1, fileName);
  return LoadLibraryA(path);
}

// dwmapi.dll and its two entry points, loaded on first use and kept for the
// life of the process; null where the system has no such library.
struct DwmEntryPoints {
  std::unique_ptr<void, ModuleFreer> module{LoadSystemLibrary("dwmapi.dll")};
  IsCompositionEnabledFn isCompositionEnabled =
      module ? ProcAddress<IsCompositionEnabledFn>(module.get(), "DwmIsCompositionEnabled") : nullptr;
  EnableBlurBehindWindowFn enableBlurBehindWindow =
      module ? ProcAddress<EnableBlurBehindWindowFn>(module.get(), "DwmEnableBlurBehindWindow") : nullptr;
};

const DwmEntryPoints& Dwm() {
  static const DwmEntryPoints entryPoints;
  return entryPoints;
}

BlurBehindSystem MakeRunningSystem() {
  BlurBehindSystem system;
  system.isCompositionEnabled = [] {
    BOOL enabled = FALSE;
    if (!Dwm().isCompositionEnabled || FAILED(Dwm().isCompositionEnabled(&enabled))) return FALSE;
    return enabled;
  };
  system.enableBlurBehind = [](HWND window, const DWM_BLURBEHIND& blur) {
    if (Dwm().enableBlurBehindWindow) Dwm().enableBlurBehindWindow(window, &blur);
  };
  return system;
}

}  // namespace

const BlurBehindSystem& RunningBlurBehindSystem() {
  static BlurBehindSystem system = MakeRunningSystem();
  system.osMajorVersion = OsMajorVersion();  // published by module start-up
  return system;
}

BOOL ApplyBlurBehind(HWND window, int left, int top, int right, int bottom, int corner, int borderStyle) {
  return ApplyBlurBehind(RunningBlurBehindSystem(), window, left, top, right, bottom, corner, borderStyle);
}

BOOL ApplyBlurBehind(const BlurBehindSystem& system, HWND window, int left, int top, int right, int bottom,
                     int corner, int borderStyle) {
  if (system.osMajorVersion <= 5 || borderStyle == BORDER_PLAIN) return FALSE;
  BOOL composition = system.isCompositionEnabled ? system.isCompositionEnabled() : FALSE;
  if (!composition) return FALSE;

  GdiRegionPtr region(CreateRoundRectRgn(left, top, right, bottom, corner, corner));
  DWM_BLURBEHIND blur{};
  blur.dwFlags = DWM_BB_ENABLE | DWM_BB_BLURREGION;
  blur.fEnable = TRUE;
  blur.hRgnBlur = static_cast<HRGN>(region.get());
  blur.fTransitionOnMaximized = FALSE;
  if (system.enableBlurBehind) system.enableBlurBehind(window, blur);
  return composition;
}
