/*
 * Implements the text label. Create stores the options and the text, then creates an element that
 * is not focusable and has no fade timer. The created notification measures the text before
 * CreatedHook runs, and paints, resizes and, for a focusable label, focus changes redraw it. Paint
 * draws the border, then the gradient over it, then the text clipped to the inset area, with
 * PreDrawHook able to move the text rectangle just before drawing.
 */
#include "skin/elements/ui_label.h"

#include "skin/element/element_paint.h"
#include "skin/paint/painting.h"
#include "skin/text/text.h"

UIElement* UILabel::Create(ElementPlace place, int x, int y, int width, int height, const std::string& value,
                           const LabelOptions& options) {
  // A second Create must not replace the font and format the live label
  // draws with.
  if (cell != nullptr) return cell;

  // The text's format: the alignment and trimming given, "&" drawn as it is.
  TakeTextOptions(options, MakeElementFormat(options.align, options.trimming, kHotkeyPrefixNone));
  // The options carry no vertical alignment, so each label starts centred and only VerticalAlign
  // changes it later.
  verticalAlign = LABEL_ALIGN_CENTRE;
  wrap = options.wrap;
  gradientMode = options.gradientMode;
  gradientColour1 = options.gradientColour1;
  gradientColour2 = options.gradientColour2;
  borderColour = options.borderColour;
  autoTextColour = options.autoTextColour;
  text = value;
  return CreateOrRelease(place, MakeRectF(x, y, width, height), ELEM_LABEL, options.visible, 0, 0);
}

LRESULT UILabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT answer = BeforeMessage(message, wParam, lParam);
  if (answer != -1) return answer;

  switch (message) {
    case UIN_CREATED:
      Measure();
      CreatedHook();
      break;
    case UIN_DESTROYED:
      text.clear();
      ReleaseFontAndFormat();
      break;
    case UIN_PAINT:
      Paint();
      break;
    case WM_TIMER:
      FadeTick();
      break;
    case UIM_SETFOCUS:
    case UIM_KILLFOCUS:
      // Only a label whose Focusable is non-zero repaints on a focus change, since only then can
      // the focus frame appear or go.
      if (Focusable() != 0) Paint();
      break;
    case UIM_RESIZED:
      // The text is measured again before the repaint because the measuring layout is built from
      // the element's rectangle.
      Measure();
      Paint();
      break;
    default:
      break;
  }
  return -1;
}

void UILabel::Measure() {
  // The layout comes from the rectangle, the wrap flag and the font's one-line height, so wrapped
  // and single-line text are measured differently.
  const RectF layout = LabelMeasureLayout(rect, wrap != 0, FontHeightOf(graphics.get(), font.get()));
  const TextSize size = MeasureWithin(text, layout);
  textWidth = size.width;
  textHeight = size.height;
}

std::string UILabel::Text(const std::string& value) {
  text = value;
  Measure();
  Repaint();
  return text;
}

ARGB UILabel::GradientColour1(ARGB value) { return StoreAndRepaint(gradientColour1, value); }

ARGB UILabel::GradientColour2(ARGB value) { return StoreAndRepaint(gradientColour2, value); }

int UILabel::GradientMode(int value) { return StoreAndRepaint(gradientMode, value); }

int UILabel::Trimming() const { return SetFormatTrimming(format.get()); }

int UILabel::Trimming(int value) {
  // Only Repaint follows the format change; textWidth and textHeight keep their last measurement.
  SetFormatTrimming(format.get(), value);
  Repaint();
  return Trimming();
}

int UILabel::Alignment() const { return FormatAlignment(format.get()); }

int UILabel::Alignment(int value) {
  FormatAlignment(format.get(), value);
  Repaint();
  return Alignment();
}

int UILabel::Wrap(int value) { return StoreAndRepaint(wrap, value); }

int UILabel::VerticalAlign(int value) { return StoreAndRepaint(verticalAlign, value); }

std::uint32_t UILabel::BorderColour(std::uint32_t value) { return StoreAndRepaint(borderColour, value); }

void UILabel::PreDrawHook(RectF&) {}

LRESULT UILabel::BeforeMessage(UINT, WPARAM, LPARAM) { return -1; }

void UILabel::CreatedHook() {}

void UILabel::Paint() {
  PaintContext context;
  if (!BeginPaint(context)) return;
  GpGraphics* g = context.graphics;
  const RectF bounds{0, 0, rect.width, rect.height};

  // OUTLINE_NONE skips the border; any other value is drawn as an outline style or an ARGB colour.
  if (borderColour != OUTLINE_NONE) DrawBorder(g, bounds, borderColour);
  // The gradient lies over the border.
  if (gradientMode != -1) FillGradient(g, bounds, gradientColour1, gradientColour2, gradientMode);

  // An empty text skips the clip, the text and the focus frame alike, so an empty label never
  // shows the dashed frame.
  if (!text.empty()) {
    const RectF area = LabelTextArea(bounds);
    SetClipRect(g, area, Gdiplus::CombineModeReplace);
    RectF textRect = LabelTextRect(area, wrap != 0, verticalAlign, textHeight);
    // The hook runs after the clip is set, so a moved rectangle is still cut to the inset area.
    PreDrawHook(textRect);
    DrawTextWithEffect(g, textRect, AnsiToWide(text), font.get(), DrawingTextColour(), format.get(), textEffect,
                       effectColour);
    ResetClip(g);
    if (ShowsFocusCue()) DrawBorder(g, bounds, OUTLINE_DASHED);
  }
  EndPaint(context);
}
