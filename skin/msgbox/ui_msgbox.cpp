#include "skin/msgbox/ui_msgbox.h"

#include <memory>
#include <utility>

#include "skin/elements/ui_button.h"
#include "skin/elements/ui_label.h"
#include "skin/host/ui_host.h"
#include "skin/msgbox/modal_owner.h"
#include "skin/msgbox/msgbox_background.h"
#include "skin/platform/module_values.h"
#include "skin/platform/window_helpers.h"
#include "skin/popup/modal_loop.h"
#include "skin/popup/popup_window.h"
#include "skin/text/text_measure.h"

namespace {

// The default skin: a translucent box in this colour (a COLORREF).
constexpr COLORREF kDefaultSkinColour = 0xFF8800;
constexpr int kDefaultSkinAlpha = 210;
constexpr int kFirstBoxWidth = 320;
constexpr int kFirstBoxHeight = 150;

int Trunc(float value) { return static_cast<int>(value); }

struct BoxButton {
  std::unique_ptr<UIButton> element;
  std::optional<int> code;  // none: the set has no code for this button
  int index = 0;            // 1-based, 1 the rightmost
};

// The owner's window rectangle to centre on, or the work area.
RectF ReferenceRect(HWND owner, bool centreOnOwner) {
  RECT rect{};
  if (centreOnOwner && IsWindow(owner) && GetWindowRect(owner, &rect)) {
    return RectF{static_cast<float>(rect.left), static_cast<float>(rect.top),
                 static_cast<float>(rect.right - rect.left), static_cast<float>(rect.bottom - rect.top)};
  }
  WorkArea area;
  GetWorkArea(area);
  return RectF{static_cast<float>(area.left), static_cast<float>(area.top), static_cast<float>(area.width),
               static_cast<float>(area.height)};
}

// The box's own skin when asked for, else its owner's host's, else the
// module's default translucent skin.
AttachOptions SkinOptions(HWND owner, const MsgBoxOptions& options) {
  AttachOptions skin;
  skin.frameFlags = options.frameFlags;
  if (options.ownSkin) {
    skin.skinImage = options.skinImage;
    skin.alpha = options.alpha.value_or(-1);
    skin.backgroundMode = options.backgroundMode.value_or(0);
    skin.borderStyle = options.borderStyle.value_or(0);
    skin.resizable = false;
    skin.blur = options.blur.value_or(options.alpha.has_value() && OsMajorVersion() > 5);
    skin.nineGrid = options.nineGrid;
    return skin;
  }
  // The owner is a window of the caller's: its host is found through it.
  if (const UIHost* lender = owner != nullptr ? HostOfWindow(owner) : nullptr) {
    const SkinSettings& lent = lender->skin();
    skin.alpha = lent.alpha();
    skin.backgroundMode = lent.backgroundMode();
    skin.borderStyle = lent.borderStyle();
    skin.fadeEffects = lent.fadeEffects();
    skin.resizable = false;
    skin.dragMove = true;
    skin.reserved32 = 1;
    skin.blur = lent.blur();
    skin.nineGrid = lent.nineGrid();
    skin.skinSource = owner;  // the owner's host lends its picture and colour
    return skin;
  }
  skin.skinColour = kDefaultSkinColour;
  skin.alpha = kDefaultSkinAlpha;
  return skin;
}

// What one box owns while it is open: its hold on its owner, its host,
// buttons and label, and the result the buttons set. The host is declared
// before the elements, so that it is released after the elements of its
// tree; the hold before the host, whose hook uses it.
class MsgBoxCall {
 public:
  int result = UIMB_IDCANCEL;

  // The hidden box window with its properties, taken over by the host with
  // the box's hooks; null (and nothing left behind) when no box could be
  // made.
  HWND Open(HWND owner, const MsgBoxOptions& options) {
    withIcon_ = options.iconType != 0;
    reference_ = ReferenceRect(owner, options.centreOnOwner);
    const MsgBoxGeometry first = LayOutMsgBox(reference_, withIcon_, 0, 0);
    UIWindowOptions windowOptions;
    windowOptions.x = Trunc(first.box.x);
    windowOptions.y = Trunc(first.box.y);
    windowOptions.width = kFirstBoxWidth;
    windowOptions.height = kFirstBoxHeight;
    box_ = CreateUIWindow(owner, options.title, windowOptions);
    if (box_ == nullptr) return nullptr;
    SetWindowProperty(box_, kWindowFlagsProperty, WNDFLAG_MSGBOX);
    SetWindowProperty(box_, kMsgBoxProperty, static_cast<std::uintptr_t>(options.iconType));

    // Set before attaching, so that the first skin paint already shows the
    // strip.
    host_.SetBackgroundDrawnHandler(PaintMsgBoxBackground);
    if (!host_.Attach(box_, SkinOptions(owner, options))) {
      DestroyWindow(box_);
      return nullptr;
    }
    host_.SetMessageHook([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      // Every way to answer the box closes it; before the host's close
      // animation and hide, the owner takes input again.
      if (message == WM_CLOSE) modalOwner_.Release();
      return PopupWindowHook(window, message, wParam, lParam);
    });
    host_.SetSizeChangedHandler([this](HWND, int width, int height) { LayOutButtons(width, height); });
    host_.SetClickHandler(
        [this](HWND window, UIElement* element, WPARAM, LPARAM, int type) { Click(window, element, type); });
    return box_;
  }

