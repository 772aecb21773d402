// The shared uniform random source of the game: chance rolls, tips, showcase picks and
// shuffles all draw from it (what is only shown draws from EffectRandom.h). Unseeded by
// default; `--seed N` and tests seed it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Seeds from the operating system's entropy.
  static void SeedRandomly();
  // A uniform float in [0, 1], both ends included.
  static float value();
  // A uniform integer in [minInclusive, maxExclusive); min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A uniform float in [min, max], both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // A uniform 64-bit value.
  static std::uint64_t Next();

  // Fisher-Yates shuffle on the shared source.
  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }
};

}  // namespace engine
