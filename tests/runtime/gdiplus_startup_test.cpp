// GDI+ is started once for the whole process, whoever asks first.
#include "runtime/gdiplus_startup.h"

#include <gtest/gtest.h>

#include "runtime/gdiplus_owners.h"

namespace {

TEST(StartGdiplus, StartsOnceAndGivesEveryCallerTheSameToken) {
  const ULONG_PTR first = StartGdiplus();
  ASSERT_NE(first, 0u);
  EXPECT_EQ(StartGdiplus(), first) << "a second start-up would need a second shutdown";
  EXPECT_EQ(GdiplusToken(), first);

  GpBitmap* raw = nullptr;
  EXPECT_EQ(GdipCreateBitmapFromScan0(4, 4, 0, PixelFormat32bppPARGB, nullptr, &raw), Gdiplus::Ok);
  BitmapPtr bitmap(raw);
  EXPECT_NE(bitmap, nullptr);
}

}  // namespace
