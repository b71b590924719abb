#pragma once
// CollisionDetector: a lift that keeps pushing a raised "UpComing" object
// upwards while it touches it. While such an object stays in its trigger it
// is held as `upCommingObject` with `moveUp` set; when it leaves, both clear.
// Each frame the held object, if it still lives and stands at local y 8 or
// higher, moves along its own up axis at 10 units per second; below 8 (one
// raised only part way) it is left alone.
//
// The held object is a Ref: one destroyed while in contact reads as dead, so
// the lift stops rather than touching a freed object.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class CollisionDetector : public host::Component {
 public:
  static constexpr const char* kRisingName = "UpComing";
  static constexpr float kMinLocalY = 8.0f;
  static constexpr float kSpeed = 10.0f;  // units per second

  bool moveUp = false;  // an "UpComing" object is in contact
  host::Ref<host::SceneObject> upCommingObject;

  void onTriggerStay(host::SceneObject& other) override;
  void onTriggerExit(host::SceneObject& other) override;
  void update() override;
};

}  // namespace groundworks
