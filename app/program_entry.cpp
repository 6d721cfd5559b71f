#include "app/program_entry.h"

#include <string>

#include "app/main_window.h"
#include "app/program_globals.h"
#include "app/start_up_report.h"
#include "runtime/message_loop.h"
#include "runtime/program.h"
#include "skin/module/module_startup.h"

int ProgramEntry() {
  ConstructGlobals();
  ReportProgramStep("globals");
  RegisterReleaseRoutine([] {
    DestroyGlobals();
    ReportProgramStep("release");
  });
  ReportProgramStep("release routine");
  UIModuleInit();
  ReportProgramStep("module");
  // The main window lives until the program ends; the end destroys it.
  static MainWindow mainWindow(Automation());
  // Without a window nothing could ever end the message loop.
  if (!mainWindow.Load()) return 1;
  ReportProgramStep("main window, hot key " + std::to_string(Automation().HotkeyId));
  RunMessageLoop();
  return 0;
}
