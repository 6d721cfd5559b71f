// Element ids: a message or timer for an element that has gone must find
// nothing, even when a new element lives at the same address. Portable:
// run natively under the sanitizers and in the Windows build.
#include "skin/element/element_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

namespace {

struct Thing {
  int value = 0;
};

TEST(LiveIds, IdsAreOddUniqueAndFindOnlyLiveObjects) {
  LiveIds<Thing> ids;
  Thing a, b;
  const auto idA = ids.Add(&a);
  const auto idB = ids.Add(&b);
  EXPECT_NE(idA, 0u);
  EXPECT_NE(idA, idB);
  EXPECT_EQ(idA % 2, 1u) << "odd: never an aligned address";
  EXPECT_EQ(idB % 2, 1u);
  EXPECT_EQ(ids.Find(idA), &a);
  EXPECT_EQ(ids.Find(idB), &b);
  EXPECT_EQ(ids.Find(0), nullptr);
  EXPECT_EQ(ids.Find(idB + 2), nullptr) << "an id never given";

  ids.Remove(idA);
  ids.Remove(idA);  // twice, and unknown ids, are ignored
  ids.Remove(0);
  EXPECT_EQ(ids.Find(idA), nullptr);
  EXPECT_EQ(ids.Find(idB), &b);
  EXPECT_EQ(ids.size(), 1u);
}

TEST(LiveIds, AnObjectAtAReusedAddressGetsANewIdAndTheOldOneFindsNothing) {
  LiveIds<Thing> ids;
  std::set<std::uintptr_t> given;
  // The same storage holds one object after another, as a freed element's
  // memory is reused for the next one.
  auto storage = std::make_unique<Thing>();
  for (int life = 0; life < 100; ++life) {
    const auto id = ids.Add(storage.get());
    EXPECT_TRUE(given.insert(id).second) << "id " << id << " given twice";
    EXPECT_EQ(ids.Find(id), storage.get());
    ids.Remove(id);
    EXPECT_EQ(ids.Find(id), nullptr);
  }
  for (std::uintptr_t old : given) EXPECT_EQ(ids.Find(old), nullptr);
}

TEST(LiveIds, AfterAWrapAroundIdsStillLiveAreSkipped) {
  // An 8-bit id wraps after 128 ids; the rule is the same for every width.
  LiveIds<Thing, std::uint8_t> ids;
  Thing things[128];
  for (Thing& t : things) ids.Add(&t);  // 1, 3, ..., 255: all odd ids live
  EXPECT_EQ(ids.size(), 128u);
  ids.Remove(5);
  ids.Remove(9);
  Thing late;
  EXPECT_EQ(ids.Add(&late), 5) << "1 and 3 are live: skipped";
  EXPECT_EQ(ids.Find(5), &late);
  EXPECT_EQ(ids.Find(1), &things[0]);
  EXPECT_EQ(ids.Add(&late), 9);
}

TEST(LiveIds, IdsRunFromTheFirstGivenToTheLargestAndWrapBackToTheFirst) {
  // As elements take theirs from far above the numbers a window's own code
  // gives its timers: an 8-bit id from 201 on.
  LiveIds<Thing, std::uint8_t> ids(201);
  Thing things[28];
  std::uint8_t expected = 201;
  for (Thing& t : things) {
    EXPECT_EQ(ids.Add(&t), expected);  // 201, 203, ..., 255
    expected = static_cast<std::uint8_t>(expected + 2);
  }
  ids.Remove(205);
  Thing late;
  EXPECT_EQ(ids.Add(&late), 205) << "back to 201, whose live ids are skipped; never below the first";
  EXPECT_EQ(ids.Find(1), nullptr);
}

}  // namespace
