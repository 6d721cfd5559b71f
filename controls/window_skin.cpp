/*
 * Window skin fills its parent's client area and draws it in two layers. The first is a still
 * bitmap of background, frame, icon and title, drawn once per size by DrawStill and dropped on
 * WM_SIZE. The second is the two caption buttons, drawn on every paint in their current state. A
 * press on the title bar hands the drag to the system, and clicks on the buttons minimise the
 * parent or post WM_CLOSE to it.
 */
#include "controls/window_skin.h"

#include "controls/control_kit.h"
#include "controls/state_pictures.h"

namespace {

const char kClassName[] = "ControlWindowSkin";
constexpr ARGB kTitleColour = 0xFFFFFFFF;

BitmapPtr WindowIcon(HWND window) {
  // Takes the small icon first, falls back to the big one, and scales either into the 16 x 16 icon
  // place.
  auto icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0));
  GpBitmap* bitmap = nullptr;
  if (icon == nullptr || GdipCreateBitmapFromHICON(icon, &bitmap) != Gdiplus::Ok) return nullptr;
  return BitmapPtr(bitmap);
}

std::string WindowTitle(HWND window) {
  // Titles longer than 255 characters are cut; GetWindowTextA always ends the copied text with a
  // null.
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

}  // namespace

WindowSkin::WindowSkin(HWND window, const std::vector<Bytes>& pictures) {
  DecodePictures(pictures_, pictures);
  RECT client = {};
  GetClientRect(window, &client);
  // The first layout uses the client size at creation; later sizes arrive through WM_SIZE.
  layout_ = LayOutWindowSkin(client.right, client.bottom);
  CreateControl(kClassName, window, ControlRect{0, 0, client.right, client.bottom});
}

int WindowSkin::ShownPicture(WindowSkinPart button) const {
  // Button pictures start at kSkinMinimise (2) or kSkinClose (5); close while hot gives 5 + 1 = 6.
  const int first = button == kPartClose ? kSkinClose : kSkinMinimise;
  return first + CaptionButtonPictureFor(Pointer().ShowsHot(button), Pointer().ShowsPressed(button));
}

void WindowSkin::DrawStill(int width, int height) {
  still_ = NewCanvasBitmap(width, height);
  GraphicsPtr graphics = GraphicsOn(still_.get());
  if (!graphics) return;
  const Picture& background = pictures_[kSkinBackground];
  // CoverSource chooses the part of the background that matches the window's proportions, so the
  // picture is cut rather than distorted.
  DrawPicturePart(graphics.get(), background, CoverSource(background.Width(), background.Height(), width, height),
                  ControlRect{0, 0, width, height});
  DrawPictureNineGrid(graphics.get(), pictures_[kSkinFrame], kSkinFrameMargins, ControlRect{0, 0, width, height});
  // The icon and title are read only when the still is drawn, so a later change shows only after a
  // resize redraws it.
  const HWND window = GetParent(Handle());
  if (BitmapPtr icon = WindowIcon(window)) {
    const ControlRect& place = layout_.icon;
    GdipDrawImageRectI(graphics.get(), icon.get(), place.x, place.y, place.width, place.height);
  }
  const ControlRect& title = layout_.title;
  DrawControlText(graphics.get(), WindowTitle(window), title, kTitleColour, TextAlign::Near, true);
}

void WindowSkin::DrawLook(GpGraphics* graphics, int width, int height) {
  // still_ is null when no canvas could be made, so the next paint tries again.
  if (!still_) DrawStill(width, height);
  if (still_) GdipDrawImageI(graphics, still_.get(), 0, 0);
  DrawPicture(graphics, pictures_[static_cast<std::size_t>(ShownPicture(kPartMinimise))], layout_.minimise);
  DrawPicture(graphics, pictures_[static_cast<std::size_t>(ShownPicture(kPartClose))], layout_.close);
}

int WindowSkin::PartAt(int x, int y) const { return WindowSkinPartAt(layout_, x, y); }

void WindowSkin::PartPressed(int part) {
  if (part != kPartTitle) return;
  // The system's own move loop drags the window while the button is held.
  ReleaseCapture();
  POINT cursor = {};
  GetCursorPos(&cursor);
  // The cursor point is in screen coordinates, which is what WM_NCLBUTTONDOWN takes.
  SendMessageA(GetParent(Handle()), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(cursor.x, cursor.y));
}

void WindowSkin::PartClicked(int part) {
  const HWND window = GetParent(Handle());
  if (part == kPartMinimise) ShowWindow(window, SW_MINIMIZE);
  // WM_CLOSE is posted rather than sent, so the close is handled after this mouse message ends.
  if (part == kPartClose) PostMessageA(window, WM_CLOSE, 0, 0);
}

LRESULT WindowSkin::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) {
    // WM_SIZE carries the new client width and height; the still is dropped so that the next paint
    // redraws it at this size.
    layout_ = LayOutWindowSkin(LOWORD(lParam), HIWORD(lParam));
    still_.reset();
    Repaint();
  }
  // Falls through so that the base class also handles WM_SIZE.
  return ControlWindow::HandleControlMessage(message, wParam, lParam);
}
