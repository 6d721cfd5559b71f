/*
 * Draws a group box as a translucent rounded card with a header band, a rule under it, a border,
 * an icon and a one-line title; setting the title repaints only when it differs.
 */
#include "controls/group_box.h"

#include "controls/control_kit.h"

namespace {

const char kClassName[] = "ControlGroupBox";
constexpr float kCornerRadius = 4;
constexpr ARGB kCardFill = 0x73FFFFFF;
constexpr ARGB kHeaderFill = 0x66FFFFFF;
constexpr ARGB kBorder = 0xD98FAFD3;
constexpr ARGB kHeaderRule = 0x998FAFD3;
constexpr ARGB kTitleColour = 0xFF1B3556;

}  // namespace

GroupBox::GroupBox(HWND parent, const ControlRect& place, std::string title, const Bytes& icon)
    : title_(std::move(title)), icon_(icon) {
  CreateControl(kClassName, parent, place);
}

void GroupBox::SetTitle(const std::string& title) { Update(title_, title); }

void GroupBox::DrawLook(GpGraphics* graphics, int width, int height) {
  // One less than the size, with the path at 0.5, keeps the 1-pixel border on whole pixels inside
  // the window: width 100 gives a path spanning 0.5 to 99.5.
  const float w = static_cast<float>(width) - 1;
  const float h = static_cast<float>(height) - 1;
  PathPtr card = RoundedRectangle(0.5f, 0.5f, w, h, kCornerRadius);
  BrushPtr cardFill = SolidBrush(kCardFill);
  GdipFillPath(graphics, cardFill.get(), card.get());

  // The header: a stronger band, clipped to the card's rounded top.
  const float header = static_cast<float>(kHeaderHeight);
  Gdiplus::GraphicsState state = 0;
  GdipSaveGraphics(graphics, &state);
  // Clipping to the card keeps the header's square rectangle from spilling past the rounded top
  // corners; the saved state is restored before the rule and border are drawn.
  GdipSetClipPath(graphics, card.get(), Gdiplus::CombineModeIntersect);
  BrushPtr headerFill = SolidBrush(kHeaderFill);
  GdipFillRectangle(graphics, headerFill.get(), 0, 0, static_cast<float>(width), header);
  GdipRestoreGraphics(graphics, state);
  if (height > kHeaderHeight + 1) {
    PenPtr rule = SolidPen(kHeaderRule, 1);
    GdipDrawLine(graphics, rule.get(), 1, header + 0.5f, w, header + 0.5f);
  }
  PenPtr border = SolidPen(kBorder, 1);
  GdipDrawPath(graphics, border.get(), card.get());

  DrawPicture(graphics, icon_, IconPlace());
  const ControlRect title = TitlePlace(width);
  DrawControlText(graphics, title_, title, kTitleColour, TextAlign::Near, true);
}
