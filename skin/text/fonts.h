#pragma once
// Fonts by family name. The elements make and remake their fonts through
// CreateFontByName, so a family that is not installed falls back to the
// default font's family instead of giving no font at all.
#include <windows.h>

#include <functional>
#include <string>

#include "runtime/gdiplus_owners.h"

// The system fonts whose face SystemFontFace can read.
enum class SystemFont { Menu = 1, Caption = 2, Message = 3 };

// What the font routines ask of the system. The real environment asks GDI+'s
// system font collection and the system's non-client metrics; tests give
// their own.
struct FontEnvironment {
  // The family of a UTF-16 name; null when it is not installed.
  std::function<FontFamilyPtr(const std::wstring& name)> findFamily;
  // Fills the non-client metrics (cbSize already set); false when they
  // cannot be read.
  std::function<bool(NONCLIENTMETRICSA& metrics)> readNonClientMetrics;
  // The font whose family replaces a family that is not installed.
  GpFont* fallbackFont = nullptr;
};

// The system's fonts, with DefaultFont as it is now as the fallback.
FontEnvironment SystemFontEnvironment();

// A font of the family name (a GBK text), size in pixels and GDI+ style
// bits (1 bold, 2 italic, 4 underline, 8 strikeout). A name that is not
// installed gives a font of the fallback font's family; null when neither
// family exists.
FontPtr CreateFontByName(const std::string& name, float size, int style, const FontEnvironment& environment);
FontPtr CreateFontByName(const std::string& name, float size, int style);

// The family name of a font as a GBK text; empty for a null font.
std::string FontFamilyName(GpFont* font);

// The face of a system font, checked to be usable: "Tahoma" and faces
// GDI+ cannot make a font of give "宋体", as do unreadable metrics.
std::string SystemFontFace(SystemFont which, const FontEnvironment& environment);
std::string SystemFontFace(SystemFont which = SystemFont::Caption);

// The font's line height in the graphics' units; 0 when GDI+ fails.
float FontHeightOf(GpGraphics* graphics, GpFont* font);
// The font's em size; 0 when GDI+ fails.
float FontSizeOf(GpFont* font);
// The font's style bits (1 bold, 2 italic, 4 underline, 8 strikeout); 0
// when GDI+ fails.
int FontStyleOf(GpFont* font);

// The default font: 12-pixel regular of the first family that exists among
// "宋体" and the caption font's face; null when neither does.
FontPtr CreateDefaultFont(const FontEnvironment& environment);
