// The broken-off chunk count: 0 when a structure makes its chunks, +1 per
// chunk that breaks off (once each), the hook called after each rise.
#include <gtest/gtest.h>

#include "host/kits/fracturable.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// Builds a wall of box chunks under one parent, then breaks chunks by direct call or by moving
// something into them. The broken count and its hook are static, so they are shared by all
// structures and outlive a single wall. The hook writes the count into a list after a rise, which
// lets the tests check the order of the rises as well as the final number. Making a new structure
// sets the count back to 0, so makeWall comes before any count is read.
struct Wall {
  SceneObject* root;
  Fracturable* fracture;
};

// Chunk i stands at world x = i - 1 and z = 5, so Chunk2 is at x = 1. The 0.9 m boxes at 1 m
// spacing leave gaps of 0.1 m and do not touch. The Fracturable is added last, when its chunks are
// already children.
Wall makeWall(KitsFixture& f, int chunks) {
  SceneObject& wall = f.engine.scene.createObject("Wall");
  wall.transform().setPosition({0, 0, 5});
  for (int i = 0; i < chunks; ++i)
    f.box("Chunk" + std::to_string(i), {i * 1.0f - 1.0f, 0.5f, 0}, {0.9f, 0.9f, 0.9f}, &wall);
  return {&wall, &wall.addComponent<Fracturable>()};
}

// The static hook captures this object, so TearDown must clear it. Left in place, it would write
// to a destroyed list at the next break.
class FractureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fracturable::setChunkHook([this] { seen.push_back(Fracturable::brokenChunkCount()); });
  }
  void TearDown() override { Fracturable::setChunkHook(nullptr); }
  std::vector<int> seen;
};

TEST_F(FractureTest, EachChunkCountsOnceAndTheHookSeesEveryRise) {
  KitsFixture f;
  f.ground();
  Wall w = makeWall(f, 3);
  EXPECT_EQ(Fracturable::brokenChunkCount(), 0);
  EXPECT_EQ(w.fracture->chunkCount(), 3);
  f.seconds(0.5);
  // Kinematic until broken: the chunks do not fall.
  EXPECT_FLOAT_EQ(w.root->child(0)->transform().position().y, 0.5f);

  w.fracture->breakChunk(1);
  w.fracture->breakChunk(1);
  w.fracture->breakChunk(7);  // not a chunk: a log line, nothing else
  EXPECT_EQ(Fracturable::brokenChunkCount(), 1);
  // Chunk 1 is already broken, so this adds two, and the hook runs once for each: the counts 2 and
  // 3.
  w.fracture->breakAll();
  EXPECT_EQ(Fracturable::brokenChunkCount(), 3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(w.root->children().size(), 0u);  // they left the structure
}

TEST_F(FractureTest, AFastMachineBreaksTheChunkItHitsAndANewStructureResetsTheCount) {
  KitsFixture f;
  Wall w = makeWall(f, 3);
  w.fracture->breakChunk(0);
  ASSERT_EQ(Fracturable::brokenChunkCount(), 1);

  SceneObject& blade = f.box("Blade", {1, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
  auto& rb = blade.addComponent<Rigidbody>();
  rb.useGravity = false;
  rb.setVelocity({0, 0, 5});  // straight into Chunk2 (world x = 1)
  // The blade's front is at z = 0.25 and the chunk's face at z = 4.55. At 5 m/s that gap of 4.3 m
  // takes about 0.86 s, well within the wait.
  f.seconds(1.5);
  EXPECT_EQ(Fracturable::brokenChunkCount(), 2);
  EXPECT_EQ(seen.back(), 2);
  // There is no ground in this scene, so a chunk that has really come loose drops below y = 0.
  EXPECT_LT(f.engine.scene.find("Chunk2")->transform().position().y, 0.0f);

  makeWall(f, 2);
  EXPECT_EQ(Fracturable::brokenChunkCount(), 0);
}

TEST_F(FractureTest, AToolSwungOnAParkedMachineBreaksAChunk) {
  KitsFixture f;
  Wall w = makeWall(f, 1);  // Chunk0 at world (-1, 0.5, 5)
  SceneObject& excavator = f.engine.scene.createObject("Excavator");
  // The machine's own body never moves here, so the impact speed has to come from the motion of
  // the arm beneath it.
  excavator.addComponent<Rigidbody>().isKinematic = true;
  SceneObject& arm = f.engine.scene.createObject("Arm", &excavator);
  SceneObject& bucket = f.box("Bucket", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, &arm);
  bucket.getComponent<BoxCollider>()->isTrigger = true;
  arm.transform().setLocalPosition({-1, 0.5f, 2});
  f.seconds(0.2);
  // The bucket's front goes from z = 2.25 to 5.25 in these 30 frames and passes the chunk's face
  // at 4.55 on about the 23rd.
  for (int i = 0; i < 30; ++i) {  // 0.1 m a frame: 6 m/s towards the wall
    arm.transform().translate({0, 0, 0.1f});
    f.seconds(1.0 / 60.0);
  }
  EXPECT_EQ(Fracturable::brokenChunkCount(), 1);
  EXPECT_TRUE(w.root->children().empty());
}

TEST_F(FractureTest, ASlowTouchBreaksNothing) {
  KitsFixture f;
  makeWall(f, 1);
  SceneObject& blade = f.box("Blade", {-1, 0.5f, 4.0f}, {0.5f, 0.5f, 0.5f});
  auto& rb = blade.addComponent<Rigidbody>();
  rb.useGravity = false;
  rb.setVelocity({0, 0, 0.5f});
  // The gap to the chunk is 0.3 m, crossed in 0.6 s at this speed. The long wait makes sure that a
  // touch does happen and is too slow to break anything.
  f.seconds(4.0);
  EXPECT_EQ(Fracturable::brokenChunkCount(), 0);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace host::testing
