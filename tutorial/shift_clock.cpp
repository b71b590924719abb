/*
 * Counts left_ down by the engine's delta time on each running update, redraws the text, and ends
 * the level at zero.
 */
#include "tutorial/shift_clock.h"

#include <cmath>

#include "flow/game_manager.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/text.h"

namespace groundworks {

std::string ShiftClock::clockFace(float secondsLeft) {
  // For example, 64.2 s rounds up to 65, so s is 5 and the face reads 1:05; a negative rest reads
  // 0:00.
  const int whole = secondsLeft > 0.0f ? static_cast<int>(std::ceil(secondsLeft)) : 0;
  const int s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void ShiftClock::start() {
  left_ = seconds;
  show();
}

bool ShiftClock::holding() const {
  for (const auto& o : holdWhileActive)
    if (o && o->activeInHierarchy()) return true;
  return false;
}

bool ShiftClock::jobsDone() const {
  // Without this test an empty list would count as done and stop the clock on its first update.
  if (jobs.empty()) return false;
  for (const auto& o : jobs)
    if (o && o->activeSelf()) return false;
  return true;
}

void ShiftClock::update() {
  if (stopped_) return;
  // Tested before time is taken off, so jobs already finished win over a clock about to run out.
  if (jobsDone()) {
    stopped_ = true;
    return;
  }
  if (holding()) return;
  left_ -= engine().clock.deltaTime();
  show();
  if (left_ <= 0.0f) shiftOver();
}

void ShiftClock::show() {
  host::Text* text = clockText.get();
  if (!text) return;
  text->setText(clockFace(left_));
  if (!warned_ && left_ <= warnBelow) {
    warned_ = true;
    text->setColor(warnColor);
  }
}

void ShiftClock::shiftOver() {
  // Set before GameOver() so that later updates return at once.
  stopped_ = true;
  left_ = 0.0f;
  log("shift over");
  if (GameManager* gm = findGameManager(scene())) gm->GameOver();
  else log("ShiftClock on \"" + object().path() + "\": no GameManager to end the level");
}

}  // namespace groundworks
