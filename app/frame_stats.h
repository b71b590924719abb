#pragma once
// Frame times of a fixed run of frames (--frames N): the real time of each
// whole frame (events, logic, drawing, presenting), averaged and the worst,
// and the phases of the engine's frame profile, averaged, for the desktop
// benchmark.
#include <cstdint>
#include <iosfwd>

#include "host/engine/profile.h"

namespace app {

class FrameStats {
 public:
  void add(const host::FrameProfile& profile, double realSeconds);
  std::uint64_t frames() const { return frames_; }
  // "frames 300: 9.81 ms a frame (102 fps), worst 14.20 ms; game logic 1.20 ms (12.2 %), drawing 8.40 ms"
  void print(std::ostream& out) const;

 private:
  std::uint64_t frames_ = 0;
  double realSeconds_ = 0.0;
  double worstSeconds_ = 0.0;
  double phaseNs_[static_cast<int>(host::Phase::Count)] = {};
};

}  // namespace app
