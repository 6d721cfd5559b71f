// GDI+ is started before any test of the program runs, as the skinned
// window module's start-up or the controls' kit starts it in a program.
#include <gtest/gtest.h>

#include "runtime/gdiplus_startup.h"

namespace {

class GdiplusEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { StartGdiplus(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

}  // namespace
