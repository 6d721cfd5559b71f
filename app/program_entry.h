#pragma once
// The program's start, called once by the host run time (RunHostProgram)
// on the thread that becomes the user-interface thread. Windows only.

// In this order: the globals, the release routine, the skinned window
// module's start-up, the main window (whose created event shows the tool
// description and registers Home), the message loop. The program ends
// through EndProgram, which runs the release routine once. Returns 0 after
// the loop; 1 without a loop when the system refuses the main window.
int ProgramEntry();
