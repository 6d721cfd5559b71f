#include "skin/module/module_startup.h"

#include <windows.h>
#include <winternl.h>

#include <utility>

#include "runtime/gdiplus_startup.h"
#include "skin/menu/edit_menu_items.h"
#include "skin/menu/popup_menu.h"
#include "skin/module/ui_class.h"
#include "skin/platform/module_values.h"
#include "skin/platform/skin_pictures.h"
#include "skin/text/fonts.h"

namespace {

// Offset of the OS major version in a 32-bit process environment block.
constexpr size_t kPebOsMajorVersionOffset = 0xA4;

}  // namespace

void ReadOsMajorVersion(ModuleValues& values) {
  // The version Windows records for this process, as the process sees it.
  // (GCC cannot see that the thread block read through fs: is not an array.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  const auto* peb = reinterpret_cast<const unsigned char*>(NtCurrentTeb()->ProcessEnvironmentBlock);
#pragma GCC diagnostic pop
  values.osMajorVersion = static_cast<int>(*reinterpret_cast<const ULONG*>(peb + kPebOsMajorVersionOffset));
}

void UIModuleStartup() {
  // GDI+ is started once for the whole process; when the controls' kit or
  // a test started it first, the token is theirs.
  StartGdiplus();

  // The values are made here in their order and published together once
  // the class is registered; until then the module reads none of them (the
  // default font's own fallback finds no default font yet).
  ModuleValues values;
  ReadOsMajorVersion(values);
  values.defaultFont = CreateDefaultFont(SystemFontEnvironment());
  SetDefaultCursor(values, reinterpret_cast<UINT_PTR>(IDC_ARROW), false);
  // The sprite is stored without its PNG signature. Its memory stays with
  // the image for the life of the process.
  values.captionSprite = LoadImageFromBytes(CaptionSpriteBytes(), true);
  // A class that exists already is fine: windows are created by its name.
  UIClassOptions uiClass;
  uiClass.className = kUIClassName;
  uiClass.cursor = values.defaultCursor;
  uiClass.windowProcedure = UIClassWndProc;
  RegisterUIClass(uiClass, &values.classIcon);
  // A second run publishes nothing, and then adds nothing either: the edit
  // menu keeps the items (and whatever the program has made of them) that
  // the first run gave it.
  if (!PublishModuleValues(std::move(values))) return;

  // Last: the shared edit menu gets its items.
  AddEditMenuItems(EditContextMenu);
}

int UIModuleInit() {
  UIModuleStartup();
  return 0;
}
