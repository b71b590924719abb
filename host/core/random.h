#pragma once
// Seeded random numbers. The generator and the mapping to a range are our
// own, so the same seed gives the same numbers with every standard library.
#include <cstdint>

namespace host {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // A float in [0, 1).
  float unit();
  std::uint64_t next();

 private:
  std::uint64_t state_[2] = {0, 0};
};

}  // namespace host
