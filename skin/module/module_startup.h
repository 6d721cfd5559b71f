#pragma once
// Start-up of the skinned window module: runs once, on the user-interface
// thread, after the program's globals exist and before its first window.
// It is the one place the module's shared values are made and published
// (skin/platform/module_values.h).
#include "skin/platform/module_values.h"

// Runs UIModuleStartup; always 0.
int UIModuleInit();

// In this order: starts GDI+ (once per process: runtime/gdiplus_startup.h),
// reads the Windows version, makes the default font and cursor, decodes the
// caption sprite, registers the window class "Ex_DirectUI" and adds the
// shared edit menu's items (EditContextMenu). The values are published
// after the class is registered, before the menu's items are added.
// Failures are not reported; see module_values.h for what each one leaves
// behind. A second run publishes nothing and adds no menu items: the first
// run's values and the edit menu as the first run left it stay
// (PublishModuleValues).
void UIModuleStartup();

// Stores the running Windows' major version in the values being made.
void ReadOsMajorVersion(ModuleValues& values);
