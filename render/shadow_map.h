#pragma once
// The sun's shadow map: a depth texture drawn from the sun, and the view it
// is drawn with, fitted round the near part of the camera's view.
#include <string>

#include "host/core/math.h"
#include "render/gl_api.h"

namespace render {

struct CameraShape {
  host::Vec3 position{0.0f}, forward{0, 0, 1}, up{0, 1, 0}, right{1, 0, 0};
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 16.0f / 9.0f;
  float nearClip = 0.3f;
};

struct SunView {
  host::Mat4 viewProj{1.0f};
  float texelMetres = 0.0f;  // the size of one texel of the map on a surface facing the sun
};

// An orthographic view along `sunDirection` (pointing to the sun) over a
// ball round the camera's view out to `reach` metres. The ball's size does
// not change as the camera turns, and its centre moves in whole texels of a
// `mapSize` map, so shadow edges stand still while the camera moves.
SunView fitSunView(const CameraShape& camera, host::Vec3 sunDirection, float reach, int mapSize);

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // False with `error` when the driver cannot draw into a depth texture.
  bool init(int size, std::string& error);
  // Binds its framebuffer and clears it; drawing goes into the map until unbound.
  void begin() const;
  void bindTexture(int unit) const;
  int size() const { return size_; }

 private:
  GLuint texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
};

}  // namespace render
