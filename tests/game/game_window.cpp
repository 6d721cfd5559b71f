/*
 * Creates a fixed-position window and passes the GameWindow object through CreateWindowExA's
 * create parameter into GWLP_USERDATA, so the static WindowProc can forward messages to
 * HandleMessage. Left-button presses go to GamePlay::Press, and each press triggers a repaint.
 * Each paint draws the whole client area into a BackBuffer DIB and copies it to the screen in one
 * blit. Cell pictures are laid out in window coordinates, frame included, and are shifted by the
 * client offset before drawing. The report file is written once by a one-shot timer after the
 * window is shown, and again after every removal.
 */
#include "tests/game/game_window.h"

#include <windowsx.h>

#include <cstring>
#include <utility>

#include "tests/game/report_file.h"
#include "tests/game/tile_art.h"

namespace {

constexpr char kClassName[] = "TestGameBoard";
constexpr char kTitle[] = "连连看角色 测试棋盘";
// Room for every cell picture and every click point with a margin.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 600;
// The board (185 pixels down the window) starts below the utility's main
// window at (20, 20, 391 x 232): the utility reads the board off the
// screen, so its own window must not cover it.
constexpr int kWindowLeft = 360;
constexpr int kWindowTop = 70;
// Identifier of the one-shot timer that triggers the first report.
constexpr UINT_PTR kReadyTimer = 1;
// Let the first frame reach the screen before announcing "ready".
constexpr UINT kReadyDelayMs = 200;
constexpr std::uint32_t kSelectionColour = 0x00FFD200;

// A top-down 32-bit DIB section selected into its own memory DC.
class BackBuffer {
 public:
  // On failure any of bitmap_, pixels_, dc_ or previous_ can stay null; callers must check Valid
  // before drawing.
  BackBuffer(HDC reference, int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so pixels_[y * width_ + x] counts y from the top,
    // the same order as TilePicture.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<std::uint32_t*>(bits);
    dc_ = CreateCompatibleDC(reference);
    // The DC's old bitmap is kept so the destructor can put it back.
    if (dc_ && bitmap_) previous_ = SelectObject(dc_, bitmap_);
  }
  ~BackBuffer() {
    // The old bitmap goes back into the DC before the DC and the DIB are deleted, so the DIB is no
    // longer selected when DeleteObject runs.
    if (previous_) SelectObject(dc_, previous_);
    if (dc_) DeleteDC(dc_);
    if (bitmap_) DeleteObject(bitmap_);
  }
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  // Requiring previous_ confirms that the DIB really was selected into the DC, so the final BitBlt
  // copies these pixels.
  bool Valid() const { return pixels_ && dc_ && previous_; }
  HDC Dc() const { return dc_; }

  void Fill(std::uint32_t colour) {
    for (int i = 0; i < width_ * height_; ++i) pixels_[i] = colour;
  }
  void Put(int x, int y, std::uint32_t colour) {
    // Put clips each pixel, so a picture or frame that runs past the client edge is cut off
    // instead of overrunning the buffer.
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[y * width_ + x] = colour;
  }

 private:
  int width_;
  int height_;
  HBITMAP bitmap_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// Top-left pixel of cell (column, row)'s picture in window coordinates.
POINT CellPictureInWindow(GridPos cell) {
  // Cell (2, 3), for example, starts at window pixel (45, 255). Columns are 31 apart and rows 35
  // apart.
  return {31 * (cell.column - 1) + 14, 35 * (cell.row - 1) + 185};
}

// A two-pixel frame in the gap around a picture, never inside any cell's
// 26 x 30 block, so selecting never changes what a capture reads.
void DrawSelection(BackBuffer& buffer, int left, int top) {
  // Ring r lies r pixels outside the picture's edge pixels. Its horizontal lines run from left - r
  // to left + 25 + r, so the horizontal and vertical loops together fill the corners.
  for (int ring = 2; ring <= 3; ++ring) {
    for (int x = left - ring; x < left + kTilePictureWidth + ring; ++x) {
      buffer.Put(x, top - ring, kSelectionColour);
      buffer.Put(x, top + kTilePictureHeight - 1 + ring, kSelectionColour);
    }
    for (int y = top - ring; y < top + kTilePictureHeight + ring; ++y) {
      buffer.Put(left - ring, y, kSelectionColour);
      buffer.Put(left + kTilePictureWidth - 1 + ring, y, kSelectionColour);
    }
  }
}

}  // namespace

// play_ holds its own GameGrid copy, and every removal changes that copy.
GameWindow::GameWindow(const GameGrid& grid, std::string reportPath)
    : play_(grid), reportPath_(std::move(reportPath)) {}

bool GameWindow::Create(HINSTANCE instance, int showCommand) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // A static procedure is registered; it finds the object through GWLP_USERDATA.
  windowClass.lpfnWndProc = &GameWindow::WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  // Registering the same class a second time fails, so Create works once per process.
  if (!RegisterClassExA(&windowClass)) return false;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // AdjustWindowRect turns the 640 x 600 client size into the outer size for this style, so the
  // board keeps its client geometry whatever the frame measures.
  AdjustWindowRect(&frame, style, FALSE);
  if (!CreateWindowExA(0, kClassName, kTitle, style, kWindowLeft, kWindowTop, frame.right - frame.left,
                       frame.bottom - frame.top, nullptr, nullptr, instance, this)) {
    return false;
  }
  // window_ was set in WindowProc during WM_NCCREATE, before CreateWindowExA returned.
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  // The timer fires kReadyDelayMs after the first paint has been requested. UpdateWindow has
  // already painted synchronously by then.
  SetTimer(window_, kReadyTimer, kReadyDelayMs, nullptr);
  return true;
}

