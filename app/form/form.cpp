/*
 * Builds a top-level window from a FormDescription, creates its units as child controls or timers,
 * binds the handlers by unit name, and answers the window's close, session-end and destroy
 * messages. Load keeps a fixed order: window, icons, skin, the other units, the handler check,
 * music, show, and last the created event. Loaded units stay in units_ in load order and are found
 * by a linear name search in Find. The typed accessors check the stored kind before casting.
 * Destroy serves both the destructor and the shutdown step registered once the window exists, and
 * it leaves the form empty with null icons.
 */
#include "app/form/form.h"

#include <string>

#include "app/form/label_unit.h"
#include "controls/controls.h"
#include "runtime/fatal_error.h"
#include "runtime/handler_copy.h"

namespace {

// Every form's window is created under this one class name.
const char kFormClass[] = "RuntimeForm";

// Loads the icon from the executable's own module at a square size in pixels; null when LoadImageA
// fails.
HICON LoadIconOfSize(int resource, int size) {
  return static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource), IMAGE_ICON, size, size, 0));
}

// Past the end, this returns a function-local static empty Bytes. A unit described with no
// pictures therefore gets an empty picture rather than an out-of-range read; for example, a group
// box with an empty pictures vector gets none for index 0.
const Bytes& PictureOrNone(const std::vector<Bytes>& pictures, std::size_t index) {
  static const Bytes none;
  return index < pictures.size() ? pictures[index] : none;
}

// The message reads "what: name", for example "unit placed in a missing group box: X";
// FatalRuntimeError does not return.
[[noreturn]] void DescriptionFault(const std::string& what, const std::string& name) {
  FatalRuntimeError((what + ": " + name).c_str());
}

}  // namespace

Form::Form() = default;

// Destroy is harmless on a form never loaded or already destroyed, since each of its steps checks
// or resets first.
Form::~Form() { Destroy(); }

// events_ must be filled before the units load, because LoadUnit and CheckHandlers read it.
bool Form::Load(const FormDescription& description, FormEvents events) {
  events_ = std::move(events);
  bool skinned = false;
  for (const UnitDescription& unit : description.units) skinned = skinned || unit.kind == UnitKind::WindowSkin;

  Creation creation;
  creation.className = kFormClass;
  creation.title = description.title.c_str();
  creation.x = description.place.x;
  creation.y = description.place.y;
  creation.width = description.place.width;
  creation.height = description.place.height;
  // A skinned window draws its own frame and title bar.
  creation.style = (skinned ? WS_POPUP : WS_OVERLAPPED | WS_CAPTION) | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // A refused window returns before the shutdown step, icons, units or music exist, so nothing
  // needs undoing.
  if (!Create(creation)) return false;
  // At the program's end the shell runs this step, and so Destroy, if the form still lives;
  // Destroy resets it first so it never runs twice.
  shutdown_.emplace([this] { Destroy(); });

  if (description.iconResource != 0) {
    bigIcon_ = LoadIconOfSize(description.iconResource, GetSystemMetrics(SM_CXICON));
    smallIcon_ = LoadIconOfSize(description.iconResource, GetSystemMetrics(SM_CXSMICON));
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  }

  // The skin first: the window's other units are placed in it.
  HWND windowArea = Handle();
  // Each skin is created over the form's own window, and its window becomes the parent of the
  // other units. With two skins the last one wins; with none, units sit directly in the form's
  // window.
  for (const UnitDescription& unit : description.units) {
    if (unit.kind != UnitKind::WindowSkin) continue;
    units_.push_back(LoadedUnit{unit.name, unit.kind, std::make_unique<WindowSkin>(Handle(), unit.pictures), nullptr});
    windowArea = units_.back().control->Handle();
  }
  // Units load in description order, so a group box must come before every unit placed in it:
  // LoadUnit looks containers up only among units already loaded.
  for (const UnitDescription& unit : description.units) {
    if (unit.kind != UnitKind::WindowSkin) LoadUnit(unit, windowArea);
  }
  // The check runs only after every unit exists, so each handler name can be matched against a
  // loaded unit.
  CheckHandlers();

  musicFile_ = description.music;
  musicMode_ = description.musicMode;
  // Empty music means no player at all; SetMusicMode then only stores the mode.
  if (!musicFile_.empty()) music_ = std::make_unique<MusicPlayer>(musicFile_, musicMode_);

  ShowWindow(Handle(), SW_SHOW);
  UpdateWindow(Handle());
  // Last: the handler may end the form; a copy of it runs.
  CallCopy(events_.created);
  return true;
}

