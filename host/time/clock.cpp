#include "host/time/clock.h"

#include <algorithm>

namespace host {

void Clock::beginFrame(double realDt) {
  realDt = std::clamp(realDt, 0.0, kMaxFrameTime);
  ++frame_;
  unscaledDt_ = realDt;
  unscaledTime_ += realDt;
  dt_ = realDt * timeScale_;
  time_ += dt_;
  accumulator_ += dt_;
  // Catch-up is capped: what the cap drops is lost simulated time, not a burst.
  accumulator_ = std::min(accumulator_, kFixedStep * kMaxFixedStepsPerFrame);
}

bool Clock::takeFixedStep() {
  // A small tolerance keeps 1/50 s frames from drifting into skipped steps.
  if (accumulator_ + 1e-9 < kFixedStep) {
    inFixedStep_ = false;
    return false;
  }
  accumulator_ -= kFixedStep;
  fixedTime_ += kFixedStep;
  ++fixedSteps_;
  inFixedStep_ = true;
  return true;
}

}  // namespace host
