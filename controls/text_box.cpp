/*
 * Text box paints a rounded, translucent white panel with a one-pixel border. It then draws its
 * text clipped to TextPlace, so wrapped lines that run past the bottom are cut off.
 */
#include "controls/text_box.h"

#include "controls/control_kit.h"

namespace {

const char kClassName[] = "ControlTextBox";
constexpr float kCornerRadius = 3;
constexpr ARGB kPanelFill = 0xE6FFFFFF;
constexpr ARGB kBorder = 0xFFB4C6DC;
constexpr ARGB kTextColour = 0xFF2A2F36;

}  // namespace

TextBox::TextBox(HWND parent, const ControlRect& place, std::string text) : text_(std::move(text)) {
  CreateControl(kClassName, parent, place);
}

void TextBox::SetText(const std::string& text) { Update(text_, text); }

void TextBox::DrawLook(GpGraphics* graphics, int width, int height) {
  // The half-pixel offset and the one-pixel shrink put the 1-pixel border on whole pixels inside
  // the box.
  PathPtr panel = RoundedRectangle(0.5f, 0.5f, static_cast<float>(width) - 1, static_cast<float>(height) - 1,
                                       kCornerRadius);
  BrushPtr fill = SolidBrush(kPanelFill);
  GdipFillPath(graphics, fill.get(), panel.get());
  PenPtr border = SolidPen(kBorder, 1);
  GdipDrawPath(graphics, border.get(), panel.get());

  const ControlRect place = TextPlace(width, height);
  Gdiplus::GraphicsState state = 0;
  // The graphics state is saved and restored so the clip does not stay on the graphics after this
  // draw.
  GdipSaveGraphics(graphics, &state);
  GdipSetClipRectI(graphics, place.x, place.y, place.width, place.height, Gdiplus::CombineModeIntersect);
  DrawControlText(graphics, text_, place, kTextColour, TextAlign::Near, false);
  GdipRestoreGraphics(graphics, state);
}
