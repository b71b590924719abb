#pragma once
// scratcherLogic: a scratcher that throws up particles when it reaches its
// goal. Touching an object tagged "Finish" removes that object and switches
// the emission of the scratcher's particle system on for 5 s.
//
// Each goal contact starts its own 5 s timer and the first timer to end
// switches the emission off, so a second goal within the 5 s does not make
// the burst longer.
//
// The particle system is the first one on the object or its children, found
// before the first frame. A scratcher without one still takes its goals; the
// missing effect is logged once.
#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/time/sequence.h"

namespace host {
class ParticleSystem;
}

namespace groundworks {

class scratcherLogic : public host::Component {
 public:
  static constexpr const char* kGoalTag = "Finish";
  static constexpr float kBurstSeconds = 5.0f;

  void start() override;
  void onTriggerEnter(host::SceneObject& other) override;

  // The effect found before the first frame (none when there is none).
  host::ParticleSystem* ps() const;

 private:
  host::Sequence emissionOffLater();

  host::Ref<host::ParticleSystem> ps_;
  bool saidNoEffect_ = false;
};

}  // namespace groundworks
