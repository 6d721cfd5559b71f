#pragma once
// SkinSettings: what a host's skin is made of and how its window behaves:
// the background image (or the skin source that lends one) and the skin
// colour, the frame flags, border style, alpha, background mode, shadow
// colour and nine-grid the painter draws with, whether the borders resize
// the window and a free press drags it, the close animation, the blur,
// whether element fades are animated, and the cursor over the free areas.
//
// Attach fills them from its options and the window's styles (TakeOptions,
// TakeFrameFlags, UseCursor); the host's property setters change some of
// them afterwards, each storing its value only: whatever reads the value
// later (skin painter, window procedure, input dispatch, close animation)
// gives it its effect, so nothing is repainted here. The skin painter
// decodes the image and keeps the colour; detach gives the image back.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "runtime/bytes.h"
#include "runtime/loaded_image.h"
#include "skin/elements/frame_flags.h"
#include "skin/paint/skin_styles.h"

// The options of UIHost::Attach; an empty one takes its default.
struct AttachOptions {
  std::optional<Bytes> skinImage;       // encoded background picture
  std::optional<COLORREF> skinColour;   // default -1: the image's average colour
  std::optional<std::uint32_t> frameFlags;  // default: from the window's styles
  std::optional<int> alpha;             // default -1: opaque, not layered
  std::optional<int> backgroundMode;    // default BG_NATURAL (0)
  std::optional<int> borderStyle;       // default BORDER_ROUNDED
  std::optional<bool> fadeEffects;      // default true
  std::optional<bool> resizable;        // default: the window has WS_THICKFRAME
  std::optional<bool> dragMove;         // default true
  std::optional<int> reserved32;        // default 1
  std::optional<bool> blur;             // default: on Windows 6 or later when translucent
  std::optional<RECT> nineGrid;         // default empty: no nine-grid
  std::optional<HWND> skinSource;       // default: none
};

class SkinSettings {
 public:
  // Attach: the options with their defaults; hadThickFrame is whether the
  // window had WS_THICKFRAME before attach changed its styles.
  void TakeOptions(const AttachOptions& options, bool hadThickFrame);
  void TakeFrameFlags(std::uint32_t flags) { frameFlags_ = flags; }
  void UseCursor(HCURSOR cursor) { cursor_ = cursor; }
  // Attach draws its title and buttons without fades, then restores them.
  void SetFadeEffects(bool on) { fadeEffects_ = on; }

  // The painter: the host's own image decoded from bytes (empty: none).
  void DecodeImage(const Bytes& bytes);
  void SetSkinColour(COLORREF colour) { skinColour_ = colour; }
  // Detach: the host's own image goes (a lent one is its lender's), and the
  // caption with it.
  void Release();

  // The property setters.
  bool DragMove(bool value) { return dragMove_ = value; }
  int BorderStyle(int value) { return borderStyle_ = value; }
  void SetShadowColour(COLORREF colour) { shadowColour_ = colour; }
  void SetCloseAnimation(int type) { closeAnimation_ = type; }
  // A system cursor id (LoadCursorA), or with isHandle a cursor handle. An
  // unknown id leaves no cursor: the window then shows none over its free
  // areas.
  void SetCursor(ULONG_PTR value, bool isHandle);

  HWND skinSource() const { return skinSource_; }
  // The host's own image; while a skin source lends its image the painter
  // draws the lender's instead, looked up at every paint (SkinLender), and
  // never keeps a pointer to it.
  GpImage* skinImage() const { return skinImage_.get(); }
  COLORREF skinColour() const { return skinColour_; }
  std::uint32_t frameFlags() const { return frameFlags_; }
  int borderStyle() const { return borderStyle_; }
  // -1 opaque; 0-255 layered, the skin drawn at this alpha.
  int alpha() const { return alpha_; }
  bool layered() const { return alpha_ != -1; }
  int backgroundMode() const { return backgroundMode_; }
  COLORREF shadowColour() const { return shadowColour_; }  // -1 = black
  bool resizable() const { return resizable_; }
  bool dragMove() const { return dragMove_; }
  int reserved32() const { return reserved32_; }  // set by attach; nothing reads it
  int closeAnimation() const { return closeAnimation_; }
  bool blur() const { return blur_; }
  bool fadeEffects() const { return fadeEffects_; }
  HCURSOR cursor() const { return cursor_; }
  RECT nineGrid() const { return nineGrid_; }  // empty = none

 private:
  HWND skinSource_ = nullptr;  // a hosted window whose host lends its skin; null = none
  LoadedImage skinImage_;      // the image with the memory behind it
  COLORREF skinColour_ = 0;    // average colour of the image, or the colour given
  std::uint32_t frameFlags_ = 0;
  int borderStyle_ = 0;
  int alpha_ = 0;
  int backgroundMode_ = 0;
  COLORREF shadowColour_ = 0;
  bool resizable_ = false;
  bool dragMove_ = false;
  int reserved32_ = 0;
  int closeAnimation_ = 0;
  bool blur_ = false;
  bool fadeEffects_ = false;
  HCURSOR cursor_ = nullptr;
  RECT nineGrid_{};
};
