// The host's table of pending rectangles: a message to the window carries
// a token, never a pointer, and only a token the table gave takes a
// rectangle out, once. Portable: run natively under the sanitizers and in
// the Windows build.
#include "skin/element/pending_rects.h"

#include <gtest/gtest.h>

#include "tests/skin/support/rect_f_printing.h"

namespace {

TEST(PendingRects, ATokenTakesItsRectangleOnceAndAnyOtherNumberTakesNothing) {
  PendingRects table;
  const PendingRects::Token a = table.Keep(MakeRectF(1, 2, 3, 4));
  const PendingRects::Token b = table.Keep(MakeRectF(5, 6, 7, 8));
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(table.size(), 2u);

  // Numbers no element of this host sent: another sender's, a pointer's.
  for (PendingRects::Token foreign : {PendingRects::Token{0}, b + 1, PendingRects::Token{0x00405000}})
    EXPECT_FALSE(table.Take(foreign).has_value()) << foreign;
  EXPECT_EQ(table.size(), 2u) << "nothing taken, nothing freed";

  EXPECT_EQ(table.Take(b), MakeRectF(5, 6, 7, 8));
  EXPECT_FALSE(table.Take(b).has_value()) << "once";
  EXPECT_EQ(table.Take(a), MakeRectF(1, 2, 3, 4));
  EXPECT_EQ(table.size(), 0u);
}

TEST(PendingRects, TokensCountOnAcrossTablesSoAStaleMessageFindsNothingInALaterTable) {
  PendingRects first;
  const PendingRects::Token stale = first.Keep(MakeRectF(0, 0, 10, 10));
  first.Clear();  // the first host let its window go with the message still queued
  EXPECT_FALSE(first.Take(stale).has_value());

  PendingRects later;
  const PendingRects::Token fresh = later.Keep(MakeRectF(20, 20, 5, 5));
  EXPECT_NE(fresh, stale);
  EXPECT_FALSE(later.Take(stale).has_value()) << "the stale token takes nothing of the later host's";
  EXPECT_EQ(later.Take(fresh), MakeRectF(20, 20, 5, 5));
}

}  // namespace
