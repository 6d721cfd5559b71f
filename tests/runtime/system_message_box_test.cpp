#include "runtime/system_message_box.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Finds the box from another thread, notes what it is, and presses a button.
struct BoxAnswerer {
  std::atomic<bool> found{false};
  std::atomic<bool> hadOwner{true};
  std::thread thread;

  BoxAnswerer(const char* caption, int button) {
    thread = std::thread([this, caption, button] {
      for (int i = 0; i < 500 && !found; ++i) {
        if (HWND box = FindWindowA("#32770", caption)) {
          hadOwner = GetWindow(box, GW_OWNER) != nullptr;
          found = true;
          PostMessageA(box, WM_COMMAND, button, 0);
        } else {
          Sleep(20);
        }
      }
    });
  }
  ~BoxAnswerer() { thread.join(); }
};

TEST(ShowSystemMessageBox, ReturnsThePressedButtonOfAnOwnerlessBox) {
  const struct {
    const char* caption;
    int press;
  } cases[] = {{"plain box yes", IDYES}, {"plain box no", IDNO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    int result = 0;
    {
      BoxAnswerer answerer(c.caption, c.press);
      result = ShowSystemMessageBox("如果有什么疑问？", c.caption, MB_YESNO);
      EXPECT_TRUE(answerer.found);
      EXPECT_FALSE(answerer.hadOwner);
    }
    EXPECT_EQ(c.press, result);
  }
}

// The pixels of `text` (GBK) drawn black on white with `font` into a 64 x 32
// bitmap.
std::vector<std::uint32_t> Drawn(const LOGFONTW& font, const std::string& text) {
  constexpr int kWidth = 64;
  constexpr int kHeight = 32;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HFONT handle = CreateFontIndirectW(&font);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, handle);
  RECT all{0, 0, kWidth, kHeight};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TextOutA(dc, 2, 2, text.c_str(), static_cast<int>(text.size()));
  GdiFlush();
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  std::memcpy(pixels.data(), bits, pixels.size() * sizeof pixels[0]);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(handle);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

bool Blank(const std::vector<std::uint32_t>& pixels) {
  for (const std::uint32_t pixel : pixels)
    if ((pixel & 0xFFFFFF) != 0xFFFFFF) return false;
  return true;
}

// The closing question's box draws its text and its 是(Y)/否(N) buttons with
// the system's message font. In the test prefix that font must reach a CJK
// face that draws them: real, distinct glyphs, and not those of WenQuanYi
// Zen Hei at the box's 12 pixels, whose strokes Wine draws wrong at that
// size (the dialog fonts went there through SimSun before the prefix mapped
// them to the face that draws them right).
TEST(ShowSystemMessageBox, ItsFontDrawsTheChineseOfTheClosingQuestion) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  const LOGFONTW boxFont = metrics.lfMessageFont;
  LOGFONTW plainFace = boxFont;
  wcscpy(plainFace.lfFaceName, L"WenQuanYi Zen Hei");

  const std::string yes = "是", no = "否", question = "是否向作者反馈";
  EXPECT_FALSE(Blank(Drawn(boxFont, yes)));
  EXPECT_FALSE(Blank(Drawn(boxFont, no)));
  EXPECT_TRUE(Drawn(boxFont, yes) != Drawn(boxFont, no)) << "one box for every missing glyph";
  EXPECT_TRUE(Drawn(boxFont, question) != Drawn(plainFace, question)) << "the wrong strokes of the plain face";
}

}  // namespace
