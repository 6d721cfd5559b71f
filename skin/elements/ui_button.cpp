/*
 * Implements the push button. Create fills the shared text options and the button's fields, then
 * the base creates the element with a 60 ms fade timer. HandleMessage lets BeforeMessage claim a
 * message first. It then registers the access key and measures on creation, releases the font and
 * format on destruction, and drives the fade on WM_TIMER. Every other message becomes a look
 * change through LookChangeFor. Paint stores the new state and fade level, then draws the
 * background (or lets the hook draw it), the clipped caption and the focus frame.
 */
#include "skin/elements/ui_button.h"

#include "skin/paint/painting.h"
#include "skin/text/text.h"

namespace {

constexpr int kButtonFadeInterval = 60;

}  // namespace

UIElement* UIButton::Create(ElementPlace place, int x, int y, int width, int height, const std::string& text,
                            const ButtonOptions& options) {
  // A second Create must not replace the format and font the live button
  // draws with.
  if (cell != nullptr) return cell;

  // The caption's format: near alignment, no trimming, "&" shown as an
  // underline.
  TakeTextOptions(options, MakeElementFormat(0, 0, kHotkeyPrefixShow));
  // Square under an element unless told otherwise; at the top level, as its
  // site's skin.
  rounded = options.rounded.value_or(place.site() != nullptr ? place.site()->BorderStyle() : 0);
  caption = text;
  return CreateOrRelease(place, MakeRectF(x, y, width, height), ELEM_BUTTON, options.visible, 1,
                         kButtonFadeInterval);
}

LRESULT UIButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT answer = BeforeMessage(message, wParam, lParam);
  // A claimed message returns here untouched, skipping all of the button's own handling below.
  if (answer != -1) return answer;

  switch (message) {
    case UIN_CREATED:
      // Both steps wait for creation: RegisterAccessKey needs the element's window, and measuring
      // needs the element's graphics.
      RegisterAccessKey(this, caption);
      MeasureCaption();
      break;
    case UIN_DESTROYED:
      ReleaseFontAndFormat();
      caption.clear();
      break;
    case WM_TIMER:
      FadeTick();
      break;
    default:
      if (const auto change = LookChangeFor(message, focusable != 0, state)) {
        // The caption is measured before the paint because its layout takes the element's new
        // width, and CaptionRect centres by the measured size.
        if (message == UIM_RESIZED) MeasureCaption();
        Paint(change->state, change->fadeFrom);
      }
      break;
  }
  return -1;
}

void UIButton::MeasureCaption() {
  const TextSize size = MeasureWithin(caption, OneLineLayout());
  captionWidth = size.width;
  captionHeight = size.height;
}

std::string UIButton::Caption(const std::string& value) {
  caption = value;
  RegisterAccessKey(this, caption);
  MeasureCaption();
  Repaint();
  return caption;
}

int UIButton::Rounded(int value) { return StoreAndRepaint(rounded, value); }

int UIButton::DrawBackgroundHook(const PaintContext&, int) { return 0; }

int UIButton::DrawContentHook(const PaintContext&, int, const RectF&) { return 0; }

LRESULT UIButton::BeforeMessage(UINT, WPARAM, LPARAM) { return -1; }

void UIButton::DrawDefaultBackground(GpGraphics* g, float w, float h, const ButtonLookArgb& look) {
  RectF face{0, 0, w - 1, h - 1};
  PathPtr clip;
  // The fill is clipped to a 4-pixel-radius path of the full size, so its corners do not show
  // outside the rounded borders.
  if (rounded != 0) {
    clip = RoundRectPath(RectF{0, 0, w, h}, 4);
    SetClipPath(g, clip.get(), Gdiplus::CombineModeReplace);
  }
  FillRoundRect(g, face, 3, look.faceFill);
  FillGradient(g, face, look.gradientTop, look.gradientBottom, GRADIENT_VERTICAL);
  const RectF inner{1, 1, w - 3, h - 3};
  if (rounded == 0) {
    DrawBorder(g, face, look.outerBorder);
    DrawBorder(g, inner, look.innerBorder);
  } else {
    // The clip is dropped before the borders so the round-rect outlines, which reach the face's
    // edges, are not cut by the path.
    clip.reset();
    ResetClip(g);
    DrawRoundRect(g, face, 3, look.outerBorder);
    DrawRoundRect(g, inner, 3, look.innerBorder);
  }
  // The faint line runs along the last pixel row, from x 1 to w - 3, in both the square and the
  // rounded look.
  DrawLine(g, look.bottomLine, 1, h - 1, w - 3, h - 1, 1);
}

void UIButton::Paint(int newState, int fadeFrom) {
  // An unknown state has no look: checked before anything changes.
  static_cast<void>(ButtonLook(newState));
  state = newState;
  // The fade begins at fadeFrom; 255 shows the new look at once, while lower values start from a
  // more transparent bitmap.
  Alpha(fadeFrom);

  PaintContext context;
  if (!BeginPaint(context)) return;
  GpGraphics* g = context.graphics;
  const float w = rect.width;
  const float h = rect.height;

  if (DrawBackgroundHook(context, state) == 0) {
    DrawDefaultBackground(g, w, h, ButtonLookColours(state, site->SkinColour()));
  }

  // For example, an 80 x 24 button clips its caption to the rectangle 3, 3, 74, 18, so neither the
  // text nor its effect spills onto the borders.
  SetClipRect(g, CaptionClip(w, h), Gdiplus::CombineModeReplace);
  const RectF captionRect = CaptionRect(w, h, captionWidth, captionHeight, state == STATE_PRESSED);
  const int cue = DrawContentHook(context, state, captionRect);

  DrawTextWithEffect(g, captionRect, AnsiToWide(caption), font.get(), DrawingTextColour(), format.get(), textEffect,
                     effectColour);
  ResetClip(g);

  // The clip was reset above because the dashed frame at 2, 2 lies outside the 3-pixel caption
  // clip. A non-zero DrawContentHook answer suppresses the frame.
  if (cue == 0 && ShowsFocusCue()) {
    DrawBorder(g, RectF{2, 2, w - 5, h - 5}, OUTLINE_DASHED);
  }
  EndPaint(context);
}
