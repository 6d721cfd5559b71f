#include "skin/module/module_startup.h"

#include <windows.h>
#include <winternl.h>

#include "runtime/gdiplus_startup.h"
#include "skin/menu/edit_menu_items.h"
#include "skin/menu/popup_menu.h"
#include "skin/module/module_globals.h"
#include "skin/module/skin_pictures.h"
#include "skin/module/ui_class.h"
#include "skin/text/fonts.h"

namespace {

// Offset of the OS major version in a 32-bit process environment block.
constexpr size_t kPebOsMajorVersionOffset = 0xA4;

}  // namespace

void ReadOsMajorVersion() {
  // The version Windows records for this process, as the process sees it.
  // (GCC cannot see that the thread block read through fs: is not an array.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  const auto* peb = reinterpret_cast<const unsigned char*>(NtCurrentTeb()->ProcessEnvironmentBlock);
#pragma GCC diagnostic pop
  OsMajorVersion = static_cast<int>(*reinterpret_cast<const ULONG*>(peb + kPebOsMajorVersionOffset));
}

void UIModuleStartup() {
  // GDI+ is started once for the whole process; when the controls' kit or
  // a test started it first, the token is theirs.
  StartGdiplus();

  ReadOsMajorVersion();
  DefaultFont = CreateDefaultFont(SystemFontEnvironment());
  SetDefaultCursor(reinterpret_cast<UINT_PTR>(IDC_ARROW), false);
  // The sprite is stored without its PNG signature. Its memory stays with
  // the image for the life of the process.
  CaptionSprite = LoadImageFromBytes(SkinPictureBytes(kCaptionSpriteId), true);
  // A class that exists already is fine: windows are created by its name.
  UIClassOptions uiClass;
  uiClass.className = kUIClassName;
  uiClass.windowProcedure = UIClassWndProc;
  RegisterUIClass(uiClass);

  // Last: the shared edit menu gets its items.
  AddEditMenuItems(EditContextMenu);
}

int UIModuleInit() {
  UIModuleStartup();
  return 0;
}
