// The host's properties and its owner's hooks. Each operation only stores
// a value; whatever reads the field later (skin painter, window procedure,
// input dispatch, close animation) gives it its effect, so nothing is
// repainted here.
#include <utility>

#include "skin/host/ui_host.h"

bool UIHost::DragMove() const { return dragMove; }

bool UIHost::DragMove(bool value) {
  dragMove = value;
  return dragMove;
}

int UIHost::BorderStyle() const { return borderStyle; }

int UIHost::BorderStyle(int value) {
  borderStyle = value;
  return borderStyle;
}

void UIHost::SetShadowColour(COLORREF colour) { shadowColour = colour; }

void UIHost::SetCloseAnimation(int type) { closeAnimation = type; }

void UIHost::SetCursor(ULONG_PTR value, bool isHandle) {
  // An unknown system cursor id leaves no cursor: the window then shows none
  // over its free areas.
  cursor = isHandle ? reinterpret_cast<HCURSOR>(value) : LoadCursorA(nullptr, MAKEINTRESOURCEA(value));
}

void UIHost::SetBackgroundDrawnHandler(BackgroundDrawnHandler handler) { onBackgroundDrawn = std::move(handler); }
void UIHost::SetMessageHook(MessageHook hook) { messageHook = std::move(hook); }
void UIHost::SetSizeChangedHandler(SizeChangedHandler handler) { onSizeChanged = std::move(handler); }
void UIHost::SetLeftDownHandler(ElementEventHandler handler) { onLeftDown = std::move(handler); }
void UIHost::SetLeftUpHandler(ElementEventHandler handler) { onLeftUp = std::move(handler); }
void UIHost::SetClickHandler(ElementEventHandler handler) { onClick = std::move(handler); }
void UIHost::SetDoubleClickHandler(ElementEventHandler handler) { onDoubleClick = std::move(handler); }
void UIHost::SetRightDownHandler(ElementEventHandler handler) { onRightDown = std::move(handler); }
void UIHost::SetRightUpHandler(ElementEventHandler handler) { onRightUp = std::move(handler); }
void UIHost::SetMouseLeaveHandler(ElementEventHandler handler) { onMouseLeave = std::move(handler); }
void UIHost::SetMouseEnterHandler(ElementEventHandler handler) { onMouseEnter = std::move(handler); }
void UIHost::SetGotFocusHandler(ElementEventHandler handler) { onGotFocus = std::move(handler); }
void UIHost::SetLostFocusHandler(ElementEventHandler handler) { onLostFocus = std::move(handler); }
