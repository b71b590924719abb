#pragma once
// ProgressBar: the meter of levels with a fixed number of discrete
// objectives (objects placed, loads delivered, pieces dropped into place).
// Each finished objective calls Progress, which counts it, animates the fill
// over 2 s and, once the share reaches the caller's complete value,
// completes the level 2 s later.
//
// The completion is scheduled once per bar: the level-complete analytics
// event goes out on every LevelComplete call, so scheduling it from every
// update of the fill animation would send it dozens of times.
#include <string>

#include "flow/mission_link.h"
#include "host/core/handle.h"

namespace host {
class Image;
class SceneObject;
class Text;
}  // namespace host

namespace groundworks {

class ProgressBar : public ObjectiveMeter {
 public:
  static constexpr float kFillSeconds = 2.0f;
  static constexpr float kCompleteDelay = 2.0f;

  host::Ref<host::SceneObject> progressBar;     // the meter's root; not read
  host::Ref<host::SceneObject> allControls;     // kept for content; not read
  host::Ref<host::SceneObject> craneConstrols;  // kept for content; not read
  host::Ref<host::Text> progressCount;
  host::Ref<host::Image> fillImage;
  int totalObjects = 1;  // at least 1

  void start() override;
  // One objective done; the level completes at `completeValue` percent.
  void Progress(int completeValue) override;
  void WaitInComplete();

  float percentage() const { return percentage_; }
  int currCount() const { return currCount_; }
  bool completionScheduled() const { return completionScheduled_; }

  // The interim text written before the fill's first update: the share in
  // the general float form with up to seven significant digits (1 of 3
  // shows "33.33334").
  static std::string decimalText(float value);

 private:
  void onFillUpdate(int completeValue);

  float percentage_ = 0.0f;
  int currCount_ = 0;
  bool completionScheduled_ = false;
};

}  // namespace groundworks
