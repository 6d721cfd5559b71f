#pragma once
// Makes a GDI+ string format and sets and reads its alignment, trimming,
// hot-key prefix and flags. A format has one owner: this object while it is
// created owned, otherwise whoever took Handle() (the elements make their
// formats through a temporary non-owning TextFormat and keep the handle).
#include "runtime/gdiplus_flat.h"

class TextFormat {
 public:
  // How an owned format is deleted; GdipDeleteStringFormat unless a test
  // watches the deletions.
  using Deleter = GpStatus(WINGDIPAPI*)(GpStringFormat*);

  explicit TextFormat(Deleter deleter = GdipDeleteStringFormat) : deleter_(deleter) {}
  TextFormat(TextFormat&& other) noexcept;
  TextFormat& operator=(TextFormat&& other) noexcept;
  TextFormat(const TextFormat&) = delete;
  TextFormat& operator=(const TextFormat&) = delete;
  ~TextFormat() { DestroyMembers(); }

  // Deletes the format when this object owns it.
  void DestroyMembers();
  // A non-owning object naming the same format: copies never delete it, so
  // no format is deleted twice.
  TextFormat Copy() const;
  // Deletes the format, whoever owns it, and forgets it.
  void Delete();
  // Makes a new format (flags as StringFormatFlags, 4096 no wrapping). An
  // object that owns its present format deletes it first; a format it does
  // not own is only forgotten. True when GDI+ made the new one.
  bool Create(int flags, int language = 0, bool owned = true);

  // Accessors: the getter returns the format's current value (0 when it
  // cannot be read); the setter writes value and returns it.
  int Alignment() const;  // 0 near, 1 centre, 2 far
  int Alignment(int value);
  int Trimming() const;  // 0 none ... 5 ellipsis path
  int Trimming(int value);
  int HotkeyPrefix() const;  // 0 none, 1 show, 2 hide
  int HotkeyPrefix(int value);
  int Flags() const;
  int Flags(int value);

  GpStringFormat* Handle() const { return format_; }
  bool Owned() const { return owned_; }

 private:
  GpStringFormat* format_ = nullptr;
  bool owned_ = false;
  Deleter deleter_;
};

// A string format's trimming and alignment, for formats an element holds
// itself: the one-argument form returns the format's value (0 when it
// cannot be read); the other writes the value and returns it.
int SetFormatTrimming(GpStringFormat* format);
int SetFormatTrimming(GpStringFormat* format, int trimming);
int FormatAlignment(GpStringFormat* format);
int FormatAlignment(GpStringFormat* format, int align);
