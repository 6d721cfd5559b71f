#pragma once
// The callbacks owners hand to the module's hosts, elements and menus. An
// empty function means "no routine": the module then calls nothing.
#include <functional>

#include "skin/element/element_parent.h"
#include "skin/platform/gdiplus_flat.h"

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

// A routine bound to an element's messages. parent is empty (false) for an
// element created at the top of its host's tree; it names the parent element,
// or the host window for an element that SetParent put at the top level.
using BoundRoutine =
    std::function<void(ElementParent parent, UIElement* element, UINT message, WPARAM wParam, LPARAM lParam)>;

// What a menu item runs when it is clicked and sends no command.
using MenuItemRoutine = std::function<void()>;
