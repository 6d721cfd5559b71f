#include "skin/elements/ui_button.h"

#include "skin/paint/colour.h"
#include "skin/paint/paint_colour.h"
#include "skin/paint/paint_shapes.h"
#include "skin/paint/paint_text.h"
#include "skin/text/text_conversion.h"
#include "skin/text/text_format.h"
#include "skin/text/access_key.h"
#include "skin/host/ui_host.h"
#include "skin/platform/window_helpers.h"

namespace {

constexpr int kStringFormatNoWrap = 4096;
constexpr int kHotkeyPrefixShow = 1;
constexpr int kButtonFadeInterval = 60;
constexpr ARGB kDefaultTextColour = ArgbFromColour(0x000000, 210);

// The caption's format: one line, near alignment, no trimming, "&" shown as
// an underline. The temporary TextFormat does not own it; the button does.
StringFormatPtr MakeCaptionFormat() {
  TextFormat maker;
  maker.Create(kStringFormatNoWrap, 0, false);
  maker.Alignment(0, true);
  maker.Trimming(0, true);
  maker.HotkeyPrefix(kHotkeyPrefixShow, true);
  return StringFormatPtr(maker.Handle());
}

}  // namespace

int RegisterAccessKey(UIElement* element, const std::string& caption) {
  if (element == nullptr || element->window == nullptr) return 0;
  const int key = AccessKeyOfCaption(caption);
  const LRESULT answer = SendMessageA(element->window, UIM_ACCESSKEY, reinterpret_cast<WPARAM>(element),
                                      static_cast<LPARAM>(key));
  return answer == 1 ? 1 : 0;
}

UIElement* UIButton::Create(HWND window, int x, int y, int width, int height, const std::string& text,
                            const ButtonOptions& options) {
  const UIHost* parentHost = HostOfWindow(window);
  return CreateUnder(window, x, y, width, height, text, options, parentHost ? parentHost->borderStyle : 0);
}

UIElement* UIButton::Create(UIElement* parent, int x, int y, int width, int height, const std::string& text,
                            const ButtonOptions& options) {
  return CreateUnder(parent, x, y, width, height, text, options, 0);
}

template <class ParentT>
UIElement* UIButton::CreateUnder(ParentT parent, int x, int y, int width, int height, const std::string& text,
                                 const ButtonOptions& options, int defaultRounded) {
  // A second Create must not replace the format and font the live button
  // draws with.
  if (cell != nullptr) return cell;

  format = MakeCaptionFormat();
  TakeCreationFont(font, options.fontName, options.fontSize, options.fontStyle);
  textColour = options.textColour.value_or(kDefaultTextColour);
  textEffect = options.textEffect;
  effectColour = options.effectColour;
  rounded = options.rounded.value_or(defaultRounded);
  caption = text;

  const RectF area{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                   static_cast<float>(height)};
  UIElement* handle = UIElement::Create(parent, area, ELEM_BUTTON, options.visible, 1, nullptr, kButtonFadeInterval);
  if (handle == nullptr) {
    // Refused: nothing will ever destroy this element, so give back what
    // was made for it now.
    FreeFont();
    format.reset();
  }
  return handle;
}

LRESULT UIButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT answer = BeforeMessage(message, wParam, lParam);
  if (answer != -1) return answer;

  switch (message) {
    case UIN_CREATED:
      RegisterAccessKey(this, caption);
      MeasureCaption();
      break;
    case UIN_DESTROYED:
      FreeFont();
      format.reset();
      caption.clear();
      break;
    case WM_TIMER:
      Alpha(Alpha() + kButtonFadeStep);
      Invalidate();
      break;
    default:
      if (const auto change = LookChangeFor(message, focusable != 0, state)) {
        if (message == UIM_RESIZED) MeasureCaption();
        Paint(change->state, change->fadeFrom);
      }
      break;
  }
  return -1;
}

