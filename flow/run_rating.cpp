/*
 * Turns a finished run's result into icon colours and one line of text, with both the time and the
 * best formatted by clockText.
 */
#include "flow/run_rating.h"

#include <cmath>
#include <cstdio>

#include "host/scene/scene_object.h"
#include "host/ui/icon.h"
#include "host/ui/text.h"

namespace groundworks {

std::string clockText(double seconds) {
  // NaN, infinite and negative times read as 0:00. The cast drops the fraction: 65.2 becomes 65,
  // and 65 / 60 = 1 with 65 % 60 = 5 gives "1:05".
  const long whole = std::isfinite(seconds) && seconds > 0.0 ? static_cast<long>(seconds) : 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", whole / 60, whole % 60);
  return buf;
}

void RunRating::show(bool rated, int earned, double seconds, float bestSeconds) {
  shownStars = rated ? earned : 0;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    host::Icon* icon = stars[i].get();
    if (!icon) continue;
    icon->object().setActive(rated);
    icon->setColor(static_cast<int>(i) < shownStars ? litColor : unlitColor);
  }
  if (!timeText) return;
  timeText->object().setActive(rated);
  std::string line = "Time " + clockText(seconds);
  if (rated && bestSeconds > 0.0f) line += "   Best " + clockText(bestSeconds);
  timeText->setText(line);
}

}  // namespace groundworks
