#pragma once
// DontDestroyOnLoad: keeps its object alive for the whole run. Only the first
// one of the run survives; a later one (its scene loaded again) writes its
// log line and removes its own object.
#include "host/scene/component.h"

namespace groundworks {

class DontDestroyOnLoad : public host::Component {
 public:
  // False when the application starts; set by the first keep-alive.
  static bool created;

  void awake() override;
};

}  // namespace groundworks
