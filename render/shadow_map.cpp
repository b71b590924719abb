/*
 * Works out the sun's orthographic view and owns the depth texture drawn with it. The view is
 * plain maths, while ShadowMap holds GL objects and needs the context current from init() to its
 * destructor. The size given to init() should equal fitSunView()'s mapSize, or the snapping no
 * longer matches real texels.
 */
#include "render/shadow_map.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace render {

SunView fitSunView(const CameraShape& camera, host::Vec3 sunDirection, float reach, int mapSize) {
  // The ball round the view's slice from the near plane out to `reach`.
  const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f), tanX = tanY * camera.aspect;
  host::Vec3 corners[8];
  // The bits of i choose right, up and far: 5 is the far, right, lower corner.
  for (int i = 0; i < 8; ++i) {
    const float d = i & 4 ? reach : camera.nearClip;
    corners[i] = camera.position + camera.forward * d + camera.right * (i & 1 ? d * tanX : -d * tanX) +
                 camera.up * (i & 2 ? d * tanY : -d * tanY);
  }
  host::Vec3 centre(0.0f);
  for (const host::Vec3& c : corners) centre += c * 0.125f;
  float radius = 0.0f;
  for (const host::Vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
  radius = std::ceil(radius);  // the same for every heading, whatever rounding the turn brings

  // The sun's turn alone, then the centre snapped to whole texels across the map.
  const host::Vec3 sun = glm::normalize(sunDirection);
  // lookAt() needs an up vector that is not parallel to the view, so a sun within about 8 degrees
  // of vertical uses z.
  const host::Vec3 up = std::abs(sun.y) > 0.99f ? host::Vec3(0, 0, 1) : host::Vec3(0, 1, 0);
  const host::Mat4 turn = glm::lookAt(host::Vec3(0.0f), -sun, up);
  const float texel = 2.0f * radius / static_cast<float>(mapSize);
  host::Vec3 c = host::Vec3(turn * host::Vec4(centre, 1.0f));
  // With radius 64 and a 2048 map a texel is 0.0625, so 10.1 snaps to 10.0625.
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // Casters up to 150 m towards the sun still reach the ball.
  const float lift = radius + 150.0f;
  // Puts the centre at depth `lift`, so the ball fills depths 150 to 150 + 2 * radius.
  const host::Mat4 view = glm::translate(host::Mat4(1.0f), -host::Vec3(c.x, c.y, c.z + lift)) * turn;
  const host::Mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.0f, lift + radius);
  return {proj * view, texel};
}

ShadowMap::~ShadowMap() {
  if (framebuffer_) gl.DeleteFramebuffers(1, &framebuffer_);
  if (texture_) gl.DeleteTextures(1, &texture_);
}

bool ShadowMap::init(int size, std::string& error) {
  size_ = size;
  gl.GenTextures(1, &texture_);
  gl.BindTexture(GL_TEXTURE_2D, texture_);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes lookups return the comparison's result, as sampler2DShadow requires; with linear
  // filtering, four results are blended.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl.GenFramebuffers(1, &framebuffer_);
  gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  gl.DrawBuffers(1, &none);
  gl.ReadBuffer(GL_NONE);
  const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) error = "the shadow map's framebuffer is incomplete";
  return complete;
}

// Leaves its framebuffer and viewport set, so the caller must restore both. The clear works only
// while depth writes are on.
void ShadowMap::begin() const {
  gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl.Viewport(0, 0, size_, size_);
  gl.Clear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::bindTexture(int unit) const {
  gl.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  gl.BindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace render
