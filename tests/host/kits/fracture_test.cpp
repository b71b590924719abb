// The broken-off chunk count: 0 when a structure makes its chunks, +1 per
// chunk that breaks off (once each), the hook called after each rise; the
// count is the scene's own, so nothing carries over between scenes. And what
// a player sees of it: knocked-off chunks fly out and fall, in dust, those
// left on nothing follow, the rest stay put, and the debris goes in the end.
#include <gtest/gtest.h>

#include "host/kits/fracturable.h"
#include "host/kits/particle_system.h"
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


// Two courses of blocks, laid like bricks: three 1 m blocks below, two
// above, each upper block on the joint between two lower ones; the wall
// faces +Z from (0, 0, 5).
struct Bond {
  SceneObject* root;
  Fracturable* fracture;
  SceneObject* below[3];
  SceneObject* above[2];
};

Bond makeBond(KitsFixture& f) {
  SceneObject& wall = f.engine.scene.createObject("Bond");
  wall.transform().setPosition({0, 0, 5});
  Bond b{&wall, nullptr, {}, {}};
  for (int i = 0; i < 3; ++i)
    b.below[i] = &f.box("Below" + std::to_string(i), {i - 1.0f, 0.5f, 0}, {0.98f, 0.98f, 0.6f}, &wall);
  for (int i = 0; i < 2; ++i)
    b.above[i] = &f.box("Above" + std::to_string(i), {i - 0.5f, 1.5f, 0}, {0.98f, 0.98f, 0.6f}, &wall);
  b.fracture = &wall.addComponent<Fracturable>();
  return b;
}

TEST_F(FractureTest, AChunkStandsOnTheChunksRightUnderItAndFallsWhenTheLastOfThemGoes) {
  f.ground();
  Bond b = makeBond(f);
  // Children in order: Below0..2 are chunks 0..2, Above0..1 are 3..4.
  EXPECT_TRUE(b.fracture->standsOn(0).empty());
  EXPECT_EQ(b.fracture->standsOn(3), (std::vector<int>{0, 1}));
  EXPECT_EQ(b.fracture->standsOn(4), (std::vector<int>{1, 2}));

  b.fracture->breakChunk(0);
  EXPECT_EQ(broken.count(), 1);  // Above0 still has Below1 under it
  b.fracture->breakChunk(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));  // Below1 took Above0 with it
  EXPECT_EQ(b.root->children().size(), 2u);     // Below2 and Above1 stand
  b.fracture->breakChunk(2);
  EXPECT_EQ(broken.count(), 5);
}

TEST_F(FractureTest, AHitChunkFliesOutAndFallsInDustWhileItsNeighboursStayPut) {
  f.ground();
  Bond b = makeBond(f);
  SceneObject& hit = *b.above[1];
  const Vec3 start = hit.transform().position();
  const Vec3 neighbour = b.above[0]->transform().position();
  SceneObject& blade = f.box("Blade", {0.5f, 1.5f, 3.5f}, {0.4f, 0.4f, 0.4f});
  auto& rb = blade.addComponent<Rigidbody>();
  rb.useGravity = false;
  rb.setVelocity({0, 0, 4});  // into Above1's face from the front

  f.seconds(0.4);
  ASSERT_EQ(hit.transform().parent(), nullptr);  // broken off
  const auto* dust = hit.getComponentInChildren<ParticleSystem>();
  ASSERT_NE(dust, nullptr);
  EXPECT_FALSE(dust->particles().empty());
  rb.setVelocity({0, 0, 0});
  f.seconds(1.2);
  const Vec3 now = hit.transform().position();
  EXPECT_LT(now.y, start.y - 0.4f) << "it fell";
  EXPECT_GT(now.z, start.z + 0.3f) << "out through the face, away from the blade";
  // Above0 shared no block with the hit one and stands exactly where it was.
  EXPECT_EQ(b.above[0]->transform().parent(), &b.root->transform());
  EXPECT_FLOAT_EQ(b.above[0]->transform().position().x, neighbour.x);
  EXPECT_FLOAT_EQ(b.above[0]->transform().position().y, neighbour.y);
}

TEST_F(FractureTest, DebrisLiesAWhileThenSinksAwayAndIsGone) {
  f.ground();
  Wall w = makeWall(f, 1);
  SceneObject& chunk = *w.root->child(0);
  Ref<SceneObject> ref(&chunk);
  w.fracture->breakChunk(0);
  f.seconds(FractureChunk::kLieSeconds - 0.2);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(chunk.transform().position().y, 0.45f, 0.1f) << "lying on the ground";
  f.seconds(0.2 + FractureChunk::kSinkSeconds * 0.5);
  ASSERT_TRUE(ref);
  EXPECT_LT(chunk.transform().position().y, 0.0f) << "sinking";
  f.seconds(FractureChunk::kSinkSeconds * 0.5 + 0.1);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace host::testing
