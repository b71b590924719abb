// The loading screen: the advertisement steps, the 9 s bar as the shortest
// stay, a slow load keeping the screen up, the hand-over once, a failed load.
#include <gtest/gtest.h>

#include "frontend/loading.h"
#include "host/content/scene_load.h"
#include "host/scene/scene_object.h"
#include "host/ui/image.h"
#include "tests/frontend/front_end_world.h"

namespace groundworks {
namespace {

using testing_support::FrontEndWorld;

// Runs the Loading component frame by frame, with each test choosing how much of the load one
// frame completes. The expected time line is an advertisement step of about 0.7 s, then the 9 s
// bar and the scene load side by side, then 0.2 s under a black cover before the hand-over.
// Whichever of bar and load finishes later sets the moment of the hand-over. A failed load goes to
// mainMenu instead.
struct LoadingWorld : FrontEndWorld {
  explicit LoadingWorld(float share) : FrontEndWorld(share) {
    source.scenes["Next"] = [](host::Scene& s) { s.createObject("NextRoot"); };
  }
  host::SceneObject& overlay = held("LoadingAds");
  host::Image& timedBar = engine.scene.createObject("TimedBar").addComponent<host::Image>();
  host::Image& loadBar = engine.scene.createObject("LoadBar").addComponent<host::Image>();
  host::SceneObject& blackObject = held("Black");
  host::Image& black = blackObject.addComponent<host::Image>();
  Loading* loading = nullptr;

  void start(const std::string& level = "Next") {
    // A left-over fill of 0.4 makes the restart visible once the advertisement step is over.
    timedBar.setFillAmount(0.4f);
    loadBar.setFillAmount(0.0f);
    host::SceneObject& o = held("Loader");
    loading = &o.addComponent<Loading>();
    loading->level = level;
    loading->fill = &timedBar;
    loading->Image = &loadBar;
    loading->loadingAds = &overlay;
    loading->blackImage = &black;
    o.setActive(true);
  }
  // Game time of the first change to `name`, or -1.
  double changedAt(const std::string& name) const {
    for (const host::EventRecord& r : events.records())
      if (r.type == "scene" && r.data["name"] == name) return r.time;
    // -1 also fails the lower bounds the tests put on the time, so a missing change can't pass.
    return -1.0;
  }
};

TEST(Loading, AFastLoadStillWaitsForTheBarThenHandsOverOnce) {
  LoadingWorld w(0.05f);  // 0.9 after 18 frames
  w.engine.clock.setTimeScale(0.0f);  // as a paused level may leave it
  w.start();
  w.frame();
  EXPECT_FLOAT_EQ(w.engine.clock.timeScale(), 1.0f);
  EXPECT_TRUE(w.overlay.activeSelf());
  w.seconds(0.6);
  EXPECT_EQ(w.adsOf("interstitial"), 1);
  w.seconds(0.2);
  EXPECT_FALSE(w.overlay.activeSelf());
  EXPECT_LT(w.timedBar.fillAmount(), 0.05f);  // restarted from 0
  // After this second 109 frames have run, about 1.8 s. The load began at 0.7 s and needed 0.3 s,
  // so it is ready, while the bar is only about 1.1 s into its 9.
  w.seconds(1.0);
  EXPECT_FLOAT_EQ(w.loadBar.fillAmount(), 1.0f);
  EXPECT_TRUE(w.loading->loadReady());
  EXPECT_FALSE(w.loading->timedBarDone());
  ASSERT_TRUE(w.until([&] { return !w.sceneChanges().empty(); }, 12.0));
  EXPECT_EQ(w.sceneChanges(), std::vector<std::string>{"Next"});
  const double at = w.changedAt("Next");
  EXPECT_GE(at, 0.7 + 9.0 + 0.2);
  EXPECT_LT(at, 0.7 + 9.0 + 0.2 + 0.1);
  EXPECT_NE(w.engine.scene.find("NextRoot"), nullptr);
  w.seconds(1.0);
  EXPECT_EQ(w.sceneChanges().size(), 1u);
}

TEST(Loading, TheBlackCoverComesUpJustBeforeTheHandOver) {
  LoadingWorld w(0.05f);
  w.start();
  ASSERT_TRUE(w.until([&] { return w.blackObject.activeSelf(); }, 11.0));
  EXPECT_TRUE(w.sceneChanges().empty());
  EXPECT_GE(w.engine.clock.time(), 9.7);
}

TEST(Loading, ASlowLoadKeepsTheFullBarUpAndTheLoadBarFollowsProgress) {
  // 0.9 is reached after 660 frames, 11 s after the load began at 0.7 s.
  LoadingWorld w(0.9f / 660.0f);
  w.start();
  w.seconds(5.7);
  // 300 frames of loading give 300 * 0.9 / 660, about 0.41, and the bar shows that figure as it
  // is. Scaled so that 0.9 meant full, it would read about 0.45 and miss the range.
  const float p = w.loadBar.fillAmount();
  EXPECT_GT(p, 0.35f);
  EXPECT_LT(p, 0.45f);
  w.seconds(4.3);  // the bar is full at 9.7 s; the load is not ready
  EXPECT_TRUE(w.loading->timedBarDone());
  EXPECT_FALSE(w.loading->loadReady());
  EXPECT_TRUE(w.sceneChanges().empty());
  ASSERT_TRUE(w.until([&] { return !w.sceneChanges().empty(); }, 3.0));
  EXPECT_GE(w.changedAt("Next"), 0.7 + 11.0 + 0.2);
}

// The 3 s limit is far below the 9 s bar, so a failed load has to leave without waiting for the
// bar to fill.
TEST(Loading, AFailedLoadGoesBackToTheMenuInsteadOfHangingForEver) {
  LoadingWorld w(0.05f);
  w.source.broken.insert("Next");
  w.start();
  ASSERT_TRUE(w.until([&] { return !w.sceneChanges().empty(); }, 3.0));
  EXPECT_EQ(w.sceneChanges(), std::vector<std::string>{"mainMenu"});
  const auto lines = w.logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Loading: the scene \"Next\" could not be loaded; back to the main menu"),
            lines.end());
}

}  // namespace
}  // namespace groundworks
