#pragma once
// WaterFlow: a flowing-water surface. Its texture scrolls steadily: each
// frame the main texture offset is (t x m_SpeedU, t x m_SpeedV) for the game
// time t since start, recomputed rather than added up, so it never drifts.
// An object tagged "Over" entering it fails the level (GameOver on the
// scene's GameManager, at every such contact; the controller acts once).
#include "host/scene/component.h"

namespace groundworks {

class WaterFlow : public host::Component {
 public:
  static constexpr const char* kFailTag = "Over";

  float m_SpeedU = 0.1f;   // horizontal scroll per second
  float m_SpeedV = -0.1f;  // vertical scroll per second

  void update() override;
  void onTriggerEnter(host::SceneObject& other) override;

 private:
  bool saidNoController_ = false;
};

}  // namespace groundworks