LRESULT CALLBACK GameWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  GameWindow* self = nullptr;
  // WM_NCCREATE is where the create parameter first arrives. Any message sent before it finds no
  // pointer in the user data and goes straight to DefWindowProcA.
  if (message == WM_NCCREATE) {
    self = static_cast<GameWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = reinterpret_cast<GameWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  }
  return self ? self->HandleMessage(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT GameWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole client area
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN:
      // Press returns true only for a removal, so the report is rewritten only when the board
      // changes.
      if (play_.Press(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) WriteReport();
      // The repaint happens on every press, because a press that removes nothing can still change
      // or clear the selection. FALSE skips erasing.
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_TIMER:
      // The timer is killed on its first tick, so the startup "ready" report is written exactly
      // once.
      if (wParam == kReadyTimer) {
        KillTimer(window_, kReadyTimer);
        WriteReport();
        return 0;
      }
      break;
    case WM_DESTROY:
      KillTimer(window_, kReadyTimer);
      PostQuitMessage(0);
      return 0;
    // Clearing the user data stops any later message from reaching this object. The handle is kept
    // in a local because window_ is cleared before the default call.
    case WM_NCDESTROY: {
      HWND window = window_;
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

// This adds the frame and caption to the window-relative layout. If the client origin is 8 right
// of and 31 below the window corner, cell (1, 1)'s picture at window (14, 185) is drawn at client
// (6, 154).
POINT GameWindow::ClientOffsetInWindow() const {
  RECT windowRect{};
  POINT origin{0, 0};
  GetWindowRect(window_, &windowRect);
  ClientToScreen(window_, &origin);
  return {origin.x - windowRect.left, origin.y - windowRect.top};
}

void GameWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  RECT client{};
  GetClientRect(window_, &client);
  // The buffer matches the client rectangle, and Fill covers every pixel, which is why
  // WM_ERASEBKGND can be skipped.
  BackBuffer buffer(dc, client.right, client.bottom);
  if (buffer.Valid()) {
    buffer.Fill(kBoardBackground);
    const POINT offset = ClientOffsetInWindow();
    for (int row = 1; row <= GameGrid::kRows; ++row) {
      for (int column = 1; column <= GameGrid::kColumns; ++column) {
        const GridPos cell{column, row};
        const POINT inWindow = CellPictureInWindow(cell);
        const int left = inWindow.x - offset.x;
        const int top = inWindow.y - offset.y;
        // Kind 0 is an empty cell and shows only the background.
        const int kind = play_.Grid().Kind(cell);
        if (kind != 0) {
          const TilePicture picture = TileArt(kind);
          for (int y = 0; y < kTilePictureHeight; ++y)
            for (int x = 0; x < kTilePictureWidth; ++x) buffer.Put(left + x, top + y, picture[y * kTilePictureWidth + x]);
        }
        // The frame is drawn after the picture and lies outside every picture's area, so it never
        // overwrites tile pixels.
        if (play_.Selection() == cell) DrawSelection(buffer, left, top);
      }
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer.Dc(), 0, 0, SRCCOPY);
  }
  // EndPaint runs even when the buffer could not be built, so the update region is still
  // validated.
  EndPaint(window_, &paint);
}

void GameWindow::WriteReport() const {
  // An empty path turns reporting off.
  if (!reportPath_.empty()) ReplaceFileAtomically(reportPath_, play_.ReportText());
}
