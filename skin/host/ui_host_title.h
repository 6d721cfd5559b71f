#pragma once
// The host's title: a label reading the window's text once at attach and
// following every WM_SETTEXT afterwards, while the window's own text stays
// as it was. Its place comes from the caption layout.
#include <windows.h>

#include <string>

class UIHost;

// The window's text as GetWindowTextA reads it into 256 bytes: at most
// 255 bytes (a longer title is cut, a two-byte character possibly split).
std::string WindowText(HWND window);

// Creates the host's title label, making the label object first when the
// host has none: white glowing text on one line ending in an ellipsis,
// at (0, 11), 18 pixels high and 0 wide until the caption is laid out.
void CreateTitleLabel(UIHost& host);

// WM_SETTEXT: the title label shows text (null: nothing) when the host has
// a title.
void FollowWindowText(UIHost& host, const char* text);
