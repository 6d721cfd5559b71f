#pragma once
// Snapshot of a window's whole rectangle, frame included, as the bytes of a
// 24-bit BMP file; empty when the handle is not a window. Windows only.
#include <windows.h>

#include "runtime/bytes.h"

Bytes SnapshotWindow(HWND window);
