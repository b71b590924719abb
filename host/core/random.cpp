/*
 * Produces a repeatable stream of 64-bit values from two words of state and maps it to integers
 * and floats. The seed is stretched by splitMix into both words, and range() and unit() draw from
 * next(), so the order of calls decides which number each caller gets.
 */
#include "host/core/random.h"

namespace host {
namespace {
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  state_[0] = splitMix(seed);
  state_[1] = splitMix(seed);
}

std::uint64_t Random::next() {
  // xoroshiro128+
  const std::uint64_t s0 = state_[0];
  std::uint64_t s1 = state_[1];
  const std::uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state_[1] = (s1 << 37) | (s1 >> 27);
  return result;
}

int Random::range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the stream does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // `limit` is a multiple of `span`; with a span of 10 the top 6 of the 2^64 possible draws are
  // thrown away.
  std::uint64_t r = next();
  while (r >= limit) r = next();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still below
// 1.
float Random::unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * unit();
}

}  // namespace host
