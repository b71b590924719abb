// Analytics readiness: events before the check completes are dropped, the
// first after it is sent; a failed check leaves one error line and no events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/progress.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks {
namespace {

using testing_support::FlowWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Analytics : ::testing::Test, FlowWorld {
  // Sets when the readiness check completes and with what result. The tests that use it call it
  // before addAnalytics, so the components start against this configuration.
  void readyAt(double t, host::DependencyStatus status = host::DependencyStatus::Available) {
    host::AnalyticsConfig c;
    c.headless = true;
    c.readyAt = t;
    c.status = status;
    engine.services.analytics().configure(c);
  }
};

TEST_F(Analytics, EventsBeforeReadinessAreDroppedWithoutAQueue) {
  readyAt(0.5);
  addAnalytics();
  LevelLoggingBehaviour& relay = *LevelLoggingBehaviour::instance;
  relay.Main_Menu_Open();
  // Ten frames must stay short of the 0.5 s set above, so that the Tutorial event below also comes
  // too early.
  frames(10);
  EXPECT_FALSE(AnalyticsInit::instance->isAnalyticsInitialized());
  relay.Tutorial();
  seconds(0.5);
  EXPECT_TRUE(AnalyticsInit::instance->isAnalyticsInitialized());
  EXPECT_TRUE(AnalyticsInit::instance->app().valid());
  EXPECT_TRUE(engine.services.analytics().collectionEnabled()) << "switched on with readiness";
  relay.Main_Menu_Open();
  // The menu event was raised twice and appears once, and Tutorial is absent, so early events were
  // not held back and sent later.
  EXPECT_THAT(sink.analytics, ElementsAre("At_Main_Menu"));
}

TEST_F(Analytics, AFailedCheckLogsOneErrorAndSendsNothing) {
  readyAt(0.1, host::DependencyStatus::UnavailableMissing);
  addAnalytics();
  // Runs well past the check at 0.1 s, so both events come after the failure and not merely before
  // readiness. The count of 1 also shows that the error is not repeated each frame.
  seconds(1.0);
  LevelLoggingBehaviour::instance->Main_Menu_Open();
  LevelLoggingBehaviour::instance->Level_Start();
  EXPECT_FALSE(AnalyticsInit::instance->isAnalyticsInitialized());
  EXPECT_THAT(sink.analytics, IsEmpty());
  EXPECT_FALSE(engine.services.analytics().collectionEnabled());
  EXPECT_EQ(count("Error: could not resolve all analytics dependencies: 3"), 1);
}

TEST_F(Analytics, EventNames) {
  addAnalytics();
  frame();
  LevelLoggingBehaviour& relay = *LevelLoggingBehaviour::instance;
  // The mode appears in its event unchanged, while level indices are shown one higher: index 9
  // gives "Level_Start10" and Level_Selected(0) gives "Level_Selected_1".
  progress::setMode(engine.prefs, 2);
  progress::setLevelIndex(engine.prefs, 9);
  relay.Main_Menu_Open();
  relay.Mode_Selected();
  relay.Level_Selected(0);
  relay.Tutorial();
  relay.Level_Start();
  relay.Level_Failed();
  relay.Level_Complete();
  // Changing the stored index just before the call shows that the event reads it when raised: the
  // replay reports level 1, not 10.
  progress::setLevelIndex(engine.prefs, 0);
  relay.Level_Replayed();
  EXPECT_THAT(sink.analytics,
              ElementsAre("At_Main_Menu", "Mode_2", "Level_Selected_1", "Tutorial", "Level_Start10",
                          "Level_Failed10", "Level_Complete10", "Level_Replayed1"));
}

TEST_F(Analytics, TheFirstOfEachKindStaysAndLaterOnesRemoveThemselves) {
  addAnalytics();
  AnalyticsInit* first = AnalyticsInit::instance.get();
  LevelLoggingBehaviour* firstRelay = LevelLoggingBehaviour::instance.get();
  host::SceneObject& again = engine.scene.createObject("AnalyticsAgain");
  // Held through Ref, which turns false once the component is gone. A plain pointer could not be
  // tested after the removal.
  host::Ref<AnalyticsInit> second = &again.addComponent<AnalyticsInit>();
  host::Ref<LevelLoggingBehaviour> secondRelay = &again.addComponent<LevelLoggingBehaviour>();
  frame();
  EXPECT_EQ(AnalyticsInit::instance.get(), first);
  EXPECT_EQ(LevelLoggingBehaviour::instance.get(), firstRelay);
  EXPECT_TRUE(first->object().survivesSceneLoad());
  EXPECT_TRUE(firstRelay->object().survivesSceneLoad());
  EXPECT_FALSE(second);
  EXPECT_FALSE(secondRelay);
  EXPECT_FALSE(again.survivesSceneLoad()) << "goes with its scene";
  EXPECT_EQ(engine.services.analytics().pendingChecks(), 0u) << "one readiness check in all";
}

TEST_F(Analytics, ACheckCompletingAfterItsComponentDiedIsHarmless) {
  readyAt(0.5);
  addAnalytics();
  // The component goes while its check is still pending. The service must still become ready when
  // the time comes, with no component left to tell.
  engine.scene.destroy(AnalyticsInit::instance->object());
  frame();
  EXPECT_FALSE(AnalyticsInit::instance);
  seconds(1.0);
  EXPECT_TRUE(engine.services.analytics().ready());
}

}  // namespace
}  // namespace groundworks
