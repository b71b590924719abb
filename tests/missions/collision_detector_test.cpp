// CollisionDetector: a touching "UpComing" object at local y 8 or higher
// keeps rising at 10 per second along its own up axis; one below 8 stays;
// leaving, or being destroyed while touching, stops the lift.
#include <gtest/gtest.h>

#include "missions/collision_detector.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

struct LiftWorld : ContactWorld {
  CollisionDetector& lift = add<CollisionDetector>("Lift");
  LiftWorld() : ContactWorld(8) {}

  // Touches for `frames` frames, the contact told before each.
  void touch(host::SceneObject& o, int frames) {
    for (int i = 0; i < frames; ++i) {
      lift.onTriggerStay(o);
      frame();
    }
  }
};

TEST(CollisionDetector, MovesOnlyFromLocalHeightEight) {
  struct Case {
    float startY;
    bool moves;
  } cases[] = {{10.0f, true}, {8.0f, true}, {7.84f, false}, {0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startY);
    LiftWorld w;
    host::SceneObject& up = w.engine.scene.createObject("UpComing");
    up.transform().setLocalPosition({1.0f, c.startY, 2.0f});
    w.touch(up, 60);
    EXPECT_TRUE(w.lift.moveUp);
    EXPECT_EQ(w.lift.upCommingObject.get(), &up);
    const float risen = up.transform().localPosition().y - c.startY;
    if (c.moves)
      EXPECT_NEAR(risen, 10.0f, 0.2f) << "10 units in a second";
    else
      EXPECT_FLOAT_EQ(risen, 0.0f);
  }
}

TEST(CollisionDetector, RisesAlongItsOwnUpAxis) {
  LiftWorld w;
  host::SceneObject& up = w.engine.scene.createObject("UpComing");
  up.transform().setLocalPosition({0.0f, 9.0f, 0.0f});
  up.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});  // its up points along world -x
  w.touch(up, 30);
  const host::Vec3 p = up.transform().localPosition();
  EXPECT_NEAR(p.x, -5.0f, 0.2f);
  EXPECT_NEAR(p.y, 9.0f, 1e-4f);
}

TEST(CollisionDetector, OtherNamesAreIgnoredAndLeavingStopsTheLift) {
  LiftWorld w;
  host::SceneObject& up = w.engine.scene.createObject("UpComing");
  host::SceneObject& rock = w.engine.scene.createObject("Rock");
  up.transform().setLocalPosition({0.0f, 10.0f, 0.0f});
  rock.transform().setLocalPosition({0.0f, 10.0f, 0.0f});
  w.touch(rock, 10);
  EXPECT_FALSE(w.lift.moveUp);
  w.touch(up, 10);
  w.lift.onTriggerExit(rock);
  EXPECT_TRUE(w.lift.moveUp) << "another object leaving changes nothing";
  w.lift.onTriggerExit(up);
  EXPECT_FALSE(w.lift.moveUp);
  EXPECT_FALSE(w.lift.upCommingObject);
  const float y = up.transform().localPosition().y;
  w.seconds(0.5);
  EXPECT_FLOAT_EQ(up.transform().localPosition().y, y);
  EXPECT_FLOAT_EQ(rock.transform().localPosition().y, 10.0f);
}

TEST(CollisionDetector, AnObjectDestroyedWhileTouchingReadsAsDead) {
  LiftWorld w;
  host::SceneObject& up = w.engine.scene.createObject("UpComing");
  up.transform().setLocalPosition({0.0f, 10.0f, 0.0f});
  w.touch(up, 5);
  w.engine.scene.destroy(up);
  w.seconds(0.5);  // no exit comes; the lift must not touch the freed object
  EXPECT_TRUE(w.lift.moveUp);
  EXPECT_FALSE(w.lift.upCommingObject);
}

}  // namespace
}  // namespace groundworks
