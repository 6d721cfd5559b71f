// The module's compiled-in pictures, read the way the module reads them.
#include <gtest/gtest.h>

#include <string>

#include "runtime/loaded_image.h"
#include "skin/platform/skin_pictures.h"
#include "tests/skin/support/test_canvas.h"

namespace {

// One sprite look: its name for traces, the x of its normal-state cell and the cell width in
// pixels.
struct Cell { const char* look; int left; int width; };
// Normal cell of each look; hover and pressed follow one cell pitch apart.
const Cell kSpriteLooks[] = {
    {"close", 0, 39},      {"maximise", 120, 28}, {"restore", 207, 28}, {"minimise", 294, 28},
    {"custom 1", 381, 28}, {"custom 2", 468, 28}, {"custom 3", 555, 28}, {"custom 4", 642, 28},
};

// Integer luma whose weights add up to 1000, so the result stays within 0 to 255; pure white gives
// 255 and pure black 0.
int Luma(std::uint32_t c) { return (299 * RedOf(c) + 587 * GreenOf(c) + 114 * BlueOf(c)) / 1000; }

// Each picture must have non-empty bytes, decode with its own signature flag to the listed size,
// and fail to decode when the flag is flipped; only the caption sprite is read with the flag set.
TEST(SkinPictures, EveryPictureIsCompiledInAndDecodes) {
  struct Case { int id; bool unsignedPng; unsigned width, height; };
  const Case cases[] = {
      {kCaptionSpriteId, true, 729, 20},
      {kMsgBoxBackgroundStripId, false, 2, 160},
      {kMsgBoxIconStripId, false, 200, 40},
      {kMenuCheckImageId, false, 20, 20},
  };
  for (const Case& c : cases) {
    const Bytes bytes = SkinPictureBytes(c.id);
    ASSERT_FALSE(bytes.empty()) << c.id;
    LoadedImage image = LoadImageFromBytes(bytes, c.unsignedPng);
    ASSERT_TRUE(image) << c.id;
    EXPECT_EQ(ImageWidth(image.get()), c.width) << c.id;
    EXPECT_EQ(ImageHeight(image.get()), c.height) << c.id;
    EXPECT_FALSE(LoadImageFromBytes(bytes, !c.unsignedPng)) << c.id << ": signature handling";
  }
  // Id 1 names no picture, so its bytes come back empty.
  EXPECT_TRUE(SkinPictureBytes(1).empty()) << "no such resource";
}

TEST(SkinPictures, CaptionSpriteStartsWithItsHeaderChunk) {
  const Bytes sprite = CaptionSpriteBytes();
  ASSERT_GT(sprite.size(), 33u);
  // Length 13, "IHDR", width 729, height 20 (big-endian).
  const Bytes header(sprite.begin(), sprite.begin() + 16);
  // The first 16 bytes are a 4-byte length of 13, the chunk type, then width and height
  // big-endian; 729 >> 8 is 2 and 729 & 0xFF is 217, and 2 * 256 + 217 = 729.
  const Bytes expected = {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 729 >> 8, 729 & 0xFF, 0, 0, 0, 20};
  EXPECT_EQ(header, expected);
}

TEST(SkinPictures, CaptionSpriteCellsFollowTheLayout) {
  LoadedImage sprite = LoadImageFromBytes(CaptionSpriteBytes(), true);
  ASSERT_TRUE(sprite);
  GpImage* image = sprite.get();
  // Row 0 must be transparent across all 729 columns.
  for (int x = 0; x < 729; ++x) ASSERT_EQ(AlphaOf(PixelOf(image, x, 0)), 0) << "row 0 at x " << x;

  for (const Cell& look : kSpriteLooks) {
    // Each cell is followed by one transparent column, so the pitch is width plus one; close at 39
    // wide has its states at 0, 40 and 80, which puts maximise at 0 + 3 * 40 = 120.
    const int pitch = look.width + 1;
    for (int state = 0; state < 3; ++state) {
      const int left = look.left + state * pitch;
      SCOPED_TRACE(std::string(look.look) + " state " + std::to_string(state));
      // The column after every cell is transparent.
      for (int y = 0; y < 20; ++y) ASSERT_EQ(AlphaOf(PixelOf(image, left + look.width, y)), 0);
      // The glyph is white and opaque somewhere in the cell.
      int white = 0;
      // The white glyph is searched from row 2 down, over every column of the cell but not its
      // trailing transparent column.
      for (int y = 2; y < 20; ++y) {
        for (int x = left; x < left + look.width; ++x) {
          const std::uint32_t c = PixelOf(image, x, y);
          if (AlphaOf(c) == 255 && RedOf(c) == 255 && GreenOf(c) == 255 && BlueOf(c) == 255) ++white;
        }
      }
      EXPECT_GT(white, 3);

      // The point two columns in and at row 16 is taken to be off the glyph, so it shows the
      // cell's ground.
      const std::uint32_t ground = PixelOf(image, left + 2, 16);  // off the glyph
      if (state == 0) {
        EXPECT_EQ(AlphaOf(ground), 0) << "normal cells have a transparent ground";
        continue;
      }
      EXPECT_GT(AlphaOf(ground), 200);
      if (std::string(look.look) == "close") {
        EXPECT_GT(RedOf(ground), BlueOf(ground) + 60) << "close buttons are red";
      } else {
        EXPECT_GT(BlueOf(ground), RedOf(ground) + 60) << "other buttons are blue";
      }
      if (state == 2) {
        // The hover cell lies one pitch left of the pressed cell, sampled at the same offset so
        // both grounds are compared like for like.
        const std::uint32_t hover = PixelOf(image, left - pitch + 2, 16);
        EXPECT_LT(Luma(ground), Luma(hover)) << "pressed is darker than hover";
      }
    }
  }
  // The last look's pressed cell and its transparent column end the sprite.
  const Cell& last = kSpriteLooks[sizeof kSpriteLooks / sizeof kSpriteLooks[0] - 1];
  // For custom 4: 642 + 2 * 29 for the normal and hover pitches, plus 28 for the pressed cell and
  // 1 for its column, gives 729.
  EXPECT_EQ(static_cast<unsigned>(last.left + 2 * (last.width + 1) + last.width + 1), ImageWidth(image));
}

TEST(SkinPictures, MessageBoxBackgroundStripRows) {
  LoadedImage strip = LoadImageFromBytes(MsgBoxBackgroundStrip());
  ASSERT_TRUE(strip);
  GpImage* image = strip.get();
  // The two columns must match in every row, so every later check on column 0 stands for the whole
  // row.
  for (int y = 0; y < 160; ++y) ASSERT_EQ(PixelOf(image, 0, y), PixelOf(image, 1, y)) << "columns alike, row " << y;

  struct Stop { int row, alpha; };
  const Stop stops[] = {{0, 58}, {7, 81}, {20, 153}, {30, 194}, {50, 218}, {88, 231}, {96, 234}};
  for (const Stop& s : stops) {
    const std::uint32_t c = PixelOf(image, 0, s.row);
    EXPECT_EQ(AlphaOf(c), s.alpha) << "row " << s.row;
    // The low 24 bits must be white at each stop, so only alpha varies there.
    EXPECT_EQ(c & 0xFFFFFF, 0xFFFFFFu) << "row " << s.row;
  }
  // Each row's alpha may not fall below the previous row's from row 0 to row 96, covering the rows
  // between the pinned stops.
  for (int y = 1; y <= 96; ++y) {
    EXPECT_GE(AlphaOf(PixelOf(image, 0, y)), AlphaOf(PixelOf(image, 0, y - 1))) << "alpha rises, row " << y;
  }
  // Rows 97 to 128 form a near-white band whose alpha and channels may vary only within these
  // narrow ranges.
  for (int y = 97; y <= 128; ++y) {
    const std::uint32_t c = PixelOf(image, 0, y);
    EXPECT_GE(AlphaOf(c), 233) << y;
    EXPECT_LE(AlphaOf(c), 240) << y;
    EXPECT_GE(RedOf(c), 252) << y;
    EXPECT_LE(RedOf(c), 254) << y;
    EXPECT_GE(GreenOf(c), 253) << y;
    EXPECT_GE(BlueOf(c), 254) << y;
  }
  EXPECT_EQ(AlphaOf(PixelOf(image, 0, 129)), 250);
  EXPECT_EQ(PixelOf(image, 0, 130), 0xA5FFFFFFu) << "the separator line: white, alpha 165";
  for (int y = 131; y < 160; ++y) EXPECT_EQ(PixelOf(image, 0, y), 0xCCFCFDFEu) << y;
}

// Five 40-pixel cells start at x 0, 40, 80, 120 and 160; each must have transparent corners, an
// opaque disc of the expected hue at (left + 6, 20), and more than 20 opaque white pixels in the
// central 24 by 24 box.
TEST(SkinPictures, MessageBoxIconStripHoldsFiveRoundIcons) {
  LoadedImage strip = LoadImageFromBytes(MsgBoxIconStrip());
  ASSERT_TRUE(strip);
  GpImage* image = strip.get();
  enum Hue { kRed, kOrange, kBlue, kGreen };
  struct Icon { int left; Hue hue; };
  // In strip order: hand (16), exclamation (48), question (32), information (64), check.
  const Icon icons[] = {{0, kRed}, {40, kOrange}, {80, kBlue}, {120, kBlue}, {160, kGreen}};
  for (const Icon& icon : icons) {
    SCOPED_TRACE("cell at " + std::to_string(icon.left));
    for (int corner : {0, 39}) {
      EXPECT_EQ(AlphaOf(PixelOf(image, icon.left + corner, 0)), 0) << "round: corners transparent";
      EXPECT_EQ(AlphaOf(PixelOf(image, icon.left + corner, 39)), 0);
    }
    // On the disc, away from the glyph.
    const std::uint32_t disc = PixelOf(image, icon.left + 6, 20);
    EXPECT_EQ(AlphaOf(disc), 255);
    const int r = RedOf(disc), g = GreenOf(disc), b = BlueOf(disc);
    // The hue checks are loose ranges on the sampled disc pixel, not exact colours.
    switch (icon.hue) {
      case kRed: EXPECT_TRUE(r > 150 && g < 100 && b < 100); break;
      case kOrange: EXPECT_TRUE(r > 200 && g > 70 && g < 160 && b < 80); break;
      case kBlue: EXPECT_TRUE(b > 150 && r < 100); break;
      case kGreen: EXPECT_TRUE(g > 130 && r < 120 && b < 120); break;
    }
    // A white glyph in the middle of the disc.
    int white = 0;
    for (int y = 8; y < 32; ++y) {
      for (int x = icon.left + 8; x < icon.left + 32; ++x) {
        const std::uint32_t c = PixelOf(image, x, y);
        if (RedOf(c) > 240 && GreenOf(c) > 240 && BlueOf(c) > 240 && AlphaOf(c) == 255) ++white;
      }
    }
    EXPECT_GT(white, 20);
  }
}

// Of the 400 pixels more than 250 must be transparent, and every other pixel must lie within 2 of
// the same grey-blue, so the anti-aliased edges differ from the solid mark only in alpha.
TEST(SkinPictures, MenuCheckMarkIsGreyBlueOnTransparent) {
  LoadedImage check = LoadImageFromBytes(MenuCheckImage());
  ASSERT_TRUE(check);
  int opaque = 0, partial = 0, transparent = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const std::uint32_t c = PixelOf(check.get(), x, y);
      if (AlphaOf(c) == 0) {
        ++transparent;
        continue;
      }
      // The conditional operator is used only for its side effect of counting the pixel as opaque
      // or partial.
      AlphaOf(c) == 255 ? ++opaque : ++partial;
      EXPECT_NEAR(RedOf(c), 110, 2);
      EXPECT_NEAR(GreenOf(c), 122, 2);
      EXPECT_NEAR(BlueOf(c), 135, 2);
    }
  }
  EXPECT_GT(opaque, 10);
  EXPECT_GT(partial, 5) << "anti-aliased edges";
  EXPECT_GT(transparent, 250);
  EXPECT_EQ(AlphaOf(PixelOf(check.get(), 0, 0)), 0);
}

}  // namespace
