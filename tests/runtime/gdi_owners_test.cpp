// The owners of GDI's handles: a window's DC is given back to the system,
// never deleted, from the area it was taken for; a selection puts the DC's
// previous object back when it ends.
#include "runtime/gdi_owners.h"

#include <gtest/gtest.h>

namespace {

// A captioned top-level window, so its client area and its whole rectangle
// start at different points.
class FramedWindow {
 public:
  FramedWindow()
      : handle_(CreateWindowExA(0, "STATIC", "owners", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 200, 150, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr)) {}
  ~FramedWindow() { DestroyWindow(handle_); }
  FramedWindow(const FramedWindow&) = delete;
  FramedWindow& operator=(const FramedWindow&) = delete;
  HWND get() const { return handle_; }

 private:
  HWND handle_;
};

TEST(WindowDC, IsGivenBackToTheSystemNotDeletedFromTheAreaItWasTakenFor) {
  FramedWindow window;
  ASSERT_NE(window.get(), nullptr);
  RECT whole{};
  GetWindowRect(window.get(), &whole);
  POINT client{0, 0};
  ClientToScreen(window.get(), &client);
  ASSERT_FALSE(client.x == whole.left && client.y == whole.top) << "the window needs a frame";

  const struct {
    const char* name;
    DcArea area;
    POINT origin;
  } cases[] = {
      {"client", DcArea::Client, client},
      {"whole window", DcArea::WholeWindow, POINT{whole.left, whole.top}},
  };
  for (const auto& c : cases) {
    WindowDC dc(window.get(), c.area);
    const HDC held = dc.get();
    ASSERT_NE(held, nullptr) << c.name;
    EXPECT_EQ(dc.window(), window.get()) << c.name;
    POINT origin{};
    ASSERT_TRUE(GetDCOrgEx(held, &origin)) << c.name;
    EXPECT_EQ(origin.x, c.origin.x) << c.name;
    EXPECT_EQ(origin.y, c.origin.y) << c.name;

    EXPECT_EQ(dc.Release(), 1) << c.name;
    EXPECT_EQ(dc.get(), nullptr) << c.name;
    // A common DC returns to the system's cache; DeleteDC would have destroyed it.
    EXPECT_EQ(GetObjectType(held), static_cast<DWORD>(OBJ_DC)) << c.name;
    EXPECT_EQ(dc.Release(), 0) << c.name;
  }
}

TEST(GdiSelection, PutsThePreviousObjectBackWhenItEnds) {
  const MemoryDcPtr dc(CreateCompatibleDC(nullptr));
  ASSERT_NE(dc, nullptr);
  const HGDIOBJ before = GetCurrentObject(dc.get(), OBJ_BITMAP);
  const GdiBitmapPtr bitmap(CreateCompatibleBitmap(dc.get(), 4, 4));
  ASSERT_NE(bitmap, nullptr);
  {
    GdiSelection selected(dc.get(), bitmap.get());
    EXPECT_TRUE(selected.Ok());
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), bitmap.get());
  }
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), before);

  // Nothing to select into: not Ok, and nothing is put back on leaving.
  GdiSelection nowhere(nullptr, bitmap.get());
  EXPECT_FALSE(nowhere.Ok());
}

}  // namespace
