// The broken-off chunk count: 0 when a structure makes its chunks, +1 per
// chunk that breaks off (once each), the hook called after each rise; the
// count is the scene's own, so nothing carries over between scenes.
#include <gtest/gtest.h>

#include "host/kits/fracturable.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

struct Wall {
  SceneObject* root;
  Fracturable* fracture;
};

Wall makeWall(KitsFixture& f, int chunks) {
  SceneObject& wall = f.engine.scene.createObject("Wall");
  wall.transform().setPosition({0, 0, 5});
  for (int i = 0; i < chunks; ++i)
    f.box("Chunk" + std::to_string(i), {i * 1.0f - 1.0f, 0.5f, 0}, {0.9f, 0.9f, 0.9f}, &wall);
  return {&wall, &wall.addComponent<Fracturable>()};
}

// A scene with a count, as a level's mission keeps one.
class FractureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    broken.onRise = [this] { seen.push_back(broken.count()); };
  }
  KitsFixture f;
  BrokenChunkCount& broken = f.engine.scene.createObject("Mission").addComponent<BrokenChunkCount>();
  std::vector<int> seen;
};

TEST_F(FractureTest, EachChunkCountsOnceAndTheHookSeesEveryRise) {
  f.ground();
  Wall w = makeWall(f, 3);
  EXPECT_EQ(broken.count(), 0);
  EXPECT_EQ(w.fracture->chunkCount(), 3);
  f.seconds(0.5);
  // Kinematic until broken: the chunks do not fall.
  EXPECT_FLOAT_EQ(w.root->child(0)->transform().position().y, 0.5f);

  w.fracture->breakChunk(1);
  w.fracture->breakChunk(1);
  w.fracture->breakChunk(7);  // not a chunk: a log line, nothing else
  EXPECT_EQ(broken.count(), 1);
  w.fracture->breakAll();
  EXPECT_EQ(broken.count(), 3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(w.root->children().size(), 0u);  // they left the structure
}

TEST_F(FractureTest, AFastMachineBreaksTheChunkItHitsAndANewStructureResetsTheCount) {
  Wall w = makeWall(f, 3);
  w.fracture->breakChunk(0);
  ASSERT_EQ(broken.count(), 1);

  SceneObject& blade = f.box("Blade", {1, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
  auto& rb = blade.addComponent<Rigidbody>();
  rb.useGravity = false;
  rb.setVelocity({0, 0, 5});  // straight into Chunk2 (world x = 1)
  f.seconds(1.5);
  EXPECT_EQ(broken.count(), 2);
  EXPECT_EQ(seen.back(), 2);
  EXPECT_LT(f.engine.scene.find("Chunk2")->transform().position().y, 0.0f);

  makeWall(f, 2);
  EXPECT_EQ(broken.count(), 0);
}

TEST_F(FractureTest, AToolSwungOnAParkedMachineBreaksAChunk) {
  Wall w = makeWall(f, 1);  // Chunk0 at world (-1, 0.5, 5)
  SceneObject& excavator = f.engine.scene.createObject("Excavator");
  excavator.addComponent<Rigidbody>().isKinematic = true;
  SceneObject& arm = f.engine.scene.createObject("Arm", &excavator);
  SceneObject& bucket = f.box("Bucket", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, &arm);
  bucket.getComponent<BoxCollider>()->isTrigger = true;
  arm.transform().setLocalPosition({-1, 0.5f, 2});
  f.seconds(0.2);
  for (int i = 0; i < 30; ++i) {  // 0.1 m a frame: 6 m/s towards the wall
    arm.transform().translate({0, 0, 0.1f});
    f.seconds(1.0 / 60.0);
  }
  EXPECT_EQ(broken.count(), 1);
  EXPECT_TRUE(w.root->children().empty());
}

TEST_F(FractureTest, ASlowTouchBreaksNothing) {
  makeWall(f, 1);
  SceneObject& blade = f.box("Blade", {-1, 0.5f, 4.0f}, {0.5f, 0.5f, 0.5f});
  auto& rb = blade.addComponent<Rigidbody>();
  rb.useGravity = false;
  rb.setVelocity({0, 0, 0.5f});
  f.seconds(4.0);
  EXPECT_EQ(broken.count(), 0);
  EXPECT_TRUE(seen.empty());
}

// The count left by one scene (a level played before) is not the next one's,
// and a count on an inactive object (a level root switched off) counts nothing.
TEST(FractureCount, EachSceneCountsItsOwnChunksAndOnlyAnActiveCountCounts) {
  KitsFixture first;
  BrokenChunkCount& firstCount =
      first.engine.scene.createObject("Mission").addComponent<BrokenChunkCount>();
  makeWall(first, 3).fracture->breakAll();
  ASSERT_EQ(firstCount.count(), 3);

  KitsFixture next;
  SceneObject& oldLevel = next.engine.scene.createObject("OldLevel");
  BrokenChunkCount& stale = oldLevel.addComponent<BrokenChunkCount>();
  oldLevel.setActive(false);
  BrokenChunkCount& nextCount =
      next.engine.scene.createObject("Mission").addComponent<BrokenChunkCount>();
  EXPECT_EQ(nextCount.count(), 0);
  makeWall(next, 2).fracture->breakChunk(0);
  EXPECT_EQ(nextCount.count(), 1);
  EXPECT_EQ(stale.count(), 0);
  EXPECT_EQ(firstCount.count(), 3);
}

TEST(FractureCount, WithoutACountChunksStillBreak) {
  KitsFixture f;
  Wall w = makeWall(f, 2);
  w.fracture->breakAll();
  EXPECT_TRUE(w.root->children().empty());
  EXPECT_EQ(BrokenChunkCount::of(f.engine.scene), nullptr);
}

}  // namespace
}  // namespace host::testing
