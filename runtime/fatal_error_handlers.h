#pragma once
// Routes the C and C++ libraries' fatal ends (abort(), an uncaught
// exception) to FatalRuntimeError. The program shell installs it at start;
// test programs that check the run time's error box do too. Windows only.
void InstallFatalErrorHandlers();
