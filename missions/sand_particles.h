#pragma once
// SandParticles: sits on a particle system whose stream raises what it hits.
// Every hit is logged ("Collision with: " and the name); an object named
// "UpComing" hit in a rising level is lifted to a set local height and, when
// it gets there, counted as one objective on the scene's ProgressBar.
//
// Rising targets by level index (every mode alike): 6 lifts to local y 7.84
// in 10 s, 8 to 10 in 15 s; at any other index a hit only logs.
//
// A hit object loses its box collider, so particles pass through it from then
// on. It is also remembered as raised, so one whose other colliders still take
// hits (or that has no box at all) is raised and counted once, not once per
// frame.
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

struct RisingTarget {
  bool rises = false;
  float localY = 0.0f;
  float seconds = 0.0f;
};

RisingTarget risingTargetFor(int levelIndex);

class SandParticles : public host::Component {
 public:
  static constexpr const char* kRisingName = "UpComing";
  static constexpr int kCompleteValue = 100;

  void onParticleCollision(host::SceneObject& other) override;

  bool raised(const host::SceneObject& o) const;

 private:
  void counted();

  std::vector<host::Ref<host::SceneObject>> raised_;
  bool saidNoBar_ = false;
};

}  // namespace groundworks
