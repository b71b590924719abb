/*
 * Keeps running sums over the frames given to add() and turns them into averages only in print(),
 * so the cost per frame stays small and no single frame is stored.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace app {

void FrameStats::add(const host::FrameProfile& profile, double realSeconds) {
  ++frames_;
  realSeconds_ += realSeconds;
  worstSeconds_ = std::max(worstSeconds_, realSeconds);
  for (int i = 0; i < static_cast<int>(host::Phase::Count); ++i)
    phaseNs_[i] += static_cast<double>(profile.nanoseconds[static_cast<std::size_t>(i)]);
}

void FrameStats::print(std::ostream& out) const {
  // The averages below divide by the frame count.
  if (frames_ == 0) return;
  const double n = static_cast<double>(frames_);
  const double frameMs = realSeconds_ * 1e3 / n;
  // Game logic is the sum of the phases other than Draw. Time outside the profiled phases counts
  // only in the whole frame, so logic and drawing need not add up to it.
  double logicMs = 0.0;
  for (int i = 0; i < static_cast<int>(host::Phase::Count); ++i)
    if (i != static_cast<int>(host::Phase::Draw)) logicMs += phaseNs_[i] * 1e-6 / n;
  const double drawMs = phaseNs_[static_cast<int>(host::Phase::Draw)] * 1e-6 / n;
  char line[200];
  // For 300 frames in 2.943 s this prints 9.81 ms and 102 fps; 1.20 ms of logic is then 12.2 %.
  std::snprintf(line, sizeof line,
                "frames %llu: %.2f ms a frame (%.0f fps), worst %.2f ms; game logic %.3f ms (%.1f %%), drawing %.2f ms\n",
                static_cast<unsigned long long>(frames_), frameMs, frameMs > 0 ? 1e3 / frameMs : 0.0, worstSeconds_ * 1e3, logicMs,
                frameMs > 0 ? 100.0 * logicMs / frameMs : 0.0, drawMs);
  out << line;
  for (int i = 0; i < static_cast<int>(host::Phase::Count); ++i) {
    std::snprintf(line, sizeof line, "  %-14s %8.3f ms\n", host::phaseName(static_cast<host::Phase>(i)),
                  phaseNs_[i] * 1e-6 / n);
    out << line;
  }
}

}  // namespace app
