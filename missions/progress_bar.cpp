/*
 * Counts finished objectives and turns the count into a fill animation, a percentage text and, in
 * the end, a completed level. Progress sets the new share at once and starts a tween; the tween's
 * updates call onFillUpdate, which rewrites the text and schedules WaitInComplete, and that asks
 * the GameManager to complete the level.
 */
#include "missions/progress_bar.h"

#include <cstdio>
#include <string>

#include "flow/game_manager.h"
#include "host/engine/engine.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace groundworks {

std::string ProgressBar::decimalText(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

void ProgressBar::start() {
  percentage_ = 0.0f;
  currCount_ = 0;
  if (progressCount) progressCount->setText(decimalText(percentage_) + "%");
  if (fillImage) fillImage->setFillAmount(percentage_ / 100.0f);
}

void ProgressBar::Progress(int completeValue) {
  // Keeps the division below away from zero; a rejected call is not counted.
  if (totalObjects < 1) {
    log("ProgressBar: totalObjects is " + std::to_string(totalObjects) + "; it must be at least 1");
    return;
  }
  ++currCount_;
  // The casts avoid integer division: 1 of 4 gives 25, where whole numbers would give 0.
  percentage_ = static_cast<float>(currCount_) / static_cast<float>(totalObjects) * 100.0f;
  if (progressCount) progressCount->setText(decimalText(percentage_));
  host::Image* image = fillImage.get();
  if (!image) return;
  // The completion check runs from this tween's updates, so the fill image drives more than the
  // looks. The callback holds a Ref, so an update after the bar is gone does nothing.
  engine()
      .tweens
      .to(*image, [image] { return image->fillAmount(); },
          [image](float v) { image->setFillAmount(v); }, percentage_ / 100.0f, kFillSeconds)
      .onUpdate([self = host::Ref<ProgressBar>(this), completeValue] {
        if (self) self->onFillUpdate(completeValue);
      });
}

void ProgressBar::onFillUpdate(int completeValue) {
  // The text follows the moving fill and drops the fraction: a fill of 0.259 shows "25%".
  if (progressCount && fillImage)
    progressCount->setText(std::to_string(static_cast<int>(fillImage->fillAmount() * 100.0f)) + "%");
  // percentage_ already holds the final share while the fill is still moving, so the delay counts
  // from the first update after the share is reached, not from the end of the animation.
  if (percentage_ >= static_cast<float>(completeValue) && !completionScheduled_) {
    completionScheduled_ = true;
    invoke("WaitInComplete", kCompleteDelay);
  }
}

void ProgressBar::WaitInComplete() {
  if (GameManager* gm = findGameManager(scene())) gm->LevelComplete();
}

}  // namespace groundworks
