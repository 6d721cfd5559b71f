/*
 * Makes and fills the host's title label. CreateTitleLabel has to run before FollowWindowText,
 * which does nothing while the host has no label or lacks FRAME_TITLE.
 */
#include "skin/host/ui_host_title.h"

#include <algorithm>

#include "skin/elements/ui_label.h"
#include "skin/host/ui_host.h"
#include "skin/paint/colour.h"
#include "skin/paint/paint_text.h"

namespace {

constexpr int kTitleTop = 11;
constexpr int kTitleHeight = 18;
constexpr int kTrimEllipsisCharacter = 3;  // StringTrimmingEllipsisCharacter

}  // namespace

std::string WindowText(HWND window) {
  char buffer[256] = {};
  const int length = GetWindowTextA(window, buffer, sizeof buffer);
  // GetWindowTextA gives 0 when it reads nothing, and the clamp keeps the length within the 255
  // bytes the buffer holds, so a failed read yields an empty string.
  return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, 255)));
}

void CreateTitleLabel(UIHost& host) {
  if (!host.titleLabel) host.titleLabel = MakeOwned<UILabel>();
  LabelOptions options;
  options.textColour = ArgbFromColour(0xFFFFFF, 250);
  options.autoTextColour = 1;
  options.trimming = kTrimEllipsisCharacter;
  options.textEffect = TEXT_GLOW;
  host.titleLabel->Create(host, 0, kTitleTop, 0, kTitleHeight, WindowText(host.window), options);
}

void FollowWindowText(UIHost& host, const char* text) {
  if ((host.frameFlags & FRAME_TITLE) == 0 || !host.titleLabel) return;
  host.titleLabel->Text(text != nullptr ? std::string(text) : std::string());
}
