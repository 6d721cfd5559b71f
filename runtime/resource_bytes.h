#pragma once
// The bytes of a resource compiled into the program (pictures, music).
// Windows only.
#include <windows.h>

#include "runtime/bytes.h"

// A copy of the RCDATA (or other type) resource numbered id of the program;
// empty when there is none.
Bytes ResourceBytes(int id, LPCSTR type = MAKEINTRESOURCEA(10) /* RT_RCDATA */);
