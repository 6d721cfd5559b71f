// The element's properties: rectangle and moving, visibility, the disabled
// state with its dimming, focus, fade level, cursor, texts and bindings.
#include <algorithm>
#include <cmath>

#include "skin/element/ui_element.h"

namespace {

// The default dimming of a disabled element scales its fade ceiling by this.
constexpr double kDisabledDimming = 0.95;

// Clamps to the 0–255 fade range in 64 bits, so a scaled level outside int range cannot wrap. For
// example, 300 gives 255 and -5 gives 0.
int ClampLevel(long long level) { return static_cast<int>(std::clamp<long long>(level, 0, 255)); }

// Truncates toward zero, so 3.7 gives 3 and -1.5 gives -1. Every integer view of the float
// rectangle goes through this.
int Trunc(float value) { return static_cast<int>(value); }

}  // namespace

RectF UIElement::Rect(const RectF& value) {
  // Always repaints, because the last argument is 1. Fractional parts are dropped, so the stored
  // rectangle holds whole numbers.
  Move(Trunc(value.x), Trunc(value.y), Trunc(value.width), Trunc(value.height), 1);
  return rect;
}

int UIElement::Visible(int value) {
  // An unchanged value returns at once, so UIM_SHOWN or UIM_HIDDEN is not sent twice and nothing
  // is invalidated.
  if (value == visible) return visible;
  visible = value;
  Send(value ? UIM_SHOWN : UIM_HIDDEN, 0, 0);
  Invalidate();
  return visible;
}

int UIElement::Disabled(int value) {
  if (value == disabled) return disabled;
  // Focus is dropped and UIM_MOUSELEAVE sent before UIM_DISABLE, so the disabled element keeps
  // neither focus nor a hover look.
  if (HasFocus()) {
    site->DropFocus(this);
    Send(UIM_KILLFOCUS, 0, 0);
  }
  Send(UIM_MOUSELEAVE, 0, 0);
  const LRESULT answer = Send(UIM_DISABLE, 0, static_cast<LPARAM>(value));
  // Only an answer of -1 from the class applies the default dimming. Disabling with a ceiling of
  // 255 gives 242.25, stored as 242; enabling divides by the same factor.
  if (answer == -1) {
    // Truncated toward zero; the level stays a level even after MaxAlpha
    // stored something outside 0-255.
    const double scaled = value ? maxAlpha * kDisabledDimming : maxAlpha / kDisabledDimming;
    maxAlpha = ClampLevel(static_cast<long long>(scaled));
  }
  disabled = value;
  Invalidate();
  return disabled;
}

int UIElement::Focusable(int value) {
  focusable = value;
  return focusable;
}

int UIElement::HasFocus() const { return site && site->FocusedElement() == this ? 1 : 0; }

bool UIElement::ShowsFocusCue() const { return site != nullptr && site->FocusCueElement() == this; }

void UIElement::Repaint() {
  // Nothing is posted without a window. The host's repaint message carries the element's id in
  // lParam.
  if (window) PostMessageA(window, HostMessages().repaint, 0, static_cast<LPARAM>(id_));
}

void UIElement::Invalidate() { PostInvalidate(window, this, REPAINT_QUEUED); }

