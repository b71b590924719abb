#pragma once
// The game clock. Frame time is the real frame time (capped) times the global
// time scale; unscaled time runs beside it. Fixed steps of 0.02 s of scaled
// time are taken from an accumulator, with catch-up capped so a long stall
// does not turn into a burst of steps. At time scale 0 no fixed step runs.
#include <cstdint>

namespace host {

// Game time sums frame times in double precision; a wait that ends "at" a
// frame's time must not miss it by a rounding error.
inline constexpr double kTimeEpsilon = 1e-9;

class Clock {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr double kMaxFrameTime = 0.1;   // real seconds one frame may count
  static constexpr int kMaxFixedStepsPerFrame = 8;

  void beginFrame(double realDt);
  // Takes one fixed step from the accumulator; false when none is due.
  bool takeFixedStep();
  void endFixedSteps() { inFixedStep_ = false; }

  // Inside fixedUpdate this is the fixed step, as travel speeds expect.
  float deltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedStep : dt_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDt_); }
  float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  // Scaled game time since start; inside a fixed step, the time of that step.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frame() const { return frame_; }
  // Fixed steps taken so far, and the share of the next one that has built
  // up since the last (0 just after a step, towards 1 just before the next):
  // what a part moved in fixed steps needs to be drawn between them.
  std::uint64_t fixedSteps() const { return fixedSteps_; }
  float fixedStepFraction() const {
    const double f = accumulator_ / kFixedStep;
    return static_cast<float>(f < 0.0 ? 0.0 : (f > 1.0 ? 1.0 : f));
  }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }

 private:
  double dt_ = 0.0;
  double unscaledDt_ = 0.0;
  double time_ = 0.0;
  double fixedTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double accumulator_ = 0.0;
  std::uint64_t frame_ = 0;
  std::uint64_t fixedSteps_ = 0;
  float timeScale_ = 1.0f;
  bool inFixedStep_ = false;
};

}  // namespace host
