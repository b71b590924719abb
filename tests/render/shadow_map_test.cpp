// The sun's view over the camera's: it holds the near part of the camera's
// view whichever way the camera looks, keeps its size as the camera turns,
// and moves in whole texels, so shadow edges do not crawl.
#include "render/shadow_map.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace render {
namespace {

const host::Vec3 kSun = glm::normalize(host::Vec3(0.55f, 0.62f, -0.5f));
constexpr int kMap = 1024;
constexpr float kReach = 30.0f;

CameraShape looking(host::Vec3 at, float yawDegrees, float pitchDegrees) {
  const host::Mat4 turn = glm::rotate(glm::rotate(host::Mat4(1.0f), glm::radians(yawDegrees), {0, 1, 0}),
                                      glm::radians(pitchDegrees), {1, 0, 0});
  CameraShape c;
  c.position = at;
  c.forward = host::Vec3(turn * host::Vec4(0, 0, 1, 0));
  c.up = host::Vec3(turn * host::Vec4(0, 1, 0, 0));
  c.right = host::Vec3(turn * host::Vec4(1, 0, 0, 0));
  return c;
}

host::Vec3 onMap(const SunView& v, host::Vec3 world) {
  const host::Vec4 clip = v.viewProj * host::Vec4(world, 1.0f);
  return host::Vec3(clip) / clip.w;
}

TEST(ShadowMap, TheSunsViewHoldsTheNearViewWhereverTheCameraLooks) {
  for (float yaw : {0.0f, 37.0f, 90.0f, 200.0f})
    for (float pitch : {-5.0f, 20.0f, 60.0f}) {
      const CameraShape c = looking({3, 8, -12}, yaw, pitch);
      const SunView v = fitSunView(c, kSun, kReach, kMap);
      const float tanY = std::tan(glm::radians(c.fieldOfView) * 0.5f), tanX = tanY * c.aspect;
      for (float d : {c.nearClip, kReach})
        for (float sx : {-1.0f, 1.0f})
          for (float sy : {-1.0f, 1.0f}) {
            const host::Vec3 p = onMap(v, c.position + c.forward * d + c.right * (sx * d * tanX) + c.up * (sy * d * tanY));
            for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(p[k]), 1.0f) << "yaw " << yaw << " pitch " << pitch;
          }
      // A caster high above the view, towards the sun, still lands in the map's depth.
      EXPECT_LE(std::abs(onMap(v, c.position + kSun * 60.0f).z), 1.0f);
    }
}

TEST(ShadowMap, ItsTexelsKeepTheirSizeAsTheCameraTurns) {
  const float texel = fitSunView(looking({0, 5, 0}, 0, 20), kSun, kReach, kMap).texelMetres;
  EXPECT_GT(texel, 0.0f);
  EXPECT_LT(texel, 0.1f) << "at most 10 cm a texel";
  for (float yaw : {15.0f, 90.0f, 181.0f})
    EXPECT_FLOAT_EQ(fitSunView(looking({0, 5, 0}, yaw, 35), kSun, kReach, kMap).texelMetres, texel);
}

TEST(ShadowMap, MovingTheCameraMovesTheMapByWholeTexels) {
  const host::Vec3 post{4.0f, 1.0f, 9.0f};
  const host::Vec3 before = onMap(fitSunView(looking({0, 5, 0}, 10, 20), kSun, kReach, kMap), post);
  for (host::Vec3 step : {host::Vec3(0.013f, 0, 0), host::Vec3(0.31f, 0.02f, -0.77f), host::Vec3(-2.5f, 0, 1.1f)}) {
    const host::Vec3 after = onMap(fitSunView(looking(step + host::Vec3(0, 5, 0), 10, 20), kSun, kReach, kMap), post);
    for (int k = 0; k < 2; ++k) {
      const float texels = (after[k] - before[k]) * 0.5f * kMap;
      EXPECT_NEAR(texels, std::round(texels), 0.01f) << "axis " << k;
    }
  }
}

}  // namespace
}  // namespace render