// A push button or check box gets the click handler bound to its name, a label its feedback
// handler and a timer its tick handler; a missing handler is bound as null. A timer gets only a
// TimerUnit and no control.
void Form::LoadUnit(const UnitDescription& unit, HWND windowArea) {
  HWND parent = windowArea;
  if (!unit.container.empty()) {
    const LoadedUnit* container = Find(unit.container);
    if (container == nullptr || container->kind != UnitKind::GroupBox)
      DescriptionFault("unit placed in a missing group box", unit.name);
    // The container pointer is used here, before the push_back below, which may move the vector's
    // elements.
    parent = container->control->Handle();
  }
  LoadedUnit loaded{unit.name, unit.kind, nullptr, nullptr};
  const auto clicked = events_.clicked.find(unit.name);
  const std::function<void()> onClick = clicked != events_.clicked.end() ? clicked->second : nullptr;
  switch (unit.kind) {
    case UnitKind::GroupBox:
      loaded.control = std::make_unique<GroupBox>(parent, unit.place, unit.text, PictureOrNone(unit.pictures, 0));
      break;
    case UnitKind::TextBox:
      loaded.control = std::make_unique<TextBox>(parent, unit.place, unit.text);
      break;
    case UnitKind::PictureBox:
      loaded.control = std::make_unique<PictureBox>(parent, unit.place, PictureOrNone(unit.pictures, 0));
      break;
    case UnitKind::PushButton: {
      auto button = std::make_unique<PushButton>(parent, unit.place, unit.text, unit.pictures);
      button->OnClick(onClick);
      loaded.control = std::move(button);
      break;
    }
    case UnitKind::CheckBox: {
      auto box = std::make_unique<CheckBox>(parent, unit.place, unit.text, unit.pictures);
      box->OnClick(onClick);
      loaded.control = std::move(box);
      break;
    }
    case UnitKind::Label: {
      auto label = std::make_unique<LabelUnit>(parent, unit.place, unit.text);
      const auto feedback = events_.feedback.find(unit.name);
      if (feedback != events_.feedback.end()) label->OnFeedback(feedback->second);
      loaded.control = std::move(label);
      break;
    }
    case UnitKind::Timer: {
      const auto ticked = events_.ticked.find(unit.name);
      loaded.timer = std::make_unique<TimerUnit>(ticked != events_.ticked.end() ? ticked->second : nullptr);
      // Period 0 leaves the timer stopped.
      loaded.timer->SetPeriod(unit.period);
      break;
    }
    // Skins are created in Load, which never passes one here.
    case UnitKind::WindowSkin:
      break;
  }
  units_.push_back(std::move(loaded));
}

// A generic lambda checks each handler map against a predicate on the unit's kind. An unknown
// name, or for example a clicked handler named for a Label, is fatal.
void Form::CheckHandlers() const {
  auto check = [this](const auto& handlers, auto hasEvent) {
    for (const auto& entry : handlers) {
      const LoadedUnit* unit = Find(entry.first);
      if (unit == nullptr || !hasEvent(unit->kind)) DescriptionFault("handler for a unit without that event", entry.first);
    }
  };
  check(events_.clicked, [](UnitKind k) { return k == UnitKind::PushButton || k == UnitKind::CheckBox; });
  check(events_.feedback, [](UnitKind k) { return k == UnitKind::Label; });
  check(events_.ticked, [](UnitKind k) { return k == UnitKind::Timer; });
}

