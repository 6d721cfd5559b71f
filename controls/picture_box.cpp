/*
 * Picture box renders each frame of its picture once into a bitmap of the box's size, then shows
 * one frame at a time. The constructor creates the window first, because the frames are drawn at
 * Width() x Height(). It arms the timer for the first frame only when the schedule is animated.
 * Each WM_TIMER kills the system timer and calls FrameDue, which advances the schedule, arms the
 * timer again for the new frame's delay and repaints.
 */
#include "controls/picture_box.h"

namespace {

const char kClassName[] = "ControlPictureBox";
constexpr UINT_PTR kFrameTimerId = 1;
constexpr PROPID kFrameDelayProperty = 0x5100;  // PropertyTagFrameDelay

// The delays of every frame in hundredths of a second, as the GIF stores
// them; empty when the picture has none.
std::vector<int> StoredDelays(GpImage* image, int frames) {
  UINT size = 0;
  // A property smaller than the item header holds no values, so the picture counts as having no
  // delays.
  if (GdipGetPropertyItemSize(image, kFrameDelayProperty, &size) != Gdiplus::Ok || size < sizeof(Gdiplus::PropertyItem))
    return {};
  std::vector<unsigned char> buffer(size);
  auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.data());
  if (GdipGetPropertyItem(image, kFrameDelayProperty, size, item) != Gdiplus::Ok) return {};
  const auto* values = static_cast<const LONG*>(item->value);
  // item->length is in bytes, and each delay is one LONG.
  const int count = static_cast<int>(item->length / sizeof(LONG));
  std::vector<int> delays;
  // Frames beyond the stored values get 0: three frames with two stored values give {v0, v1, 0}.
  for (int i = 0; i < frames; ++i) delays.push_back(i < count ? static_cast<int>(values[i]) : 0);
  return delays;
}

}  // namespace

// The system timer of the box's own window.
class PictureBox::WindowTimer final : public FrameTimer {
 public:
  explicit WindowTimer(HWND window) : window_(window) {}
  void Arm(int milliseconds) override { SetTimer(window_, kFrameTimerId, static_cast<UINT>(milliseconds), nullptr); }
  void Cancel() override { KillTimer(window_, kFrameTimerId); }

 private:
  HWND window_;
};

PictureBox::PictureBox(HWND parent, const ControlRect& place, const Bytes& picture, std::unique_ptr<FrameTimer> timer)
    : timer_(std::move(timer)) {
  if (!CreateControl(kClassName, parent, place)) return;
  // The window timer needs Handle(), so it can only be made after the window exists.
  if (!timer_) timer_ = std::make_unique<WindowTimer>(Handle());
  PrepareFrames(Picture(picture));
  if (schedule_.Animated()) timer_->Arm(schedule_.CurrentDelayMs());
}

PictureBox::~PictureBox() {
  if (timer_) timer_->Cancel();
}

void PictureBox::PrepareFrames(const Picture& picture) {
  if (!picture) return;
  GUID dimension = Gdiplus::FrameDimensionTime;
  UINT count = 0;
  // A failed query or a count of zero is treated as one still frame.
  if (GdipImageGetFrameCount(picture.Image(), &dimension, &count) != Gdiplus::Ok || count == 0) count = 1;
  const std::vector<int> stored = StoredDelays(picture.Image(), static_cast<int>(count));
  std::vector<int> delays;
  const ControlRect whole{0, 0, Width(), Height()};
  for (UINT i = 0; i < count; ++i) {
    // Selecting a frame on the picture's image changes what DrawPicture draws next; a still
    // picture needs no selection.
    if (count > 1) GdipImageSelectActiveFrame(picture.Image(), &dimension, i);
    BitmapPtr frame = NewCanvasBitmap(whole.width, whole.height);
    if (!frame) return;
    GraphicsPtr graphics = GraphicsOn(frame.get());
    DrawPicture(graphics.get(), picture, whole);
    frames_.push_back(std::move(frame));
    // stored is empty when the picture has no delays, so every frame then gets FrameDelayMs(0).
    delays.push_back(FrameDelayMs(i < stored.size() ? stored[i] : 0));
  }
  schedule_ = FrameSchedule(std::move(delays));
}

void PictureBox::FrameDue() {
  if (!schedule_.Animated()) return;
  schedule_.Advance();
  timer_->Arm(schedule_.CurrentDelayMs());
  Repaint();
}

void PictureBox::DrawLook(GpGraphics* graphics, int, int) {
  if (frames_.empty()) return;
  // Current() indexes frames_, which PrepareFrames fills in step with the schedule's delays.
  GpBitmap* frame = frames_[static_cast<std::size_t>(schedule_.Current())].get();
  GdipDrawImageI(graphics, frame, 0, 0);
}

LRESULT PictureBox::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kFrameTimerId) {
    // Killing the timer first makes each tick fire once; FrameDue arms it again with the next
    // frame's delay.
    KillTimer(Handle(), kFrameTimerId);
    FrameDue();
    return 0;
  }
  return ControlWindow::HandleControlMessage(message, wParam, lParam);
}
