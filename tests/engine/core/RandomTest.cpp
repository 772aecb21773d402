// The shared random source: seeded sequences repeat, ranges keep their bounds.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/random/EffectRandom.h"
#include "engine/random/Random.h"

using namespace engine;

namespace {

std::vector<float> Draw(int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::value());
  return out;
}

TEST(RandomTest, SeededSequencesRepeat) {
  Random::Seed(42);
  const auto a = Draw(100);
  Random::Seed(42);
  EXPECT_EQ(Draw(100), a);
  Random::Seed(43);
  EXPECT_NE(Draw(100), a);
  Engine seeded{EngineOptions{.seed = 42}};
  EXPECT_EQ(Draw(100), a);
}

// What is only shown draws from a source of its own: any number of its draws leaves the shared
// source's sequence as the seed gives it, and one seed repeats both streams.
TEST(RandomTest, EffectDrawsLeaveTheSharedSequenceAlone) {
  Random::Seed(42);
  const auto shared = Draw(20);
  Random::Seed(42);
  std::vector<float> effects, sharedBetween;
  for (int i = 0; i < 20; ++i) {
    effects.push_back(EffectRandom::value());
    EXPECT_GE(EffectRandom::Range(-200, 200), -200);
    EXPECT_LE(EffectRandom::Range(0.0f, 10.0f), 10.0f);
    sharedBetween.push_back(Random::value());
  }
  EXPECT_EQ(sharedBetween, shared);
  EXPECT_NE(effects, shared);  // a stream of its own, not a copy of the shared one
  Random::Seed(42);
  std::vector<float> again;
  for (int i = 0; i < 20; ++i) {
    again.push_back(EffectRandom::value());
    EffectRandom::Range(-200, 200);
    EffectRandom::Range(0.0f, 10.0f);
  }
  EXPECT_EQ(again, effects);
}

TEST(RandomTest, RangesKeepTheirBounds) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(1, 128);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 128);  // upper bound excluded
    seen.insert(v);
    const float f = Random::Range(0.1f, 0.4f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.4f);
    const float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(seen.size(), 127u);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomTest, ShuffleIsAPermutation) {
  Random::Seed(1);
  std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
  Random::Shuffle(v);
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
