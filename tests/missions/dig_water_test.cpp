// DigWater: one contact swells the body by 0.5 in 2 s; contacts in every
// frame keep it swelling towards 0.5 above the height of the last one; a real
// stream does the same.
#include <gtest/gtest.h>

#include "missions/dig_water.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

// Members are built in declaration order after the base, so the pool exists before DigWater is
// added to it.
struct DigWorld : ContactWorld {
  host::SceneObject& pool = box("Pool");
  DigWater& dig = pool.addComponent<DigWater>();
  host::SceneObject& emitter = engine.scene.createObject("Emitter");

  DigWorld() : ContactWorld(9) {
    // The three axes differ, so a swell that leaked onto x or z would show; y starts at 1.
    pool.transform().setLocalScale({2.0f, 1.0f, 3.0f});
    frame();
  }
  float height() const { return pool.transform().localScale().y; }
};

TEST(DigWater, OneContactSwellsByHalfInTwoSecondsOnYOnly) {
  DigWorld w;
  EXPECT_FLOAT_EQ(w.dig.objScale, 1.0f);
  w.dig.onParticleCollision(w.emitter);
  w.seconds(1.0);
  EXPECT_GT(w.height(), 1.0f);
  EXPECT_LT(w.height(), 1.5f);
  // With the second before, 2.1 s have passed, just over the 2 s a swell takes, so the height must
  // be exactly 1 + 0.5.
  w.seconds(1.1);
  EXPECT_FLOAT_EQ(w.height(), 1.5f);
  EXPECT_FLOAT_EQ(w.dig.objScale, 1.5f) << "refreshed every frame";
  EXPECT_FLOAT_EQ(w.pool.transform().localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(w.pool.transform().localScale().z, 3.0f);
}

TEST(DigWater, ContactsInEveryFrameKeepItSwellingPastOneStep) {
  DigWorld w;
  float previous = w.height();
  float lastAim = 0.0f;
  for (int i = 0; i < 60; ++i) {
    // Read the aim before the contact and the frame, since objScale follows the height: the first
    // aim is 1.5, and later ones climb with the pool.
    lastAim = w.dig.objScale + DigWater::kSwell;
    w.dig.onParticleCollision(w.emitter);
    w.frame();
    EXPECT_GT(w.height(), previous) << "frame " << i;
    previous = w.height();
  }
  EXPECT_GT(lastAim, 1.9f) << "a second of contacts aims well past one swell";
  // No contacts arrive now, so the last swell can run its full 2 s.
  w.seconds(2.1);
  EXPECT_FLOAT_EQ(w.height(), lastAim) << "it settles where the last contact aimed";
}

TEST(DigWater, AStreamOnItMakesItSwell) {
  DigWorld w;
  w.emitter.transform().setLocalPosition({0.0f, 0.0f, -5.0f});
  w.stream(w.emitter);
  w.seconds(1.0);
  EXPECT_GT(w.height(), 1.2f);
}

}  // namespace
}  // namespace groundworks
