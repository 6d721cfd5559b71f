#include "controls/control_window.h"

#include <windowsx.h>

#include <vector>

#include "controls/control_messages.h"
#include "runtime/dib_surface.h"

namespace {

// A window's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Visible by its own style: a control is drawn for a backdrop even while
// the window it stands in is still hidden.
bool ShownByStyle(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

bool Overlap(const RECT& a, const RECT& b) {
  RECT common;
  return IntersectRect(&common, &a, &b) != FALSE;
}

// Asks window to draw itself at (x, y) of the graphics' current origin.
bool PaintWindowAt(HWND window, GpGraphics* graphics, int x, int y, ControlPaintWhat what) {
  Gdiplus::GraphicsState state = 0;
  GdipSaveGraphics(graphics, &state);
  GdipTranslateWorldTransform(graphics, static_cast<float>(x), static_cast<float>(y), Gdiplus::MatrixOrderPrepend);
  const bool drawn = SendMessageA(window, CM_PAINT_FOR_BACKDROP, reinterpret_cast<WPARAM>(graphics), what) == 1;
  GdipRestoreGraphics(graphics, state);
  return drawn;
}

ARGB FaceColour() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  return 0xFF000000u | (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
}

}  // namespace

void PaintBackdrop(HWND window, GpGraphics* graphics) {
  const HWND parent = GetParent(window);
  const RECT place = PlaceInParent(window);
  if (parent == nullptr || !PaintWindowAt(parent, graphics, -place.left, -place.top, kPaintWithBackdrop)) {
    BrushPtr face = SolidBrush(FaceColour());
    GdipFillRectangleI(graphics, face.get(), 0, 0, place.right - place.left, place.bottom - place.top);
  }
  // Siblings below this one, drawn bottom first.
  std::vector<HWND> below;
  for (HWND sibling = GetWindow(window, GW_HWNDNEXT); sibling != nullptr; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (ShownByStyle(sibling) && Overlap(place, PlaceInParent(sibling))) below.push_back(sibling);
  }
  for (auto it = below.rbegin(); it != below.rend(); ++it) {
    const RECT other = PlaceInParent(*it);
    PaintWindowAt(*it, graphics, other.left - place.left, other.top - place.top, kPaintWithChildren);
  }
}

int ControlWindow::Width() const {
  RECT client = {};
  GetClientRect(Handle(), &client);
  return client.right;
}

int ControlWindow::Height() const {
  RECT client = {};
  GetClientRect(Handle(), &client);
  return client.bottom;
}

bool ControlWindow::CreateControl(const char* className, HWND parent, const ControlRect& place, DWORD extraStyle) {
  Creation creation;
  creation.className = className;
  creation.parent = parent;
  creation.x = place.x;
  creation.y = place.y;
  creation.width = place.width;
  creation.height = place.height;
  creation.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | extraStyle;
  if (!Create(creation)) return false;
  // Later controls lie above earlier ones.
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return true;
}

void ControlWindow::PaintInto(HDC dc) {
  GraphicsPtr graphics = GraphicsOn(dc);
  if (!graphics) return;
  GdipSetClipRectI(graphics.get(), 0, 0, Width(), Height(), Gdiplus::CombineModeReplace);
  PaintScene(graphics.get());
}

void ControlWindow::PaintScene(GpGraphics* graphics) {
  PaintBackdrop(Handle(), graphics);
  DrawLook(graphics, Width(), Height());
}

void ControlWindow::PaintWithChildren(GpGraphics* graphics) {
  // What lies inside shows only within this control, as on the screen.
  Gdiplus::GraphicsState state = 0;
  GdipSaveGraphics(graphics, &state);
  GdipSetClipRectI(graphics, 0, 0, Width(), Height(), Gdiplus::CombineModeIntersect);
  DrawChildrenOver(graphics);
  GdipRestoreGraphics(graphics, state);
}

void ControlWindow::DrawChildrenOver(GpGraphics* graphics) {
  DrawLook(graphics, Width(), Height());
  const HWND top = GetWindow(Handle(), GW_CHILD);
  if (top == nullptr) return;
  for (HWND child = GetWindow(top, GW_HWNDLAST); child != nullptr; child = GetWindow(child, GW_HWNDPREV)) {
    if (!ShownByStyle(child)) continue;
    const RECT place = PlaceInParent(child);
    PaintWindowAt(child, graphics, place.left, place.top, kPaintWithChildren);
  }
}

void ControlWindow::Paint() {
  PAINTSTRUCT paint;
  const HDC screen = BeginPaint(Handle(), &paint);
  const int width = Width();
  const int height = Height();
  if (width > 0 && height > 0) {
    DibSurface buffer;
    buffer.Create(screen, width, height);
    if (buffer.dib() != nullptr) {
      PaintInto(buffer.dc());
      BitBlt(screen, 0, 0, width, height, buffer.dc(), 0, 0, SRCCOPY);
    }
  }
  EndPaint(Handle(), &paint);
}

void ControlWindow::Repaint() {
  if (Handle() != nullptr) InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT ControlWindow::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return OwnedWindow::HandleMessage(message, wParam, lParam);
}

int ControlWindow::PartAt(int, int) const { return kNoPart; }

int ControlWindow::WholeControlAt(int x, int y) const {
  return ControlRect{0, 0, Width(), Height()}.Contains(x, y) ? 0 : kNoPart;
}
void ControlWindow::PartPressed(int) {}
void ControlWindow::PartClicked(int) {}

bool ControlWindow::HandlePointer(UINT message, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_MOUSEMOVE: {
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, Handle(), 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
      }
      if (pointer_.Move(PartAt(x, y))) Repaint();
      return true;
    }
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      // With the capture held the pointer is still followed by WM_MOUSEMOVE.
      if (GetCapture() != Handle() && pointer_.Leave()) Repaint();
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const int part = PartAt(x, y);
      if (part == kNoPart) return true;
      SetCapture(Handle());
      if (pointer_.Down(part)) Repaint();
      // Last: a press may run a nested loop (the skin's window drag), in
      // which the program's handlers run.
      PartPressed(part);
      return true;
    }
    case WM_LBUTTONUP: {
      const int clicked = pointer_.Up(PartAt(x, y));
      if (GetCapture() == Handle()) ReleaseCapture();
      Repaint();
      // Last: the handler may do anything, even delete this control or end
      // the program.
      if (clicked != kNoPart) PartClicked(clicked);
      return true;
    }
    case WM_CAPTURECHANGED:
      if (pointer_.CaptureLost()) Repaint();
      return true;
    default:
      return false;
  }
}

LRESULT ControlWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_PRINTCLIENT:
      PaintInto(reinterpret_cast<HDC>(wParam));
      return 0;
    case CM_PAINT_FOR_BACKDROP: {
      auto* graphics = reinterpret_cast<GpGraphics*>(wParam);
      if (lParam == kPaintWithBackdrop) {
        PaintScene(graphics);
      } else {
        PaintWithChildren(graphics);
      }
      return 1;
    }
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: {
      // The pointer comes last: a press or a click may run code of the
      // program that deletes this control, after which nothing of it may
      // be touched, the object's table of virtual calls included.
      const LRESULT result = HandleControlMessage(message, wParam, lParam);
      HandlePointer(message, lParam);
      return result;
    }
    case WM_ENABLE:
      Repaint();
      break;
    default:
      break;
  }
  return HandleControlMessage(message, wParam, lParam);
}
