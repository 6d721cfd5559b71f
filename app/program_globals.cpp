#include "app/program_globals.h"

#include <memory>

#include "runtime/fatal_error.h"
#include "skin/menu/popup_menu.h"

namespace {

std::unique_ptr<BoardAutomation>& AutomationGlobal() {
  static std::unique_ptr<BoardAutomation> automation;
  return automation;
}

}  // namespace

void ConstructGlobals() {
  AutomationGlobal() = std::make_unique<BoardAutomation>();
  // Empty until the module start-up adds its items.
  EditContextMenu.Clear();
  EditContextMenu.SetFixedWidth(0);
}

void DestroyGlobals() {
  std::unique_ptr<BoardAutomation>& automation = AutomationGlobal();
  if (!automation) return;
  BitmapDestroy(automation->ScreenBitmap);
  automation.reset();  // the board with its cells' images, the empty-cell reference
  EditContextMenu.Clear();
}

bool GlobalsExist() { return AutomationGlobal() != nullptr; }

BoardAutomation& Automation() {
  if (!GlobalsExist()) FatalRuntimeError("the program's globals do not exist");
  return *AutomationGlobal();
}
