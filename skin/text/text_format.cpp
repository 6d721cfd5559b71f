#include "skin/text/text_format.h"

TextFormat::TextFormat(TextFormat&& other) noexcept
    : format_(other.format_), owned_(other.owned_), deleter_(other.deleter_) {
  other.format_ = nullptr;
  other.owned_ = false;
}

TextFormat& TextFormat::operator=(TextFormat&& other) noexcept {
  if (this != &other) {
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
  format_ = nullptr;
  owned_ = owned;
  GpStringFormat* created = nullptr;
  const GpStatus status = GdipCreateStringFormat(flags, static_cast<LANGID>(language), &created);
  if (GdipOk(status)) format_ = created;
  return GdipOk(status);
}

namespace {

// The four accessors share one shape: with set, write value and answer it
// unread; without, answer what GDI+ reads (0 without a format or when the
// read fails).
template <class Value, class Setter, class Getter>
int Access(GpStringFormat* format, int value, bool set, Setter setter, Getter getter) {
  if (set) {
    setter(format, static_cast<Value>(value));
    return value;
  }
  Value current{};
  if (format == nullptr || !GdipOk(getter(format, &current))) return 0;
  return static_cast<int>(current);
}

}  // namespace

int FormatAlignment(GpStringFormat* format, int align, bool set) {
  return Access<Gdiplus::StringAlignment>(format, align, set, GdipSetStringFormatAlign, GdipGetStringFormatAlign);
}

int SetFormatTrimming(GpStringFormat* format, int trimming, bool set) {
  return Access<Gdiplus::StringTrimming>(format, trimming, set, GdipSetStringFormatTrimming,
                                         GdipGetStringFormatTrimming);
}

int TextFormat::Alignment(int value, bool set) { return FormatAlignment(format_, value, set); }

int TextFormat::Trimming(int value, bool set) { return SetFormatTrimming(format_, value, set); }

int TextFormat::HotkeyPrefix(int value, bool set) {
  return Access<INT>(format_, value, set, GdipSetStringFormatHotkeyPrefix, GdipGetStringFormatHotkeyPrefix);
}

int TextFormat::Flags(int value, bool set) {
  return Access<INT>(format_, value, set, GdipSetStringFormatFlags, GdipGetStringFormatFlags);
}