// The first unit with the name wins, so a duplicate name is never found.
const Form::LoadedUnit* Form::Find(const std::string& name) const {
  for (const LoadedUnit& unit : units_)
    if (unit.name == name) return &unit;
  return nullptr;
}

HWND Form::UnitHandle(const std::string& name) const {
  const LoadedUnit* unit = Find(name);
  if (unit == nullptr) return nullptr;
  // A timer has no control, only its hidden window; every other kind has a control and no timer.
  return unit->timer ? unit->timer->Handle() : unit->control->Handle();
}

TimerUnit* Form::Timer(const std::string& name) const {
  const LoadedUnit* unit = Find(name);
  return unit != nullptr ? unit->timer.get() : nullptr;
}

PushButton* Form::Button(const std::string& name) const {
  const LoadedUnit* unit = Find(name);
  // The static_cast is valid only because kind and control are set together, and kind is checked
  // first.
  return unit != nullptr && unit->kind == UnitKind::PushButton ? static_cast<PushButton*>(unit->control.get()) : nullptr;
}

CheckBox* Form::Box(const std::string& name) const {
  const LoadedUnit* unit = Find(name);
  return unit != nullptr && unit->kind == UnitKind::CheckBox ? static_cast<CheckBox*>(unit->control.get()) : nullptr;
}

LabelUnit* Form::Label(const std::string& name) const {
  const LoadedUnit* unit = Find(name);
  return unit != nullptr && unit->kind == UnitKind::Label ? static_cast<LabelUnit*>(unit->control.get()) : nullptr;
}

void Form::SetPosition(int left, int top) {
  // The size, z-order and activation stay as they are; only the position moves.
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetLeft(int left) {
  RECT place = {};
  // For a top-level window, GetWindowRect gives the screen position that SetWindowPos takes, so
  // the other coordinate is kept unchanged.
  GetWindowRect(Handle(), &place);
  SetPosition(left, place.top);
}

void Form::SetTop(int top) {
  RECT place = {};
  GetWindowRect(Handle(), &place);
  SetPosition(place.left, top);
}

void Form::SetMusicMode(int mode) {
  musicMode_ = mode;
  if (music_) music_->SetMode(mode);
}

void Form::Destroy() {
  // The step is reset first so the shell cannot call Destroy again. The window goes before the
  // units, since WM_DESTROY, sent during DestroyWindow, stops the timers and music. The icons go
  // after the window that shows them.
  shutdown_.reset();
  if (Handle() != nullptr) DestroyWindow(Handle());
  units_.clear();
  music_.reset();
  if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
  bigIcon_ = smallIcon_ = nullptr;
}

// With no may-close handler the window closes; otherwise a copy of the handler decides.
bool Form::MayClose() { return !events_.mayClose || CallCopy(events_.mayClose); }

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE: {
      // The handler may end the form: the window is taken before it, and
      // nothing of the form is read after it.
      const HWND window = Handle();
      if (MayClose()) DestroyWindow(window);
      return 0;
    }
    case WM_QUERYENDSESSION:
      // FALSE refuses the end of the session.
      return MayClose() ? TRUE : FALSE;
    case WM_ENDSESSION:
      // A nonzero wParam means the session really ends, and the program ends with code 0.
      if (wParam != FALSE) EndProgram(0);
      return 0;
    case WM_DESTROY:
      // The music plays, and the timers tick, until the window goes: no
      // handler of the form runs for a window that is gone.
      music_.reset();
      for (LoadedUnit& unit : units_)
        if (unit.timer) unit.timer->StopForGood();
      // This ends the run time's message loop.
      PostQuitMessage(0);
      return 0;
    default:
      return OwnedWindow::HandleMessage(message, wParam, lParam);
  }
}
