/*
 * TextFormat either owns or only names a GDI+ string format, and owned_ decides whether
 * destruction, move-assignment and Create delete it with the deleter given at construction. A move
 * hands over the handle and the ownership and leaves the source empty and non-owning. The
 * accessors share two templates, Read and Write, which the free alignment and trimming functions
 * also use.
 */
#include "skin/text/text_format.h"

TextFormat::TextFormat(TextFormat&& other) noexcept
    : format_(other.format_), owned_(other.owned_), deleter_(other.deleter_) {
  other.format_ = nullptr;
  // Clearing owned_ as well means a later Create on the moved-from object deletes nothing.
  other.owned_ = false;
}

TextFormat& TextFormat::operator=(TextFormat&& other) noexcept {
  if (this != &other) {
    // The present format goes first, and only when owned, before the other's is taken.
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
  // The copy keeps the deleter, so an owning Create on it later deletes its new format the same
  // way.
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
  // Cleared even when not owned: the old handle is only forgotten, and after a failure Handle() is
  // null.
  format_ = nullptr;
  // Ownership is set before creating, so a failed Create still leaves the ownership that was asked
  // for.
  owned_ = owned;
  GpStringFormat* created = nullptr;
  const GpStatus status = GdipCreateStringFormat(flags, static_cast<LANGID>(language), &created);
  if (GdipOk(status)) format_ = created;
  return GdipOk(status);
}

namespace {

// The accessors share two shapes: a read answers what GDI+ reads (0 without
// a format or when the read fails); a write answers the value written.
template <class Value, class Getter>
int Read(GpStringFormat* format, Getter getter) {
  Value current{};
  if (format == nullptr || !GdipOk(getter(format, &current))) return 0;
  // Example: a format aligned far reads as 2.
  return static_cast<int>(current);
}

template <class Value, class Setter>
int Write(GpStringFormat* format, int value, Setter setter) {
  // The setter's status is not checked; value comes back as given.
  setter(format, static_cast<Value>(value));
  return value;
}

}  // namespace

int FormatAlignment(GpStringFormat* format) {
  return Read<Gdiplus::StringAlignment>(format, GdipGetStringFormatAlign);
}

int FormatAlignment(GpStringFormat* format, int align) {
  return Write<Gdiplus::StringAlignment>(format, align, GdipSetStringFormatAlign);
}

int SetFormatTrimming(GpStringFormat* format) {
  return Read<Gdiplus::StringTrimming>(format, GdipGetStringFormatTrimming);
}

int SetFormatTrimming(GpStringFormat* format, int trimming) {
  return Write<Gdiplus::StringTrimming>(format, trimming, GdipSetStringFormatTrimming);
}

int TextFormat::Alignment() const { return FormatAlignment(format_); }
int TextFormat::Alignment(int value) { return FormatAlignment(format_, value); }

int TextFormat::Trimming() const { return SetFormatTrimming(format_); }
int TextFormat::Trimming(int value) { return SetFormatTrimming(format_, value); }

int TextFormat::HotkeyPrefix() const { return Read<INT>(format_, GdipGetStringFormatHotkeyPrefix); }
int TextFormat::HotkeyPrefix(int value) { return Write<INT>(format_, value, GdipSetStringFormatHotkeyPrefix); }

int TextFormat::Flags() const { return Read<INT>(format_, GdipGetStringFormatFlags); }
int TextFormat::Flags(int value) { return Write<INT>(format_, value, GdipSetStringFormatFlags); }
