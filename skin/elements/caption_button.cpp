#include "skin/elements/caption_button.h"

#include "runtime/loaded_image.h"
#include "skin/paint/image_drawing.h"
#include "skin/element/element_paint.h"
#include "skin/platform/module_values.h"

namespace {

// The fade level each event's new look starts from.
constexpr int kEnterAlpha = 102;
constexpr int kPressAlpha = 153;

}  // namespace

RectF CaptionSpriteCell(HWND window, std::uint32_t kind, int state) {
  return CaptionSpriteCellFor(kind, state, IsZoomed(window) != FALSE);
}

UIElement* CaptionButton::Create(ElementSite& home, int x, int y, int width, int height, std::uint32_t buttonKind,
                                 int isVisible) {
  if (cell != nullptr) return cell;
  kind = buttonKind;
  return UIElement::Create(home, MakeRectF(x, y, width, height), ELEM_CAPTION_BUTTON, isVisible, 0, nullptr,
                           kCaptionFadeInterval);
}

LRESULT CaptionButton::HandleMessage(UINT message, WPARAM, LPARAM) {
  switch (message) {
    case UIN_DESTROYED:
      kind = 0;
      state = STATE_NORMAL;
      break;
    case UIN_PAINT: DrawState(STATE_NORMAL, true); break;
    case UIM_MOUSEENTER: DrawState(STATE_HOVER, false, kEnterAlpha); break;
    case WM_LBUTTONDOWN: DrawState(STATE_PRESSED, false, kPressAlpha); break;
    case WM_LBUTTONUP: DrawState(STATE_HOVER, false, kPressAlpha); break;
    case UIM_MOUSELEAVE: DrawState(STATE_NORMAL); break;
    case WM_TIMER: FadeTick(); break;
    case UIM_CLICK: Click(); break;
    case UIM_QUERYPRESS: return 0;
    default: break;
  }
  return -1;
}

void CaptionButton::DrawState(int newState, bool force, std::optional<int> startAlpha) {
  if (newState == state && !force) return;
  // Noted before the paint: its repair runs at once, and code it reaches
  // may let the host, and this button with it, go.
  state = newState;
  Alpha(startAlpha.value_or(0));
  PaintContext context;
  if (BeginPaint(context)) {
    const RectF source = CaptionSpriteCell(window, kind, newState);
    // A kind or state without a cell leaves the button blank, as does a
    // sprite that could not be decoded.
    if (CaptionSprite() && source.width > 0 && source.height > 0) {
      DrawImageRectRect(context.graphics, CaptionSprite().get(), context.rect, source);
    }
    EndPaint(context);
  }
}

void CaptionButton::Click() {
  const CaptionAction action =
      CaptionClickAction(kind, disabled != 0, IsZoomed(window) != FALSE, IsIconic(window) != FALSE);
  switch (action) {
    case CaptionAction::None: break;
    case CaptionAction::Close: PostMessageA(window, WM_CLOSE, 0, 0); break;
    case CaptionAction::Maximise: PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0); break;
    case CaptionAction::Restore: PostMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0); break;
    case CaptionAction::Minimise: PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
  }
}
