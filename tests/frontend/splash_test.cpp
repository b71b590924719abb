// The splash bar, the hand-on to the menu, and the keep-alive.
#include <gtest/gtest.h>

#include "frontend/dont_destroy_on_load.h"
#include "frontend/next_scene_after.h"
#include "frontend/splash_scene.h"
#include "host/scene/scene_object.h"
#include "host/ui/image.h"
#include "tests/frontend/front_end_world.h"

namespace groundworks {
namespace {

using testing_support::FrontEndWorld;

TEST(SplashScene, FillsTheBarInTwoSecondsAndTheMenuFollowsAtTwoAndAHalf) {
  FrontEndWorld w;
  host::Image& bar = w.engine.scene.createObject("Bar").addComponent<host::Image>();
  bar.setFillAmount(0.0f);
  host::SceneObject& o = w.held("Splash");
  o.addComponent<SplashScene>().fill = &bar;
  NextSceneAfter& next = o.addComponent<NextSceneAfter>();
  next.sceneName = "mainMenu";
  next.seconds = 2.5f;
  o.setActive(true);
  w.seconds(1.0);
  EXPECT_GT(bar.fillAmount(), 0.5f);  // the default ease runs ahead of linear
  EXPECT_LT(bar.fillAmount(), 1.0f);
  w.seconds(1.1);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
  // This reaches 2.45 s, just short of the change; the next 0.1 s crosses 2.5.
  w.seconds(0.35);
  EXPECT_TRUE(w.sceneChanges().empty());
  w.seconds(0.1);
  EXPECT_EQ(w.sceneChanges(), std::vector<std::string>{"mainMenu"});
}

TEST(DontDestroyOnLoad, OnlyTheFirstOfTheRunSurvivesAndEachWritesItsLine) {
  FrontEndWorld w;
  host::SceneObject& first = w.held("Keeper");
  first.addComponent<DontDestroyOnLoad>();
  first.setActive(true);
  EXPECT_TRUE(first.survivesSceneLoad());
  EXPECT_EQ(DontDestroyOnLoad::instance.get(), first.getComponent<DontDestroyOnLoad>());

  host::SceneObject& second = w.held("Copy");
  second.addComponent<DontDestroyOnLoad>();
  host::Ref<host::SceneObject> copy(&second);
  second.setActive(true);
  EXPECT_EQ(w.logLines(), (std::vector<std::string>{"Dont destroy : Keeper", "Dont destroy : Copy"}));
  w.frame();
  EXPECT_FALSE(copy.alive());
  ASSERT_TRUE(w.scenes.loadSceneNow("Elsewhere"));
  EXPECT_NE(w.engine.scene.find("Keeper"), nullptr);
}

// A second game in the same process (a test after another, a restart) keeps
// its own first keep-alive: the survivor of the first game is gone with it.
TEST(DontDestroyOnLoad, EachRunKeepsItsOwnFirst) {
  for (int run = 0; run < 2; ++run) {
    FrontEndWorld w;
    host::SceneObject& keeper = w.held("Keeper");
    keeper.addComponent<DontDestroyOnLoad>();
    host::Ref<host::SceneObject> kept(&keeper);
    keeper.setActive(true);
    w.frame();
    EXPECT_TRUE(kept.alive()) << "run " << run;
    EXPECT_TRUE(keeper.survivesSceneLoad()) << "run " << run;
  }
}

}  // namespace
}  // namespace groundworks
