#pragma once
// The routines a host's owner hands it: the message hook asked first for
// every message, the element events, the background-drawn and size-changed
// notices. An empty function means "no routine": the host then calls
// nothing.
#include <functional>

#include "runtime/gdiplus_flat.h"

class UIElement;

// Asked first for every message of a hosted window. Returns -1 to let the
// host handle the message; anything else is the message's result.
using MessageHook = std::function<LRESULT(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

// A host's mouse, click and focus events: the element concerned and its type.
using ElementEventHandler =
    std::function<void(HWND window, UIElement* element, WPARAM wParam, LPARAM lParam, int elementType)>;

// Called by the skin painter once the skin is drawn, with the graphics it
// drew through and the window's size.
using BackgroundDrawnHandler = std::function<void(HWND window, GpGraphics* graphics, int width, int height)>;

// Called when a hosted window's size changes.
using SizeChangedHandler = std::function<void(HWND window, int width, int height)>;
