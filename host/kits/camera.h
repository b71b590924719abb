#pragma once
// A camera: field of view and clip planes. The renderer draws from the main
// camera: the first active one on an object tagged "MainCamera", else the
// first active camera of the scene.
#include "host/scene/component.h"

namespace host {

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  static Camera* main(const Scene& scene);
};

}  // namespace host
