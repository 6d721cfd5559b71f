// The skinned window module is started once per process, before any test
// runs, as the program does at start-up.
#include <gtest/gtest.h>

#include "skin/module/module.h"

namespace {

class SkinModuleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { UIModuleInit(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new SkinModuleEnvironment);

}  // namespace
