#pragma once
// PickObjects: a loose object of two levels. At level index 2 it disappears
// when it collides with the object named "Destroyer"; at level index 0 each
// trigger contact with the object named "Final" counts one objective on the
// scene's ProgressBar (every such contact counts again). At other indices
// these contacts do nothing.
#include "host/scene/component.h"

namespace groundworks {

class PickObjects : public host::Component {
 public:
  static constexpr const char* kDestroyerName = "Destroyer";
  static constexpr const char* kFinalName = "Final";
  static constexpr int kDestroyLevel = 2;
  static constexpr int kCountLevel = 0;
  static constexpr int kCompleteValue = 100;

  void onCollisionEnter(host::SceneObject& other) override;
  void onTriggerEnter(host::SceneObject& other) override;

 private:
  int levelIndex() const;

  bool saidNoBar_ = false;
};

}  // namespace groundworks
