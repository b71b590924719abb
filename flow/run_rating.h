#pragma once
// RunRating: the level-complete panel's rating of the run: its stars lit
// left to right (the rest dimmed) and a line with the run's time and the
// level's best. GameManager rates the run at the first LevelComplete and
// hands the result here; a level without star times shows only its time.
#include <string>
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {
class Icon;
class Text;
}  // namespace host

namespace groundworks {

class RunRating : public host::Component {
 public:
  std::vector<host::Ref<host::Icon>> stars;
  host::Ref<host::Text> timeText;
  host::Color litColor{0.98f, 0.73f, 0.13f, 1.0f};
  host::Color unlitColor{1.0f, 1.0f, 1.0f, 0.2f};
  // What the panel shows (written by show(); 0 stars: not rated).
  int shownStars = 0;

  // `rated` false: the level has no star times, the stars are hidden.
  void show(bool rated, int earned, double seconds, float bestSeconds);
};

// "1:05" for 65.2 seconds; hours run on as minutes ("75:00").
std::string clockText(double seconds);

}  // namespace groundworks