void UIElement::Move(std::optional<int> x, std::optional<int> y, std::optional<int> width,
                     std::optional<int> height, int repaint) {
  // A missing argument keeps the current value, so the Left, Top, Width and Height setters each
  // change one side only.
  const int newX = x.value_or(Trunc(rect.x));
  const int newY = y.value_or(Trunc(rect.y));
  const int newWidth = width.value_or(Trunc(rect.width));
  const int newHeight = height.value_or(Trunc(rect.height));

  previousRect = rect;
  rect = RectF{static_cast<float>(newX), static_cast<float>(newY), static_cast<float>(newWidth),
               static_cast<float>(newHeight)};
  // Children move with the parent. Going from x 10 to x 30 gives dx -20, and ShiftDescendants
  // subtracts it, adding 20 to each descendant's x.
  ShiftDescendants(this, Trunc(previousRect.x - rect.x), Trunc(previousRect.y - rect.y));

  // Both sizes hold whole numbers, so any change of width or height passes this test. A pure move
  // keeps the surfaces.
  if (std::fabs(rect.width - previousRect.width) > 1e-7f || std::fabs(rect.height - previousRect.height) > 1e-7f) {
    // The class repaints its new, blank bitmap on UIM_RESIZED.
    MakeSurfaces(newWidth, newHeight);
    Send(UIM_RESIZED, static_cast<WPARAM>(newWidth), static_cast<LPARAM>(newHeight));
  }
  // The old and new rectangles both go to the site's pending repaints. This covers where the
  // element was and where it is now; a hidden element or repaint 0 skips it.
  if (repaint && visible && window && site) SendRepaintRects(window, site->PendingRepaints(), previousRect, rect);
}

std::string UIElement::TooltipText(const std::string& text, bool apply) {
  // The text is stored whether or not it is applied. Without a site, apply changes nothing
  // further.
  tooltipText = text;
  if (apply) SetTooltip(text);
  return tooltipText;
}

void UIElement::SetTooltip(const std::string& text) {
  if (site) site->Tooltip(this, text);
}

void UIElement::Bind(UINT message, BoundRoutine routine) { bindings.Bind(message, std::move(routine)); }

int UIElement::MaxAlpha(int value, bool invalidate) {
  // Stored unclamped; Alpha and Disabled clamp it where they use it.
  maxAlpha = value;
  if (invalidate) Invalidate();
  return maxAlpha;
}

int UIElement::Alpha(int value) {
  const bool fades = site && site->FadeEffects();
  // Without fade effects the level jumps straight to the ceiling, ending any fade at once.
  const int level = fades ? value : maxAlpha;
  const int ceiling = ClampLevel(maxAlpha);
  alpha = ClampLevel(level);
  // Both tests matter when maxAlpha lies outside 0–255. With maxAlpha 300, a level of 260 clamps
  // to 255, meets the ceiling and ends the fade even though 260 < 300.
  if (level >= maxAlpha || alpha >= ceiling) {
    // The fade is over: the look has reached its ceiling.
    alpha = ceiling;
    // Ending the fade stops the timer keyed by the element's id and drops the previous image.
    if (window) KillTimer(window, id_);
    previousImage.reset();
  }
  return alpha;
}

void UIElement::FadeTick() {
  // Each tick adds kFadeStep to the current level. Alpha stops the timer once the ceiling is
  // reached.
  Alpha(Alpha() + kFadeStep);
  Invalidate();
}

int UIElement::FadeInterval(int value) {
  fadeInterval = value;
  return fadeInterval;
}

LRESULT UIElement::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  return ElementSend(this, message, wParam, lParam);
}

HCURSOR UIElement::Cursor(ULONG_PTR value, bool isHandle) {
  // A handle is used as given. Otherwise value is a predefined system cursor id, loaded with no
  // module.
  cursor = isHandle ? reinterpret_cast<HCURSOR>(value) : LoadCursorA(nullptr, MAKEINTRESOURCEA(value));
  return cursor;
}

std::string UIElement::Tag(const std::string& text) {
  tag = text;
  return tag;
}

int UIElement::Left() const { return Trunc(rect.x); }
int UIElement::Top() const { return Trunc(rect.y); }
int UIElement::Width() const { return Trunc(rect.width); }
int UIElement::Height() const { return Trunc(rect.height); }

int UIElement::Left(int value) {
  Move(value);
  return Left();
}

int UIElement::Top(int value) {
  Move(std::nullopt, value);
  return Top();
}

int UIElement::Width(int value) {
  Move(std::nullopt, std::nullopt, value);
  return Width();
}

int UIElement::Height(int value) {
  Move(std::nullopt, std::nullopt, std::nullopt, value);
  return Height();
}
