/*
 * Checks the rotation and angle helpers, with all angles in degrees. Rotations are judged by what
 * they do to axis vectors, because different Euler triples can describe the same rotation.
 */
#include "host/core/math.h"

#include <gtest/gtest.h>

namespace host {
namespace {

void expectVecNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Euler, AppliedZThenXThenY) {
  // Z 90 turns +X into +Y; X 90 then turns +Y into +Z; Y 90 turns +Z into +X.
  const Quat q = quatFromEuler({90.0f, 90.0f, 90.0f});
  // The order matters here: X first, then Y, then Z would leave +X at -Z instead.
  expectVecNear(q * kRight, kRight);
  // Each single axis on its own behaves like a plain rotation about it.
  expectVecNear(quatFromEuler({0, 0, 90}) * kRight, kUp);
  expectVecNear(quatFromEuler({90, 0, 0}) * kUp, kForward);
  expectVecNear(quatFromEuler({0, 90, 0}) * kForward, kRight);
}

TEST(Euler, ReadBackEachInZeroTo360) {
  struct Case {
    Vec3 in;
    Vec3 out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, 200, -170}, {330, 200, 190}},
      {{0, 0, 360}, {0, 0, 0}},
      {{89, 10, 20}, {89, 10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    const Vec3 e = eulerFromQuat(quatFromEuler(c.in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The upper bound is strict, so an input of 360 has to read back as 0.
      EXPECT_LT(e[i], 360.0f);
    }
    // The tolerance is wider than the default because the trip through a quaternion loses
    // precision, most of all with X close to 90.
    expectVecNear(e, c.out, 2e-2f);
  }
}

TEST(Euler, GimbalLockStillGivesTheSameRotation) {
  const Quat q = quatFromEuler({90.0f, 30.0f, 40.0f});
  const Quat back = quatFromEuler(eulerFromQuat(q));
  // With X at 90 the Y and Z turns share one axis, so the angles read back may differ from 30 and
  // 40. Only the resulting rotation is compared.
  for (Vec3 v : {kRight, kUp, kForward}) expectVecNear(q * v, back * v);
}

TEST(WrappedAngle, MapsToMinus180To180) {
  struct Case {
    float in, out;
  };
  const Case cases[] = {{0, 0},     {90, 90},   {180, 180},  {180.5f, -179.5f},
                        {270, -90}, {359, -1},  {360, 0},    {-90, -90},
                        {-180, 180}, {540, 180}};
  // The range leaves out -180 and includes 180: -180 becomes 180, and 180.5 - 360 gives -179.5.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(wrappedAngle(c.in), c.out) << c.in;
}

TEST(Wrap360, NegativeZeroAndTinyValues) {
  // Adding 360 to such a tiny negative value rounds to exactly 360 in float, which lies outside
  // the range, so 0 is expected.
  EXPECT_EQ(wrap360(-1e-9f), 0.0f);
  EXPECT_FLOAT_EQ(wrap360(-360.0f), 0.0f);
  EXPECT_FLOAT_EQ(wrap360(725.0f), 5.0f);
}

TEST(Math, LerpAngleGoesTheShortWay) {
  // From 350 to 10 the short way is +20, and half of it gives 360: the result is not wrapped.
  EXPECT_FLOAT_EQ(lerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(lerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(moveTowards(0.0f, 1.0f, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(moveTowards(0.9f, 1.0f, 0.25f), 1.0f);
}

}  // namespace
}  // namespace host
