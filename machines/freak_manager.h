#pragma once
// FreakManager: the touch-axis relay. Every frame it reads the named axes of
// the on-screen sticks (and their keys and gamepad sticks) and writes them,
// truncated towards zero, into the joint commands of the machines it knows:
// a command is +-1 only at full deflection and 0 everywhere short of it.
//
// A level sets only the machines it has; the rows of a machine that is not
// set are skipped. The excavator reads its own axes in its physics step, so
// what the relay writes there is overwritten before it is used.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace groundworks {

class CranController;
class ExcavatorControl;
class MobileTowerCrane;

class FreakManager : public host::Component {
 public:
  host::Ref<ExcavatorControl> excavator;
  host::Ref<CranController> Crane;
  host::Ref<MobileTowerCrane> mobilerTowerCrane;

  void update() override;

  // An axis value as a joint command: truncated towards zero.
  static int command(float axisValue);
};

}  // namespace groundworks
