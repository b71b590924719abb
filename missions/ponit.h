#pragma once
// Ponit: a point marker whose `Assigned` flag starts every level cleared,
// whatever the content saved; whoever hands the point out sets it.
#include "host/scene/component.h"

namespace groundworks {

class Ponit : public host::Component {
 public:
  bool Assigned = false;

  void start() override { Assigned = false; }
};

}  // namespace groundworks
