/*
 * Tests how TextFormat owns GDI+ string formats. It is built with a delete function, here
 * RecordingDelete, which records every format it frees before freeing it. Each test can then count
 * the deletions and confirm that the formats TextFormat did not own still answer. The cases cover
 * the setters that elements use, sequences of owned and unowned Create calls, copies and moves,
 * and getters with no format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "runtime/gdiplus_owners.h"
#include "skin/text/text_format.h"

namespace {

// Formats TextFormat deleted, in order; each is really deleted too.
std::vector<GpStringFormat*> deleted;

// WINGDIPAPI gives it the calling convention of GdipDeleteStringFormat, so it can stand in that
// function's place.
GpStatus WINGDIPAPI RecordingDelete(GpStringFormat* format) {
  deleted.push_back(format);
  return GdipDeleteStringFormat(format);
}

class TextFormatTest : public ::testing::Test {
 protected:
  // deleted is shared by every test in this file, so it is emptied before each one.
  void SetUp() override { deleted.clear(); }
  // A format nobody deleted still answers.
  static int FlagsOf(GpStringFormat* f) {
    INT flags = -1;
    GdipGetStringFormatFlags(f, &flags);
    return flags;
  }
};

TEST_F(TextFormatTest, ElementsSetUpTheirFormatsThroughIt) {
  struct Case { const char* creator; int alignment, trimming, prefix; };
  const Case cases[] = {
      {"push button", 0, 0, 1},
      {"text label centred, word trimming", 1, 2, 0},
      {"text label far, ellipsis path", 2, 5, 0},
      {"menu item", 0, 3, 1},
  };
  for (const Case& c : cases) {
    StringFormatPtr taken;
    {
      TextFormat temporary(RecordingDelete);
      // A false last argument creates the format unowned, so the StringFormatPtr below can take it
      // over without a double deletion.
      ASSERT_TRUE(temporary.Create(4096, 0, false)) << c.creator;
      EXPECT_EQ(temporary.Alignment(c.alignment), c.alignment);
      EXPECT_EQ(temporary.Trimming(c.trimming), c.trimming);
      EXPECT_EQ(temporary.HotkeyPrefix(c.prefix), c.prefix);
      EXPECT_EQ(temporary.Alignment(), c.alignment) << c.creator;
      EXPECT_EQ(temporary.Trimming(), c.trimming) << c.creator;
      EXPECT_EQ(temporary.HotkeyPrefix(), c.prefix) << c.creator;
      EXPECT_EQ(temporary.Flags(), 4096) << c.creator;
      taken.reset(temporary.Handle());
    }
    // The temporary did not own the format: it is the taker's now.
    EXPECT_TRUE(deleted.empty()) << c.creator;
    // Reading the flags after the temporary is gone shows the handle is still alive.
    EXPECT_EQ(FlagsOf(taken.get()), 4096) << c.creator;
    Gdiplus::StringAlignment align = Gdiplus::StringAlignmentNear;
    GdipGetStringFormatAlign(taken.get(), &align);
    EXPECT_EQ(static_cast<int>(align), c.alignment) << c.creator;
  }
}

TEST_F(TextFormatTest, DeletesOnlyWhatItOwns) {
  // GDI+ may hand out a freed address again, so deletions are counted and
  // the survivors checked, rather than compared by address.
  struct Case {
    const char* what;
    std::vector<bool> createsOwned;  // Create calls in order
    size_t deletedByCreates;         // deletions while the calls run
    // Whether the format current at destruction is one the TextFormat owns and so deletes.
    bool lastDeletedOnDestroy;
  };
  const Case cases[] = {
      {"owned, destroyed", {true}, 0, true},
      {"not owned, destroyed", {false}, 0, false},
      {"owned twice: the first goes at the second Create", {true, true}, 1, true},
      {"not owned, then owned: the first stays with its taker", {false, true}, 0, true},
      {"owned, then not owned: the owned one is deleted", {true, false}, 1, false},
      {"not owned twice: nothing is deleted", {false, false}, 0, false},
  };
  for (const Case& c : cases) {
    deleted.clear();
    std::vector<GpStringFormat*> survivors;
    {
      TextFormat format(RecordingDelete);
      for (size_t i = 0; i < c.createsOwned.size(); ++i) {
        ASSERT_TRUE(format.Create(4096, 0, c.createsOwned[i]));
        // Formats created not owned belong to the test from here on.
        if (!c.createsOwned[i] && i + 1 < c.createsOwned.size()) survivors.push_back(format.Handle());
      }
      EXPECT_EQ(deleted.size(), c.deletedByCreates) << c.what;
      if (!c.lastDeletedOnDestroy) survivors.push_back(format.Handle());
    }
    EXPECT_EQ(deleted.size(), c.deletedByCreates + (c.lastDeletedOnDestroy ? 1 : 0)) << c.what;
    for (GpStringFormat* f : survivors) {
      EXPECT_EQ(FlagsOf(f), 4096) << c.what << ": a format it did not own must stay usable";
      // The survivors are freed directly rather than through RecordingDelete, so they do not
      // change the count.
      GdipDeleteStringFormat(f);
    }
  }
}

TEST_F(TextFormatTest, CopiesNeverDeleteTheFormat) {
  GpStringFormat* handle = nullptr;
  {
    TextFormat original(RecordingDelete);
    ASSERT_TRUE(original.Create(4096));
    handle = original.Handle();
    {
      // A copy shares the handle but never owns it; only a move carries ownership, which leaves
      // exactly one deletion of the handle, at the end.
      TextFormat copy = original.Copy();
      EXPECT_EQ(copy.Handle(), handle);
      EXPECT_FALSE(copy.Owned());
      EXPECT_EQ(copy.Flags(), 4096);
    }
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(FlagsOf(handle), 4096);

    TextFormat moved = std::move(original);
    EXPECT_EQ(original.Handle(), nullptr);
    EXPECT_TRUE(moved.Owned());
  }
  EXPECT_EQ(deleted, std::vector<GpStringFormat*>{handle});
}

TEST_F(TextFormatTest, WithoutAFormatGettersAnswerZero) {
  TextFormat format(RecordingDelete);
  EXPECT_EQ(format.Handle(), nullptr);
  EXPECT_EQ(format.Alignment(), 0);
  EXPECT_EQ(format.Trimming(), 0);
  EXPECT_EQ(format.HotkeyPrefix(), 0);
  EXPECT_EQ(format.Flags(), 0);
  // Delete with no format deletes nothing.
  format.Delete();
  EXPECT_TRUE(deleted.empty());

  // Create with one argument owns the format, so the later Delete is counted.
  ASSERT_TRUE(format.Create(0));
  // The setter answers the flags it has just written.
  EXPECT_EQ(format.Flags(4096 | 2), 4096 | 2);
  EXPECT_EQ(format.Flags(), 4096 | 2) << "the flags written are read back";
  format.Delete();
  EXPECT_EQ(deleted.size(), 1u);
  EXPECT_EQ(format.Handle(), nullptr) << "a deleted format is forgotten, never deleted again";
}

}  // namespace
