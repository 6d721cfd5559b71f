/*
 * Tests the font helpers against a scripted font environment. FakeFonts resolves each family name
 * asked for to a real GDI+ family and fills the caption, menu and message faces, so that
 * CreateDefaultFont, SystemFontFace and CreateFontByName can be steered case by case while the
 * fonts they return stay real. Each result is compared with a font made directly from the real
 * family (ExpectSameFont). Two tests use the real system instead: one reads the non-client metrics
 * through the short record, and one checks unknown families against the default font.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "skin/platform/module_values.h"
#include "skin/text/fonts.h"
#include "skin/text/text_conversion.h"

namespace {

// When GDI+ does not know the name, family stays null and the returned pointer is empty, which
// findFamily passes on as "not installed".
FontFamilyPtr RealFamily(const wchar_t* name) {
  GpFontFamily* family = nullptr;
  GdipCreateFontFamilyFromName(name, nullptr, &family);
  return FontFamilyPtr(family);
}

// Sizes are in pixels, the unit ExpectSameFont requires of every font under test; style takes GDI+
// style bits (1 bold, 2 italic, 4 underline).
FontPtr RealFont(const wchar_t* family, float size, int style = 0) {
  FontFamilyPtr f = RealFamily(family);
  GpFont* font = nullptr;
  GdipCreateFont(f.get(), size, style, Gdiplus::UnitPixel, &font);
  return FontPtr(font);
}

// The family name GDI+ reports for a real family, for comparisons.
std::string ReportedName(const wchar_t* family) { return FontFamilyName(RealFont(family, 12).get()); }

// A system whose installed families and caption, menu and message faces the
// test chooses. Each installed name stands for a real family of the test
// prefix, so the fonts made are real and their family can be checked.
struct FakeFonts {
  // Keys are the names the code under test asks for, and values are the real family each one
  // resolves to; a name missing here reads as not installed.
  std::map<std::wstring, const wchar_t*> installed;  // name asked -> real family
  // When false, the reader answers false and leaves the record's faces untouched, as a failed
  // system call would.
  bool metricsReadable = true;
  std::string menuFace, captionFace, messageFace;
  // Every name passed to findFamily, in call order, so that a test can check which lookups
  // happened and in what sequence.
  std::vector<std::wstring> asked;

  FontEnvironment Environment(GpFont* fallback = nullptr) {
    FontEnvironment e;
    e.findFamily = [this](const std::wstring& name) -> FontFamilyPtr {
      asked.push_back(name);
      auto it = installed.find(name);
      return it == installed.end() ? nullptr : RealFamily(it->second);
    };
    e.readNonClientMetrics = [this](NONCLIENTMETRICSA& m) {
      // The code under test must pass the 340-byte record; any other size fails the test, but the
      // faces are still filled in.
      EXPECT_EQ(m.cbSize, 340u);
      if (!metricsReadable) return false;
      auto put = [](LOGFONTA& font, const std::string& face) {
        // lstrcpynA truncates the face to fit lfFaceName and always terminates it.
        lstrcpynA(font.lfFaceName, face.c_str(), sizeof font.lfFaceName);
      };
      put(m.lfMenuFont, menuFace);
      put(m.lfCaptionFont, captionFace);
      put(m.lfMessageFont, messageFace);
      return true;
    };
    // Only the raw pointer is kept, so the caller's fallback font must outlive the environment.
    e.fallbackFont = fallback;
    return e;
  }
};

struct FontFacts {
  std::string family;
  float size;
  int style;
  Gdiplus::Unit unit;
};

// GDI+ may report extra style bits for a family (a heavy face counts as
// bold), so expectations are taken from a font made directly.
FontFacts FactsOf(GpFont* font);
void ExpectSameFont(GpFont* actual, const wchar_t* realFamily, float size, int style, const char* what);

FontFacts FactsOf(GpFont* font) {
  // A zero size, a style of -1 and UnitWorld are starting values that no expected font has, so a
  // read that fails shows up as a mismatch.
  FontFacts facts{FontFamilyName(font), 0, -1, Gdiplus::UnitWorld};
  GdipGetFontSize(font, &facts.size);
  INT style = -1;
  GdipGetFontStyle(font, &style);
  facts.style = style;
  GdipGetFontUnit(font, &facts.unit);
  return facts;
}

// The family and style come from a reference font built at the same size and style, so any bits
// GDI+ adds appear on both sides. The size must equal the requested one exactly, and the unit must
// be pixels.
void ExpectSameFont(GpFont* actual, const wchar_t* realFamily, float size, int style, const char* what) {
  FontPtr reference = RealFont(realFamily, size, style);
  // The ASSERT leaves only this helper, not the calling test, which goes on to its next case.
  ASSERT_NE(reference, nullptr) << what;
  const FontFacts got = FactsOf(actual), want = FactsOf(reference.get());
  EXPECT_EQ(got.family, want.family) << what;
  EXPECT_EQ(got.size, size) << what;
  EXPECT_EQ(got.style, want.style) << what;
  EXPECT_EQ(got.unit, Gdiplus::UnitPixel) << what;
}

TEST(FontFamilyName, NamesTheFamilyOfAFont) {
  // A null font names no family. For 宋体, the test checks only that some name other than Tahoma's
  // comes back, not a fixed spelling.
  EXPECT_EQ(FontFamilyName(nullptr), "");
  FontPtr tahoma = RealFont(L"Tahoma", 12);
  ASSERT_NE(tahoma, nullptr);
  EXPECT_EQ(FontFamilyName(tahoma.get()), "Tahoma");
  FontPtr song = RealFont(L"宋体", 12);
  ASSERT_NE(song, nullptr);
  EXPECT_NE(FontFamilyName(song.get()), "");
  EXPECT_NE(FontFamilyName(song.get()), "Tahoma");
}

TEST(CreateDefaultFont, TakesTheFirstCandidateThatExists) {
  // If both real families reported the same name, no case could tell which one won.
  ASSERT_NE(ReportedName(L"宋体"), ReportedName(L"Tahoma"));
  struct Case {
    const char* what;
    bool songInstalled;
    bool metricsReadable;
    std::string captionFace;
    bool captionInstalled;
    const wchar_t* expectedFamily;  // the real family behind the winner; null: no font
  };
  // An installed caption face resolves to real Tahoma, so that family marks the caption as the
  // winner. A Tahoma caption, an unknown caption or unreadable metrics all leave 宋体, and with 宋体
  // not installed the result is no font.
  const Case cases[] = {
      {"宋体 installed wins over any caption font", true, true, "Segoe UI", true, L"宋体"},
      {"宋体 installed, metrics unreadable", true, false, "", false, L"宋体"},
      {"without 宋体 the caption face is used", false, true, "Segoe UI", true, L"Tahoma"},
      {"a Tahoma caption counts as 宋体", false, true, "Tahoma", true, nullptr},
      {"a caption face GDI+ does not know counts as 宋体", false, true, "Segoe UI", false, nullptr},
      {"unreadable metrics count as 宋体", false, false, "Segoe UI", true, nullptr},
  };
  for (const Case& c : cases) {
    FakeFonts fonts;
    if (c.songInstalled) fonts.installed[L"宋体"] = L"宋体";
    if (c.captionInstalled) fonts.installed[AnsiToWide(c.captionFace)] = L"Tahoma";
    fonts.metricsReadable = c.metricsReadable;
    fonts.captionFace = c.captionFace;
    fonts.menuFace = fonts.messageFace = "Menu And Message";
    // The menu and message faces resolve to real 宋体. If the caption were not the face read, the
    // cases without 宋体 would get a 宋体 font and fail.
    fonts.installed[L"Menu And Message"] = L"宋体";  // must never be picked

    FontPtr font = CreateDefaultFont(fonts.Environment());
    if (c.expectedFamily == nullptr) {
      EXPECT_EQ(font, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(font, nullptr) << c.what;
    ExpectSameFont(font.get(), c.expectedFamily, 12, 0, c.what);
  }
}

TEST(CreateDefaultFont, SettlesBothCandidatesBeforeTryingThem) {
  FakeFonts fonts;
  fonts.installed[L"宋体"] = L"宋体";
  fonts.captionFace = "Segoe UI";
  fonts.installed[L"Segoe UI"] = L"Tahoma";
  // asked holds only the lookups made through findFamily, so both candidate faces must go through
  // it.
  FontPtr font = CreateDefaultFont(fonts.Environment());
  ASSERT_NE(font, nullptr);
  // The caption face is tested first (inside SystemFontFace), then 宋体 wins.
  const std::vector<std::wstring> expected = {L"Segoe UI", L"宋体"};
  EXPECT_EQ(fonts.asked, expected);
}

TEST(SystemFontFace, ReadsTheChosenFaceOrFallsBackToThePreferredOne) {
  FontPtr fallback = RealFont(L"Tahoma", 12);
  struct Case {
    const char* what;
    SystemFont which;
    bool metricsReadable;
    std::string face;  // of the chosen font; the others are "Other"
    bool installed;
    bool withFallbackFont;
    std::string expected;
  };
  const Case cases[] = {
      {"menu font", SystemFont::Menu, true, "Menu Face", true, false, "Menu Face"},
      {"caption font", SystemFont::Caption, true, "Caption Face", true, false, "Caption Face"},
      {"message font", SystemFont::Message, true, "微软雅黑", true, false, "微软雅黑"},
      {"unreadable metrics", SystemFont::Caption, false, "Caption Face", true, false, "宋体"},
      {"Tahoma is replaced", SystemFont::Menu, true, "Tahoma", true, false, "宋体"},
      {"the comparison is case-sensitive", SystemFont::Menu, true, "tahoma", true, false, "tahoma"},
      {"unknown face without fallback", SystemFont::Caption, true, "Nowhere Sans", false, false, "宋体"},
      {"unknown face with a fallback font", SystemFont::Caption, true, "Nowhere Sans", false, true, "Nowhere Sans"},
  };
  for (const Case& c : cases) {
    FakeFonts fonts;
    fonts.metricsReadable = c.metricsReadable;
    // The faces that are not chosen are "Other" and installed, so reading the wrong font gives
    // "Other" rather than the expected face.
    fonts.menuFace = fonts.captionFace = fonts.messageFace = "Other";
    if (c.which == SystemFont::Menu) fonts.menuFace = c.face;
    if (c.which == SystemFont::Caption) fonts.captionFace = c.face;
    if (c.which == SystemFont::Message) fonts.messageFace = c.face;
    if (c.installed) fonts.installed[AnsiToWide(c.face)] = L"Tahoma";
    fonts.installed[L"Other"] = L"Tahoma";
    // The name GDI+ reports for the Tahoma fallback font is installed too, so a lookup by that
    // name succeeds in every case.
    fonts.installed[AnsiToWide(ReportedName(L"Tahoma"))] = L"Tahoma";
    EXPECT_EQ(SystemFontFace(c.which, fonts.Environment(c.withFallbackFont ? fallback.get() : nullptr)), c.expected)
        << c.what;
  }
}

TEST(CreateFontByName, FallsBackToTheFallbackFontsFamily) {
  const std::string song = ReportedName(L"宋体");
  FontPtr songFallback = RealFont(L"宋体", 12);
  struct Case {
    const char* what;
    std::string name;
    GpFont* fallback;
    float size;
    int style;
    const wchar_t* expectedFamily;  // null: no font
  };
  // Styles follow GDI+ bits: 1 is bold and 2 | 4 is italic plus underline. The unknown name keeps
  // the requested size and style and takes only the fallback's family.
  const Case cases[] = {
      {"installed name", "Tahoma", songFallback.get(), 20, 1, L"Tahoma"},
      {"installed name, italic underlined", "Tahoma", nullptr, 9, 2 | 4, L"Tahoma"},
      {"unknown name takes the fallback's family", "Nowhere Sans", songFallback.get(), 15, 2 | 4, L"宋体"},
      {"unknown name and no fallback", "Nowhere Sans", nullptr, 12, 0, nullptr},
  };
  for (const Case& c : cases) {
    FakeFonts fonts;
    fonts.installed[L"Tahoma"] = L"Tahoma";
    // The fallback's family is installed under the name GDI+ reports for 宋体, so it can be found by
    // that name.
    fonts.installed[AnsiToWide(song)] = L"宋体";
    FontPtr font = CreateFontByName(c.name, c.size, c.style, fonts.Environment(c.fallback));
    if (c.expectedFamily == nullptr) {
      EXPECT_EQ(font, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(font, nullptr) << c.what;
    ExpectSameFont(font.get(), c.expectedFamily, c.size, c.style, c.what);
  }
}

TEST(SystemFontEnvironment, ReadsTheMetricsInTheirShortLayout) {
  // The reader gets a record without iPaddedBorderWidth (340 bytes); the
  // faces must be those the system reports with its full record.
  NONCLIENTMETRICSA full{};
  full.cbSize = sizeof full;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof full, &full, 0));
  NONCLIENTMETRICSA shortRecord{};
  // The short size is the same 340 bytes that FakeFonts requires of the code under test.
  shortRecord.cbSize = 340;
  ASSERT_TRUE(SystemFontEnvironment().readNonClientMetrics(shortRecord));
  EXPECT_STREQ(shortRecord.lfCaptionFont.lfFaceName, full.lfCaptionFont.lfFaceName);
  EXPECT_STREQ(shortRecord.lfMenuFont.lfFaceName, full.lfMenuFont.lfFaceName);
  EXPECT_STREQ(shortRecord.lfMessageFont.lfFaceName, full.lfMessageFont.lfFaceName);
  // This keeps the test from passing on two empty caption names.
  EXPECT_NE(std::string(full.lfCaptionFont.lfFaceName), "");
}

TEST(CreateFontByName, AfterStartUpUnknownFamiliesGetTheDefaultFontsFamily) {
  ASSERT_NE(DefaultFont(), nullptr);
  // There is no environment argument, so the real system and the default font are used, unlike the
  // tests above.
  FontPtr font = CreateFontByName("Nowhere Sans Family", 18, 1);
  ASSERT_NE(font, nullptr);
  const FontFacts facts = FactsOf(font.get());
  EXPECT_EQ(facts.family, FontFamilyName(DefaultFont()));
  EXPECT_EQ(facts.size, 18.0f);
  EXPECT_EQ(facts.style, 1);
}

}  // namespace
