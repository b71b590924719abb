// ProgressBar: the start display, the interim text, the animated fill, and a
// completion that calls the level flow once.
#include <gtest/gtest.h>

#include "host/ui/image.h"
#include "host/ui/text.h"
#include "missions/progress_bar.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

// Drives a progress bar through its start, its animation and the level completion that follows a
// full bar. BarWorld fills in the bar's image, text and total before it activates the object, then
// runs one frame so the start display is in place. Tests call Progress and step the clock, reading
// the text, the fill and the count of level-complete events.
struct BarWorld : MachineWorld {
  host::SceneObject& hud = held("Bar");
  host::Image& fill = hud.addComponent<host::Image>();
  host::Text& text = hud.addComponent<host::Text>();
  ProgressBar& bar = hud.addComponent<ProgressBar>();

  explicit BarWorld(int total) : MachineWorld(2) {
    bar.fillImage = &fill;
    bar.progressCount = &text;
    bar.totalObjects = total;
    hud.setActive(true);
    frame();
  }
  // The world is built at level index 2, and the event number is one higher.
  int completions() const { return analyticsCount("Level_Complete3"); }
};

TEST(ProgressBarStart, ShowsZero) {
  BarWorld w(3);
  EXPECT_EQ(w.text.text(), "0%");
  EXPECT_FLOAT_EQ(w.fill.fillAmount(), 0.0f);
}

TEST(ProgressBarText, InterimDecimalForm) {
  // Dividing 100 by 3 rounds once and gives 33.33333. The bar divides 1 by 3 first and then
  // multiplies by 100, and that second rounding lands on 33.33334, as the next test expects.
  EXPECT_EQ(ProgressBar::decimalText(100.0f / 3.0f), "33.33333");
  EXPECT_EQ(ProgressBar::decimalText(2.0f / 3.0f * 100.0f), "66.66667");
  EXPECT_EQ(ProgressBar::decimalText(50.0f), "50");
  EXPECT_EQ(ProgressBar::decimalText(100.0f), "100");
  EXPECT_EQ(ProgressBar::decimalText(0.0f), "0");
}

TEST(ProgressBarProgress, ShowsTheShareAtOnceThenAnimatesTheFill) {
  BarWorld w(3);
  w.bar.Progress(100);
  EXPECT_EQ(w.text.text(), "33.33334") << "1 / 3 x 100 in single precision";
  w.frame();
  const std::string first = w.text.text();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), '%');
  // After one frame the animated number is still on its way up, so it must be below the final 33.
  EXPECT_LT(std::stoi(first), 33);
  w.seconds(2.1);
  EXPECT_EQ(w.text.text(), "33%");
  EXPECT_NEAR(w.fill.fillAmount(), 1.0f / 3.0f, 1e-6);
  EXPECT_FALSE(w.bar.completionScheduled());
}

TEST(ProgressBarProgress, AFullBarCompletesTheLevelOnceTwoSecondsLater) {
  BarWorld w(3);
  w.bar.Progress(100);
  w.bar.Progress(100);
  w.seconds(2.1);
  // The third of three steps: the interim text is a bare 100, and the percent sign comes with the
  // animation.
  w.bar.Progress(100);
  EXPECT_EQ(w.text.text(), "100");
  w.frame();
  EXPECT_TRUE(w.bar.completionScheduled());
  // Together with the frame above this stays just under two seconds; the next 0.2 s crosses it.
  w.seconds(1.9);
  EXPECT_FALSE(w.gm->isCompleted());
  w.seconds(0.2);
  EXPECT_TRUE(w.gm->isCompleted());
  w.seconds(4.0);
  EXPECT_EQ(w.text.text(), "100%");
  EXPECT_EQ(w.completions(), 1) << "one completion, one level-complete event";
}

TEST(ProgressBarProgress, CallsBeyondTheTotalKeepTheBarFullAndCompleteOnce) {
  BarWorld w(1);
  w.bar.Progress(100);
  w.seconds(1.0);
  // This call comes while the first one's completion is still under way, and must not lead to a
  // second event. The percentage is not capped, 2 / 1 x 100 = 200, but the fill and the text are.
  w.bar.Progress(100);
  w.seconds(6.0);
  EXPECT_EQ(w.bar.currCount(), 2);
  EXPECT_FLOAT_EQ(w.bar.percentage(), 200.0f);
  EXPECT_FLOAT_EQ(w.fill.fillAmount(), 1.0f);
  EXPECT_EQ(w.text.text(), "100%");
  EXPECT_EQ(w.completions(), 1);
}

TEST(ProgressBarProgress, NoTotalIsLoggedAndChangesNothing) {
  BarWorld w(0);
  w.bar.Progress(100);
  w.seconds(3.0);
  EXPECT_EQ(w.bar.currCount(), 0);
  EXPECT_EQ(w.text.text(), "0%");
  EXPECT_FALSE(w.gm->isCompleted());
  EXPECT_EQ(w.count("ProgressBar: totalObjects is 0; it must be at least 1"), 1);
}

}  // namespace
}  // namespace groundworks