void UIButton::MeasureCaption() {
  RectF layout = rect;
  layout.height = FontHeightOf(graphics.get(), font.get());
  const TextSize size = MeasureRounded(graphics.get(), caption, font.get(), format.get(), layout);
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

ARGB UIButton::TextColour(ARGB value) { return StoreAndRepaint(textColour, value); }

int UIButton::TextEffect(int value) { return StoreAndRepaint(textEffect, value); }

std::string UIButton::FontName() const { return font.Family(); }

std::string UIButton::FontName(const std::string& family) {
  font.ChangeFamily(family);
  MeasureCaption();
  Repaint();
  return FontName();
}

int UIButton::FontStyle() const { return font.Style(); }

int UIButton::FontStyle(int style) {
  font.ChangeStyle(style);
  MeasureCaption();
  Repaint();
  return FontStyle();
}

int UIButton::FontSize() const { return font.Size(); }

int UIButton::FontSize(int size) {
  font.ChangeSize(size);
  MeasureCaption();
  Repaint();
  return FontSize();
}

GpFont* UIButton::Font(GpFont* value) {
  font.Take(value);
  MeasureCaption();
  Repaint();
  return font.get();
}

GpStringFormat* UIButton::StringFormat(GpStringFormat* value) {
  // The format already held stays; another replaces and frees it.
  if (value != format.get()) format.reset(value);
  MeasureCaption();
  Repaint();
  return format.get();
}

ARGB UIButton::EffectColour(ARGB value) { return StoreAndRepaint(effectColour, value); }

int UIButton::Rounded(int value) { return StoreAndRepaint(rounded, value); }

int UIButton::AutoTextColour(int value) { return StoreAndRepaint(autoTextColour, value); }

void UIButton::FreeFont() { font.Free(); }

int UIButton::DrawBackgroundHook(const PaintContext&, int) { return 0; }

int UIButton::DrawContentHook(const PaintContext&, int, const RectF&) { return 0; }

LRESULT UIButton::BeforeMessage(UINT, WPARAM, LPARAM) { return -1; }

void UIButton::DrawDefaultBackground(GpGraphics* g, float w, float h, const ButtonLookArgb& look) {
  RectF face{0, 0, w - 1, h - 1};
  PathPtr clip;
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
    clip.reset();
    ResetClip(g);
    DrawRoundRect(g, face, 3, look.outerBorder);
    DrawRoundRect(g, inner, 3, look.innerBorder);
  }
  DrawLine(g, look.bottomLine, 1, h - 1, w - 3, h - 1, 1);
}

void UIButton::Paint(int newState, int fadeFrom) {
  // An unknown state has no look: checked before anything changes.
  static_cast<void>(ButtonLook(newState));
  state = newState;
  Alpha(fadeFrom);

  PaintContext context;
  if (!BeginElementPaint(this, context)) return;
  GpGraphics* g = context.graphics;
  const float w = rect.width;
  const float h = rect.height;

  if (DrawBackgroundHook(context, state) == 0) {
    DrawDefaultBackground(g, w, h, ButtonLookColours(state, host->skinColour));
  }

  SetClipRect(g, CaptionClip(w, h), Gdiplus::CombineModeReplace);
  const RectF captionRect = CaptionRect(w, h, captionWidth, captionHeight, state == STATE_PRESSED);
  const int cue = DrawContentHook(context, state, captionRect);

  ARGB colour = textColour;
  if (autoTextColour != 0) {
    colour = ArgbFromColour(IsBackgroundDark(window, rect) ? 0xFFFFFF : 0x000000, textColour >> 24);
  }
  DrawTextWithEffect(g, captionRect, AnsiToWide(caption), font.get(), colour, format.get(), textEffect,
                     effectColour);
  ResetClip(g);

  if (cue == 0 && FocusCueOf(host) == this) {
    DrawBorder(g, RectF{2, 2, w - 5, h - 5}, OUTLINE_DASHED);
  }
  EndElementPaint(this, context);
}
