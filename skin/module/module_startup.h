#pragma once
// Start-up of the skinned window module: runs once, on the user-interface
// thread, after the program's globals exist and before its first window.

// Runs UIModuleStartup; always 0.
int UIModuleInit();

// In this order: starts GDI+ (once per process: runtime/gdiplus_startup.h),
// reads the Windows version, makes the default font and cursor, decodes the
// caption sprite, registers the window class "Ex_DirectUI" and adds the
// shared edit menu's items (EditContextMenu). Failures are not reported;
// see module_globals.h for what each one leaves behind.
void UIModuleStartup();

// Stores the running Windows' major version in OsMajorVersion.
void ReadOsMajorVersion();
