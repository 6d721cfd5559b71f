#pragma once
// GDI+ is started once per process, by whichever of its users comes first
// (the skinned window module's start-up, the controls' kit, a test
// program), and stays started until the process ends: the users share the
// objects they make (the default font, decoded pictures), and shutting GDI+
// down under one of them would break the others. Windows only.
#include <windows.h>

// Starts GDI+ (version 1, no debug callback, its own background thread,
// external codecs) the first time it is called; every later call returns
// the same token without starting it again. 0 when GDI+ did not start: the
// failure is kept, and every GDI+ call then fails and draws nothing.
ULONG_PTR StartGdiplus();

// The token StartGdiplus got; 0 before the first start, or when it failed.
ULONG_PTR GdiplusToken();
