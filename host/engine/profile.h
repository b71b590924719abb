#pragma once
// Wall-clock cost of each phase of the last frame, for the frame-time overlay
// and the benchmarks. Only the profile reads the wall clock; the game never does.
#include <array>
#include <cstdint>

namespace host {

enum class Phase : int {
  Clock, Start, FixedSteps, Input, Update, Sequences, DeferredCalls, Tweens, LateUpdate,
  EndOfFrame, Draw, Count
};

const char* phaseName(Phase p);

struct FrameProfile {
  std::array<std::int64_t, static_cast<int>(Phase::Count)> nanoseconds{};
  std::int64_t total() const {
    std::int64_t t = 0;
    for (auto v : nanoseconds) t += v;
    return t;
  }
  std::int64_t of(Phase p) const { return nanoseconds[static_cast<int>(p)]; }
};

}  // namespace host
