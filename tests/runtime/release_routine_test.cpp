/*
 * Checks the once-only rule of a release routine: RunOnce returns true only on its first call and
 * false on every later one, including a call made from inside the routine itself, and a later
 * Register replaces the earlier routine.
 */
#include "runtime/release_routine.h"

#include <gtest/gtest.h>

namespace {

TEST(ReleaseRoutine, RunsOnceHoweverOftenTheEndIsAskedFor) {
  int calls = 0;
  ReleaseRoutine release;
  release.Register([&] { ++calls; });
  EXPECT_FALSE(release.HasRun());
  EXPECT_TRUE(release.RunOnce());
  EXPECT_FALSE(release.RunOnce());
  EXPECT_EQ(1, calls);
  EXPECT_TRUE(release.HasRun());
}

TEST(ReleaseRoutine, RoutineThatEndsTheProgramItselfIsNotRunAgain) {
  int calls = 0;
  ReleaseRoutine release;
  bool innerRan = true;
  release.Register([&] {
    ++calls;
    innerRan = release.RunOnce();  // what EndProgram inside the routine does
  });
  release.RunOnce();
  EXPECT_EQ(1, calls);
  EXPECT_FALSE(innerRan);
}

TEST(ReleaseRoutine, LaterRegistrationReplacesAndNoneIsFine) {
  int first = 0;
  int second = 0;
  ReleaseRoutine release;
  release.Register([&] { ++first; });
  release.Register([&] { ++second; });
  release.RunOnce();
  EXPECT_EQ(0, first);
  EXPECT_EQ(1, second);
  // Registered after the end: never runs.
  release.Register([&] { ++first; });
  release.RunOnce();
  EXPECT_EQ(0, first);

  ReleaseRoutine empty;
  // With no routine registered there is still nothing wrong: the first RunOnce reports true and
  // marks the routine as run.
  EXPECT_TRUE(empty.RunOnce());
  EXPECT_TRUE(empty.HasRun());
}

}  // namespace
