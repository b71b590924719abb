// The transform kinds: positions, rotations, scales and the rotation shake.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tween_fixture.h"

namespace host {
namespace {

using TransformTweens = TweenFixture;

// The angle in degrees between two rotations.
float angleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
  // keeps rounding from taking acos out of its domain, which would give NaN.
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  // The dot product is the cosine of half the angle, so the result is doubled, then turned from
  // radians into degrees.
  return 2.0f * std::acos(d) * 57.2957795f;
}

TEST_F(TransformTweens, AWorldMoveUnderAParentEndsAtTheWorldPoint) {
  SceneObject& parent = engine.scene.createObject("Parent");
  parent.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
  parent.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  t.setParent(&parent.transform(), false);
  // The parent is both shifted and turned, so writing the world point as a local position would
  // end somewhere else. 30 frames of 1/60 s are exactly the 0.5 s of the move.
  tweens.moveWorld(t, {12.0f, 1.0f, -3.0f}, 0.5f);
  frames(30);
  EXPECT_NEAR(glm::distance(t.position(), Vec3(12.0f, 1.0f, -3.0f)), 0.0f, 1e-5f);
}

TEST_F(TransformTweens, AnAxisMoveLeavesTheOtherAxesToOthers) {
  tweens.moveLocalAxis(t, Axis::Y, 2.0f, 1.0f).ease(Ease::Linear);
  tweens.moveLocal(t, {1.0f, 0.0f, 0.0f}, 1.0f).ease(Ease::Linear);  // x only moves; y stays 0
  SceneObject& other = engine.scene.createObject("Other");
  other.transform().setLocalPosition({4.0f, 0.0f, 5.0f});
  // No other tween touches this object, so it shows what an axis move leaves alone: z goes from 5
  // to -5 while x keeps its 4.
  tweens.moveWorldAxis(other.transform(), Axis::Z, -5.0f, 1.0f);
  frames(30);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
  frames(30);
  // The later full move wrote y = 0 after the axis move each frame.
  EXPECT_EQ(t.localPosition(), Vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(other.transform().position(), Vec3(4.0f, 0.0f, -5.0f));
}

struct ScaleCase {
  const char* name;
  int form;  // 0 vector, 1 uniform, 2 one axis
  Vec3 expected;
};

TEST_F(TransformTweens, ScaleAsAVectorUniformlyOrOnOneAxis) {
  const ScaleCase cases[] = {
      {"vector", 0, {2.0f, 3.0f, 4.0f}},
      {"uniform", 1, {2.5f, 2.5f, 2.5f}},
      {"one axis", 2, {1.5f, 0.5f, 1.5f}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts again from 1.5 on all axes, so in the one-axis form x and z must still
    // read 1.5 at the end.
    t.setLocalScale(Vec3(1.5f));
    if (c.form == 0) tweens.scale(t, Vec3(2.0f, 3.0f, 4.0f), 0.5f);
    if (c.form == 1) tweens.scale(t, 2.5f, 0.5f);
    if (c.form == 2) tweens.scaleAxis(t, Axis::Y, 0.5f, 0.5f);
    frames(15);
    // Half way through, the target must not be reached yet. After the other 15 frames the
    // comparison is exact, so the end value itself has to be written.
    EXPECT_NE(t.localScale(), c.expected);
    frames(15);
    EXPECT_EQ(t.localScale(), c.expected);
  }
}

TEST_F(TransformTweens, EulerRotationTakesTheShortestWayOnEachAxis) {
  t.setLocalEulerAngles({0.0f, 350.0f, 0.0f});
  // From 350 to 10 the short way is 20 degrees up through 360, not 340 down. At an even rate a
  // quarter of the second gives 355, read as -5, and half of it gives 360, read as 0.
  tweens.rotateLocal(t, {0.0f, 10.0f, 0.0f}, 1.0f).ease(Ease::Linear);
  frames(15);
  EXPECT_NEAR(wrappedAngle(t.localEulerAngles().y), -5.0f, 1e-2f);
  frames(15);
  EXPECT_NEAR(wrappedAngle(t.localEulerAngles().y), 0.0f, 1e-2f);
  frames(30);
  EXPECT_NEAR(t.localEulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TransformTweens, EulerRotationEndsOnTheTargetRotationLocalAndWorld) {
  SceneObject& parent = engine.scene.createObject("Parent");
  parent.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  SceneObject& child = engine.scene.createObject("Child", &parent);
  tweens.rotateLocal(t, {-109.0f, 0.0f, 0.0f}, 2.0f);
  tweens.rotateWorld(child.transform(), {90.0f, 0.0f, 0.0f}, 1.0f);
  // The child's tween is over after 60 of these frames, so its rotation must also hold for the
  // other 60.
  frames(120);
  // Compared as rotations and not as angles, because different Euler angles can describe the same
  // orientation.
  EXPECT_LT(angleBetween(t.localRotation(), quatFromEuler({-109.0f, 0.0f, 0.0f})), 1e-2f);
  EXPECT_LT(angleBetween(child.transform().rotation(), quatFromEuler({90.0f, 0.0f, 0.0f})), 1e-2f);
}

TEST_F(TransformTweens, SphericalRotationTurnsAboutOneAxisAtAnEvenRate) {
  const Quat target = quatFromEuler({-109.0f, 0.0f, 0.0f});
  tweens.rotateLocalSpherical(t, target, 1.0f).ease(Ease::Linear);
  frames(30);
  // Half of 109 is 54.5. Being that far from both the start and the target puts the rotation on
  // the direct arc between them, with no detour.
  EXPECT_NEAR(angleBetween(t.localRotation(), identityQuat()), 54.5f, 1e-2f);
  EXPECT_NEAR(angleBetween(t.localRotation(), target), 54.5f, 1e-2f);
  frames(30);
  EXPECT_LT(angleBetween(t.localRotation(), target), 1e-3f);
}

struct ShakeCase {
  const char* name;
  float duration;
  float strength;
  int vibrato;
  float randomness;
  bool fadeOut;
};

// Runs one shake on an engine of its own and returns the rotation after each frame, including the
// frame in which the shake ends. The seed is set before the shake is created, so random numbers
// drawn at creation or later follow from it alone.
std::vector<Quat> shakeFrames(std::uint64_t seed, const ShakeCase& c, Quat start) {
  Engine engine;
  engine.random.reseed(seed);
  Transform& t = engine.scene.createObject("Shaken").transform();
  t.setLocalRotation(start);
  engine.tweens.shakeRotation(t, c.duration, c.strength, c.vibrato, c.randomness, c.fadeOut);
  std::vector<Quat> seen;
  // The shake is the only tween in this engine, so a size of 0 means that it has ended.
  while (engine.tweens.size() > 0) {
    runFrame(engine, 1.0 / 60.0);
    seen.push_back(t.localRotation());
  }
  return seen;
}

TEST(TweenShake, SwingsAwayAndReturnsToTheStartRotationTheSameWayForTheSameSeed) {
  const ShakeCase cases[] = {
      {"a drop zone's acceptance", 0.1f, 10.0f, 2, 0.0f, true},
      {"a long random shake", 1.0f, 30.0f, 10, 90.0f, true},
      {"without fading", 0.5f, 20.0f, 8, 45.0f, false},
  };
  const Quat start = quatFromEuler({10.0f, 20.0f, 30.0f});
  for (const ShakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Quat> seen = shakeFrames(5, c, start);
    // A duration of 0.1 s makes 6 frames. Taking 0.001 off first keeps a product rounded to just
    // above a whole number from counting as one frame more.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(std::ceil(c.duration * 60.0f - 1e-3f)));
    float furthest = 0.0f;
    for (const Quat& q : seen) furthest = std::max(furthest, angleBetween(q, start));
    // Without a lower limit, a shake that never moved the object would pass both the upper limit
    // and the check of the last rotation.
    EXPECT_GT(furthest, 0.2f * c.strength);
    // The limit allows for strength degrees on each of three axes together: a strength of 10 gives
    // about 17.3 degrees.
    EXPECT_LE(furthest, c.strength * std::sqrt(3.0f) + 1e-3f);
    EXPECT_LT(angleBetween(seen.back(), start), 1e-3f);

    const std::vector<Quat> again = shakeFrames(5, c, start);
    const std::vector<Quat> otherSeed = shakeFrames(6, c, start);
    EXPECT_EQ(again, seen);
    // This holds for the case with a randomness of 0 too, so the seed affects the swing even
    // there.
    EXPECT_NE(otherSeed, seen);
  }
}

}  // namespace
}  // namespace host
