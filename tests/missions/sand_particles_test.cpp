// SandParticles: the rising table by level index, the meter counting when the
// rise ends (not at the hit), a real stream raising an object once whatever
// colliders it has, and a scene without a progress bar.
#include <gtest/gtest.h>

#include "missions/sand_particles.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

// Sends hits to SandParticles, by direct call or from a real particle stream, and follows the
// object that is hit through its rise. ContactWorld is given the level index, which decides
// whether there is a rise, how high it goes and how long it takes. The loss of the box collider
// marks the beginning of a rise, local y its progress and the meter's count its end. Waits are
// therefore chosen to fall just before or well after the duration in question.
struct RiseCase {
  const char* name;
  int level;
  bool rises;
  float localY;   // reached, when it rises
  double seconds;  // the rise's duration
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const RiseCase& c, std::ostream* os) { *os << c.name; }

class SandRising : public testing::TestWithParam<RiseCase> {};

TEST_P(SandRising, RaisesByLevelIndexAndCountsWhenTheRiseEnds) {
  const RiseCase& c = GetParam();
  ContactWorld w(c.level);
  auto& sand = w.add<SandParticles>("Sand");
  host::SceneObject& up = w.box("UpComing", {2.0f, 0.0f, 3.0f});
  sand.onParticleCollision(up);
  w.frame();
  EXPECT_EQ(w.count("Collision with: UpComing"), 1);
  EXPECT_EQ(up.getComponent<host::BoxCollider>() == nullptr, c.rises) << "the box goes only when it rises";
  if (!c.rises) {
    // Longer than the longest rise, 15 s, so a slow rise cannot pass for none.
    w.seconds(16.0);
    EXPECT_FLOAT_EQ(up.transform().localPosition().y, 0.0f);
    EXPECT_EQ(w.counted(), 0);
    return;
  }
  // With the frame above, index 6 is now at about 9.52 s of its 10 s; the 0.6 s added below brings
  // it to about 10.12 s, just past the end.
  w.seconds(c.seconds - 0.5);
  EXPECT_GT(up.transform().localPosition().y, 0.0f);
  EXPECT_LT(up.transform().localPosition().y, c.localY);
  EXPECT_EQ(w.counted(), 0) << "not counted at the hit";
  w.seconds(0.6);
  EXPECT_FLOAT_EQ(up.transform().localPosition().y, c.localY);
  EXPECT_FLOAT_EQ(up.transform().localPosition().x, 2.0f) << "only y rises";
  EXPECT_EQ(w.counted(), 1) << "counted once it got there";
}

// The cases that do not rise leave height and duration at 0, since the test returns before reading
// them. GoogleTest allows only letters, digits and underscores in the generated names.
INSTANTIATE_TEST_SUITE_P(ByLevelIndex, SandRising,
                         testing::Values(RiseCase{"Index6", 6, true, 7.84f, 10.0},
                                         RiseCase{"Index8", 8, true, 10.0f, 15.0},
                                         RiseCase{"Index7", 7, false, 0, 0},
                                         RiseCase{"Index0", 0, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Upcoming" differs from "UpComing" in the case of one letter. It is still logged as a hit, and
// 11 s would cover the whole 10 s rise of index 6.
TEST(SandParticles, OnlyTheExactNameRises) {
  ContactWorld w(6);
  auto& sand = w.add<SandParticles>("Sand");
  host::SceneObject& other = w.box("Upcoming");
  sand.onParticleCollision(other);
  w.seconds(11.0);
  EXPECT_EQ(w.count("Collision with: Upcoming"), 1);
  EXPECT_NE(other.getComponent<host::BoxCollider>(), nullptr);
  EXPECT_FLOAT_EQ(other.transform().localPosition().y, 0.0f);
  EXPECT_EQ(w.counted(), 0);
}

// The stream keeps hitting an object whose only collider is not a box (or
// that has one besides its box): it is still raised and counted once.
TEST(SandParticles, AStreamRaisesAndCountsAnObjectOnceWhateverItsColliders) {
  for (bool withBox : {true, false}) {
    SCOPED_TRACE(withBox ? "box and sphere" : "sphere only");
    ContactWorld w(6);
    host::SceneObject& emitter = w.engine.scene.createObject("Emitter");
    emitter.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    w.stream(emitter);
    auto& sand = emitter.addComponent<SandParticles>();
    host::SceneObject& up = withBox ? w.box("UpComing", {0.0f, 0.5f, 5.0f})
                                    : w.engine.scene.createObject("UpComing");
    if (!withBox) up.transform().setLocalPosition({0.0f, 0.5f, 5.0f});
    up.addComponent<host::SphereCollider>().radius = 0.6f;
    w.seconds(1.0);
    ASSERT_GE(w.count("Collision with: UpComing"), 1) << "the stream reaches it";
    // With only a sphere there is no box whose loss could show that the rise began, so the
    // component is asked directly.
    EXPECT_TRUE(sand.raised(up));
    EXPECT_EQ(up.getComponent<host::BoxCollider>(), nullptr);
    // The hit came within the first second, so the 10 s rise is over by now, although the stream
    // went on all the while.
    w.seconds(10.0);
    EXPECT_FLOAT_EQ(up.transform().localPosition().y, 7.84f);
    EXPECT_EQ(w.counted(), 1);
  }
}

TEST(SandParticles, WithoutAProgressBarTheRiseIsSaidOnceAndNothingBreaks) {
  ContactWorld w(8, /*withBar=*/false);
  auto& sand = w.add<SandParticles>("Sand");
  host::SceneObject& a = w.box("UpComing");
  host::SceneObject& b = w.box("UpComing", {3.0f, 0.0f, 0.0f});
  sand.onParticleCollision(a);
  sand.onParticleCollision(b);
  w.seconds(16.0);
  EXPECT_FLOAT_EQ(a.transform().localPosition().y, 10.0f);
  EXPECT_FLOAT_EQ(b.transform().localPosition().y, 10.0f);
  int said = 0;
  // Each match adds 1. Two rises end without a bar, yet one line is expected, so the message is
  // limited per component and not per object raised.
  for (const auto& l : w.lines) said += l.find("the scene has no ProgressBar") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace groundworks
