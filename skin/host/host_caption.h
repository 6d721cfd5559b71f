#pragma once
// HostCaption: a host's caption, made at attach from its frame flags: the
// caption buttons (one per caption kind, in creation order) and the title,
// a label reading the window's text once at attach and following every
// WM_SETTEXT afterwards, while the window's own text stays as it was. The
// caption layout places the buttons right to left from the top right
// corner and the title from the icon (or the left edge) to the leftmost
// button; every paint of the skin runs it.
//
// The caption owns its button and label objects; as elements they lie in
// the host's tree, which destroys them when the window goes.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/elements/caption_button.h"
#include "skin/elements/ui_label.h"

class ElementSite;

// The window's text as GetWindowTextA reads it into 256 bytes: at most
// 255 bytes (a longer title is cut, a two-byte character possibly split).
std::string WindowText(HWND window);

class HostCaption {
 public:
  // Attach: the title (with FRAME_TITLE) and the buttons of frameFlags on
  // site, the buttons first placed provisionally (ProvisionalCaptionButtons)
  // for a window windowWidth wide.
  void Create(ElementSite& site, std::uint32_t frameFlags, int windowWidth);
  // Places the buttons and the title for a window width wide.
  void Layout(int width, std::uint32_t frameFlags);
  // WM_SETTEXT: the title shows text (null: nothing) when the host has a
  // title.
  void FollowWindowText(std::uint32_t frameFlags, const char* text);
  // Detach: the button objects go (their elements are destroyed already).
  void ReleaseButtons() { buttons_.clear(); }

  // Whether element is the title label.
  bool IsTitle(const UIElement* element) const { return element != nullptr && element == title_.get(); }
  std::size_t buttonCount() const { return buttons_.size(); }
  // The buttons in creation order; the title label, null before attach made
  // one.
  const std::vector<std::unique_ptr<CaptionButton>>& buttons() const { return buttons_; }
  const UILabel* title() const { return title_.get(); }

 private:
  // Creates the title label, making the label object first when there is
  // none: white glowing text on one line ending in an ellipsis, at (0, 11),
  // 18 pixels high and 0 wide until the caption is laid out.
  void CreateTitle(ElementSite& site);

  std::vector<std::unique_ptr<CaptionButton>> buttons_;
  std::unique_ptr<UILabel> title_;
};
