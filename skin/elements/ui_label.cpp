#include "skin/elements/ui_label.h"

#include "skin/paint/colour.h"
#include "skin/paint/paint_colour.h"
#include "skin/paint/paint_context.h"
#include "skin/paint/paint_shapes.h"
#include "skin/paint/paint_text.h"
#include "skin/text/text_conversion.h"
#include "skin/text/text_format.h"

namespace {

constexpr int kStringFormatNoWrap = 4096;
constexpr int kHotkeyPrefixNone = 0;
// A fade level step per tick of a fade timer, as every element uses.
constexpr int kFadeStep = 51;
constexpr ARGB kDefaultTextColour = ArgbFromColour(0x000000, 210);

// The text's format: one line per line break, the alignment and trimming
// given, "&" drawn as it is. The temporary TextFormat does not own it.
StringFormatPtr MakeTextFormat(int align, int trimming) {
  TextFormat maker;
  maker.Create(kStringFormatNoWrap, 0, false);
  maker.Alignment(align, true);
  maker.Trimming(trimming, true);
  maker.HotkeyPrefix(kHotkeyPrefixNone, true);
  return StringFormatPtr(maker.Handle());
}

}  // namespace

UIElement* UILabel::Create(HWND window, int x, int y, int width, int height, const std::string& value,
                           const LabelOptions& options) {
  return CreateUnder(window, x, y, width, height, value, options);
}

UIElement* UILabel::Create(UIElement* parent, int x, int y, int width, int height, const std::string& value,
                           const LabelOptions& options) {
  return CreateUnder(parent, x, y, width, height, value, options);
}

template <class ParentT>
UIElement* UILabel::CreateUnder(ParentT parent, int x, int y, int width, int height, const std::string& value,
                                const LabelOptions& options) {
  // A second Create must not replace the font and format the live label
  // draws with.
  if (cell != nullptr) return cell;

  TakeCreationFont(font, options.fontName, options.fontSize, options.fontStyle);
  format = MakeTextFormat(options.align, options.trimming);
  verticalAlign = LABEL_ALIGN_CENTRE;
  wrap = options.wrap;
  gradientMode = options.gradientMode;
  gradientColour1 = options.gradientColour1;
  gradientColour2 = options.gradientColour2;
  textEffect = options.textEffect;
  borderColour = options.borderColour;
  textColour = options.textColour.value_or(kDefaultTextColour);
  effectColour = options.effectColour;
  autoTextColour = options.autoTextColour;
  text = value;

  const RectF area{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                   static_cast<float>(height)};
  UIElement* handle = UIElement::Create(parent, area, ELEM_LABEL, options.visible, 0, nullptr, 0);
  if (handle == nullptr) {
    // Refused: nothing will ever destroy this element, so give back what
    // was made for it now.
    FreeFont();
    format.reset();
  }
  return handle;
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
      FreeFont();
      format.reset();
      break;
    case UIN_PAINT:
      Paint();
      break;
    case WM_TIMER:
      Alpha(Alpha() + kFadeStep);
      Invalidate();
      break;
    case UIM_SETFOCUS:
    case UIM_KILLFOCUS:
      if (Focusable() != 0) Paint();
      break;
    case UIM_RESIZED:
      Measure();
      Paint();
      break;
    default:
      break;
  }
  return -1;
}

void UILabel::Measure() {
  const RectF layout = LabelMeasureLayout(rect, wrap != 0, FontHeightOf(graphics.get(), font.get()));
  const TextSize size = MeasureRounded(graphics.get(), text, font.get(), format.get(), layout);
  textWidth = size.width;
  textHeight = size.height;
}

std::string UILabel::Text(const std::string& value) {
  text = value;
  Measure();
  Repaint();
  return text;
}

ARGB UILabel::TextColour(ARGB value) { return StoreAndRepaint(textColour, value); }

ARGB UILabel::EffectColour(ARGB value) { return StoreAndRepaint(effectColour, value); }

ARGB UILabel::GradientColour1(ARGB value) { return StoreAndRepaint(gradientColour1, value); }

ARGB UILabel::GradientColour2(ARGB value) { return StoreAndRepaint(gradientColour2, value); }

int UILabel::GradientMode(int value) { return StoreAndRepaint(gradientMode, value); }

std::string UILabel::FontName() const { return font.Family(); }

std::string UILabel::FontName(const std::string& family) {
  font.ChangeFamily(family);
  Measure();
  Repaint();
  return FontName();
}

int UILabel::FontStyle() const { return font.Style(); }

int UILabel::FontStyle(int style) {
  font.ChangeStyle(style);
  Measure();
  Repaint();
  return FontStyle();
}

int UILabel::FontSize() const { return font.Size(); }

int UILabel::FontSize(int size) {
  font.ChangeSize(size);
  Measure();
  Repaint();
  return FontSize();
}

int UILabel::Trimming() const { return SetFormatTrimming(format.get(), 0, false); }

int UILabel::Trimming(int value) {
  SetFormatTrimming(format.get(), value, true);
  Repaint();
  return Trimming();
}

GpFont* UILabel::Font(GpFont* value) {
  font.Take(value);
  Measure();
  Repaint();
  return font.get();
}

GpStringFormat* UILabel::StringFormat(GpStringFormat* value) {
  // The format already held stays; another replaces and frees it.
  if (value != format.get()) format.reset(value);
  Measure();
  Repaint();
  return format.get();
}

int UILabel::Alignment() const { return FormatAlignment(format.get(), 0, false); }

int UILabel::Alignment(int value) {
  FormatAlignment(format.get(), value, true);
  Repaint();
  return Alignment();
}

int UILabel::Wrap(int value) { return StoreAndRepaint(wrap, value); }

int UILabel::VerticalAlign(int value) { return StoreAndRepaint(verticalAlign, value); }

int UILabel::TextEffect(int value) { return StoreAndRepaint(textEffect, value); }

std::uint32_t UILabel::BorderColour(std::uint32_t value) { return StoreAndRepaint(borderColour, value); }

int UILabel::AutoTextColour(int value) { return StoreAndRepaint(autoTextColour, value); }

void UILabel::FreeFont() { font.Free(); }

void UILabel::PreDrawHook(RectF&) {}

LRESULT UILabel::BeforeMessage(UINT, WPARAM, LPARAM) { return -1; }

void UILabel::CreatedHook() {}

void UILabel::Paint() {
  PaintContext context;
  if (!BeginElementPaint(this, context)) return;
  GpGraphics* g = context.graphics;
  const RectF bounds{0, 0, rect.width, rect.height};

  if (borderColour != OUTLINE_NONE) DrawBorder(g, bounds, borderColour);
  // The gradient lies over the border.
  if (gradientMode != -1) FillGradient(g, bounds, gradientColour1, gradientColour2, gradientMode);

  if (!text.empty()) {
    const RectF area = LabelTextArea(bounds);
    SetClipRect(g, area, Gdiplus::CombineModeReplace);
    ARGB colour = textColour;
    if (autoTextColour != 0) {
      colour = ArgbFromColour(IsBackgroundDark(window, rect) ? 0xFFFFFF : 0x000000, textColour >> 24);
    }
    RectF textRect = LabelTextRect(area, wrap != 0, verticalAlign, textHeight);
    PreDrawHook(textRect);
    DrawTextWithEffect(g, textRect, AnsiToWide(text), font.get(), colour, format.get(), textEffect, effectColour);
    ResetClip(g);
    if (FocusCueOf(host) == this) DrawBorder(g, bounds, OUTLINE_DASHED);
  }
  EndElementPaint(this, context);
}
