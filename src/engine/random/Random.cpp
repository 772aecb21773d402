#include "engine/random/Random.h"

#include "engine/random/EffectRandom.h"

#include <random>

namespace engine {

namespace {
// xoshiro256** with splitmix64 seeding: fast, well distributed, and the same sequence for the
// same seed on every machine.
struct Xoshiro {
  std::uint64_t s[4];
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  void Seed(std::uint64_t seed) {
    for (auto& v : s) v = SplitMix(seed);
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Xoshiro Entropic() {
  Xoshiro g;
  std::random_device rd;
  g.Seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  return g;
}

// The shared source, which decides the game.
Xoshiro& Source() {
  static Xoshiro x = Entropic();
  return x;
}

// The effects' source: seeded with the shared one, from a number of its own, so that the two
// streams differ while one seed repeats both.
Xoshiro& EffectSource() {
  static Xoshiro x = Entropic();
  return x;
}
constexpr std::uint64_t kEffectSeedMix = 0x6A09E667F3BCC909ull;

float ValueOf(Xoshiro& g) {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 includes both ends.
  const auto bits = static_cast<std::uint32_t>(g.Next() >> 40);
  return static_cast<float>(bits) / 16777215.0f;
}

int RangeOf(Xoshiro& g, int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's nearly divisionless method: unbiased.
  std::uint64_t x = g.Next() >> 32;
  std::uint64_t m = x * span;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      x = g.Next() >> 32;
      m = x * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float RangeOf(Xoshiro& g, float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * ValueOf(g);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  Source().Seed(seed);
  EffectSource().Seed(seed ^ kEffectSeedMix);
}

void Random::SeedRandomly() {
  Source() = Entropic();
  EffectSource() = Entropic();
}

std::uint64_t Random::Next() { return Source().Next(); }

float Random::value() { return ValueOf(Source()); }

int Random::Range(int minInclusive, int maxExclusive) { return RangeOf(Source(), minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) { return RangeOf(Source(), minInclusive, maxInclusive); }

float EffectRandom::value() { return ValueOf(EffectSource()); }

int EffectRandom::Range(int minInclusive, int maxExclusive) {
  return RangeOf(EffectSource(), minInclusive, maxExclusive);
}

float EffectRandom::Range(float minInclusive, float maxInclusive) {
  return RangeOf(EffectSource(), minInclusive, maxInclusive);
}

}  // namespace engine
