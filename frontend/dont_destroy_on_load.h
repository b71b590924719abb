#pragma once
// DontDestroyOnLoad: keeps its object alive for the whole run. Only the first
// one of the run survives; a later one (its scene loaded again) writes its
// log line and removes its own object. The survivor is the class-wide
// instance, so it belongs to the running game and reads as dead once its
// object is gone, instead of a flag that outlives the engine.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace groundworks {

class DontDestroyOnLoad : public host::Component {
 public:
  // The run's surviving keep-alive; dead when the application starts.
  static host::Ref<DontDestroyOnLoad> instance;

  void awake() override;
};

}  // namespace groundworks
