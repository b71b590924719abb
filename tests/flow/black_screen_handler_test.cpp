// The fade's three events come at their times, and the overlay ends clear
// and inactive.
#include <gtest/gtest.h>

#include <vector>

#include "flow/black_screen_handler.h"
#include "tests/flow/game_world.h"

namespace groundworks {
namespace {

using testing_support::GameWorld;

struct FadeWorld : GameWorld {
  BlackScreenHandler* fade = nullptr;
  double beforeAt = -1, middleAt = -1, afterAt = -1;

  // A handler added once the controller's own start fade is over.
  void addFade(float beforeDelay, float speed, float delaytime, bool allowstart) {
    store(2, 0);
    startScene();
    seconds(2.0);
    host::SceneObject& o = held("Fade");
    fade = &o.addComponent<BlackScreenHandler>();
    fade->beforeDelay = beforeDelay;
    fade->speed = speed;
    fade->delaytime = delaytime;
    fade->allowstart = allowstart;
    const double t0 = engine.clock.time();
    fade->before.addListener([this, t0] { beforeAt = engine.clock.time() - t0; });
    fade->Middle.addListener([this, t0] { middleAt = engine.clock.time() - t0; });
    fade->after.addListener([this, t0] { afterAt = engine.clock.time() - t0; });
    o.setActive(true);
  }
};

TEST(FadeTable, TheEventsComeAtTheirTimes) {
  struct Case {
    float beforeDelay, speed, delaytime;
  };
  // Times are measured from the frame before the handler's start, so each
  // event may come up to two frames late.
  constexpr double kSlack = 2.5 / 60.0;
  for (const Case c : {Case{1, 1, 1}, Case{0.5f, 2, 0.25f}, Case{0, 0.5f, 0}}) {
    FadeWorld w;
    w.addFade(c.beforeDelay, c.speed, c.delaytime, true);
    w.seconds(c.beforeDelay + 2 * c.speed + c.delaytime + 0.5);
    EXPECT_NEAR(w.beforeAt, 1.0 / 60.0, kSlack) << "at once";
    EXPECT_NEAR(w.middleAt, c.beforeDelay + c.speed, kSlack);
    EXPECT_NEAR(w.afterAt, c.beforeDelay + 2 * c.speed + c.delaytime, kSlack);
    EXPECT_FALSE(w.black.activeSelf());
    EXPECT_FLOAT_EQ(w.blk.alpha(), 0.0f);
  }
}

TEST(FadeTable, TheOverlayDarkensHoldsAndClears) {
  struct Sample {
    double at;  // seconds after the handler's start
    float alpha;
  };
  struct Case {
    float beforeDelay, speed, delaytime;
    std::vector<Sample> samples;
  };
  // The second case holds longer than it brightens, so a hold and a
  // brightening time taken for one another would show in between.
  const Case cases[] = {
      {1, 1, 1, {{1.5, 0.5f}, {2.5, 1.0f}, {3.5, 0.5f}}},
      {1, 0.5f, 1.5f, {{1.25, 0.5f}, {2.5, 1.0f}, {2.9, 1.0f}, {3.25, 0.5f}}},
  };
  for (const Case& c : cases) {
    FadeWorld w;
    w.addFade(c.beforeDelay, c.speed, c.delaytime, true);
    w.frame();
    EXPECT_TRUE(w.black.activeSelf());
    EXPECT_FLOAT_EQ(w.blk.alpha(), 0.0f);
    double now = 0.0;
    for (const Sample& s : c.samples) {
      w.seconds(s.at - now);
      now = s.at;
      EXPECT_NEAR(w.blk.alpha(), s.alpha, 0.05f) << "speed " << c.speed << " at " << s.at << " s";
    }
    EXPECT_TRUE(w.black.activeSelf());
  }
}

TEST(FadeTable, WithoutAllowstartNothingHappensUntilRun) {
  FadeWorld w;
  w.addFade(0.2f, 0.2f, 0.2f, false);
  w.seconds(2.0);
  EXPECT_LT(w.beforeAt, 0.0);
  EXPECT_FALSE(w.black.activeSelf());
  EXPECT_EQ(w.fade->gm.get(), w.gm) << "found at start all the same";
  w.fade->blackscrren();
  EXPECT_GE(w.beforeAt, 0.0);
  EXPECT_TRUE(w.black.activeSelf());
  w.seconds(1.0);
  EXPECT_GE(w.afterAt, 0.0);
  EXPECT_FALSE(w.black.activeSelf());
}

}  // namespace
}  // namespace groundworks
