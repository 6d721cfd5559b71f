/*
 * Holds a GDI+ string format that it either owns or only names; owned_ decides whether
 * destruction, move-assignment and Create delete it through the deleter stored at construction.
 * Each accessor is a single method: with set true it writes value and returns it, otherwise it
 * ignores value and reads the format's current value, 0 when there is no format or the read fails.
 */
#include "skin/text_format.h"

TextFormat::TextFormat(TextFormat&& other) noexcept
    : format_(other.format_), owned_(other.owned_), deleter_(other.deleter_) {
  other.format_ = nullptr;
  // The moved-from object neither holds the format nor believes it owns one.
  other.owned_ = false;
}

TextFormat& TextFormat::operator=(TextFormat&& other) noexcept {
  if (this != &other) {
    // An owned present format is deleted before the other's is taken.
    DestroyMembers();
    format_ = other.format_;
    owned_ = other.owned_;
    deleter_ = other.deleter_;
    other.format_ = nullptr;
    other.owned_ = false;
  }
  return *this;
}

void TextFormat::DestroyMembers() {
  if (owned_) Delete();
}

TextFormat TextFormat::Copy() const {
  // The copy never owns, so only the source can delete the shared format.
  TextFormat copy(deleter_);
  copy.format_ = format_;
  copy.owned_ = false;
  return copy;
}

void TextFormat::Delete() {
  if (format_ != nullptr) deleter_(format_);
  format_ = nullptr;
}

bool TextFormat::Create(int flags, int language, bool owned) {
  // The present format is deleted only when this object owned it: one
  // handed out under a non-owning Create belongs to whoever took it.
  if (owned_) Delete();
  // The old handle is forgotten even when not owned, so after a failed Create Handle() is null.
  format_ = nullptr;
  owned_ = owned;
  GpStringFormat* created = nullptr;
  const GpStatus status = GdipCreateStringFormat(flags, static_cast<LANGID>(language), &created);
  if (GdipOk(status)) format_ = created;
  return GdipOk(status);
}

int TextFormat::Alignment(int value, bool set) {
  if (set) {
    GdipSetStringFormatAlign(format_, static_cast<Gdiplus::StringAlignment>(value));
    // value comes back as given, whatever GDI+ reports.
    return value;
  }
  // The starting value is near, numerically 0, the same value a failed read returns.
  Gdiplus::StringAlignment current = Gdiplus::StringAlignmentNear;
  if (format_ == nullptr || !GdipOk(GdipGetStringFormatAlign(format_, &current))) return 0;
  return static_cast<int>(current);
}

int TextFormat::Trimming(int value, bool set) {
  if (set) {
    GdipSetStringFormatTrimming(format_, static_cast<Gdiplus::StringTrimming>(value));
    return value;
  }
  Gdiplus::StringTrimming current = Gdiplus::StringTrimmingNone;
  if (format_ == nullptr || !GdipOk(GdipGetStringFormatTrimming(format_, &current))) return 0;
  return static_cast<int>(current);
}

int TextFormat::HotkeyPrefix(int value, bool set) {
  if (set) {
    GdipSetStringFormatHotkeyPrefix(format_, value);
    return value;
  }
  INT current = 0;
  if (format_ == nullptr || !GdipOk(GdipGetStringFormatHotkeyPrefix(format_, &current))) return 0;
  return current;
}

// With set false, value is ignored: Flags(0, false) only reads the flags.
int TextFormat::Flags(int value, bool set) {
  if (set) {
    GdipSetStringFormatFlags(format_, value);
    return value;
  }
  INT current = 0;
  if (format_ == nullptr || !GdipOk(GdipGetStringFormatFlags(format_, &current))) return 0;
  return current;
}