  // Grows the box to fit text (before any button exists); its final
  // geometry.
  MsgBoxGeometry GrowToFit(const std::string& text) {
    RectF measured;
    MeasureText(host_.surfaces().bufferGraphics(), text, DefaultFont(), nullptr, RectF{}, measured);
    const MsgBoxGeometry g = LayOutMsgBox(reference_, withIcon_, measured.width, measured.height);
    if (g.box.width != kFirstBoxWidth || g.box.height != kFirstBoxHeight) {
      MoveWindow(box_, Trunc(g.box.x), Trunc(g.box.y), Trunc(g.box.width), Trunc(g.box.height), FALSE);
    }
    return g;
  }

  // The buttons right to left with their captions and the set's codes;
  // the default one gets the keyboard focus, without the focus cue.
  void AddButtons(const MsgBoxOptions& options, const MsgBoxGeometry& g) {
    std::vector<std::string> captions;
    if (options.buttonTexts) {
      captions = *options.buttonTexts;
    } else {
      for (const MsgBoxButtonEntry& entry : MsgBoxButtonSet(options.buttons)) captions.push_back(entry.caption);
    }
    for (std::size_t i = 0; i < captions.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      const RectF place = MsgBoxButtonRect(index, g.box.width, g.box.height);
      BoxButton button{std::make_unique<UIButton>(), MsgBoxButtonCode(options.buttons, index), index};
      button.element->Create(host_, Trunc(place.x), Trunc(place.y), kMsgBoxButtonWidth, kMsgBoxButtonHeight,
                             captions[i]);
      buttons_.push_back(std::move(button));
    }
    if (options.defaultButton >= 1 && static_cast<std::size_t>(options.defaultButton) <= buttons_.size()) {
      host_.FocusElement(buttons_[static_cast<std::size_t>(options.defaultButton - 1)].element.get(), false);
    }
  }

  // The message in a wrapping label.
  void AddMessage(const std::string& text, const MsgBoxGeometry& g) {
    LabelOptions wrapped;
    wrapped.wrap = 1;
    wrapped.align = 0;
    label_.Create(host_, Trunc(g.text.x), Trunc(g.text.y), Trunc(g.text.width), Trunc(g.text.height), text,
                  wrapped);
  }

  // From here until the box goes, its owner takes no input.
  void HoldOwner() { modalOwner_.Hold(box_); }

  UIHost& host() { return host_; }

 private:
  // The host's click handler: a button of the box stores its code; any
  // button closes the box.
  void Click(HWND window, UIElement* element, int elementType) {
    if (elementType != ELEM_BUTTON) return;
    const BoxButton* button = Find(element);
    if (button != nullptr && button->code) result = *button->code;
    PostMessageA(window, WM_CLOSE, 0, 0);
  }

  // The host's size-changed handler: the buttons keep their distance from
  // the right and bottom edges.
  void LayOutButtons(int width, int height) {
    for (const BoxButton& button : buttons_) {
      const RectF place = MsgBoxButtonRect(button.index, static_cast<float>(width), static_cast<float>(height));
      button.element->Move(Trunc(place.x), Trunc(place.y), std::nullopt, std::nullopt, 0);
    }
  }

  const BoxButton* Find(const UIElement* element) const {
    for (const BoxButton& button : buttons_) {
      if (button.element.get() == element) return &button;
    }
    return nullptr;
  }

  bool withIcon_ = false;
  RectF reference_;
  HWND box_ = nullptr;
  ModalOwner modalOwner_;
  UIHost host_;
  std::vector<BoxButton> buttons_;
  UILabel label_;
};

}  // namespace

int UIMsgBox(HWND owner, const std::string& text, const MsgBoxOptions& options) {
  // Declared first: a quit the box's loop takes is posted again only when
  // everything the box uses has been released.
  PendingQuit quit;
  MsgBoxCall call;
  const HWND box = call.Open(owner, options);
  if (box == nullptr) return UIMB_IDCANCEL;
  const MsgBoxGeometry g = call.GrowToFit(text);
  MakeTopmost(box);
  call.AddButtons(options, g);
  call.AddMessage(text, g);

  if (options.onCreated) options.onCreated(box, Trunc(g.box.width), Trunc(g.box.height));
  if (options.iconType != 0 && options.beep) MessageBeep(static_cast<UINT>(options.iconType));
  // A hosted owner lets go of its hovered element and of the mouse.
  if (owner != nullptr) SendMessageA(owner, WM_MOUSELEAVE, 0, 0);
  call.HoldOwner();
  call.host().ShowAnimated(options.showAnimation);
  if (options.closeAnimation) call.host().SetCloseAnimation(*options.closeAnimation);

  RunModalLoop(box, quit, [box](const MSG& message) { return MsgBoxLoopDrops(message.message, message.hwnd == box); });
  return call.result;
}
