#pragma once
// A hand-off of control from one machine to the next, for the levels played
// with several machines in turn (the bulldozer, the mixer, the tipper truck
// and the low-loader pass control this way). The caller waits its own time
// first; apply() then makes the whole switch in one step, in this order:
//   1. objects of `switchOn` activated, then those of `switchOff`
//      deactivated (an object in both ends inactive), each in list order;
//   2. `from`'s driving off, `to`'s driving on (their vehicle controllers);
//   3. with `firstChildren`: `from`'s first child off, `to`'s on;
//   4. `to` moved to the pose marker `pose` (world position, then rotation);
//   5. the cameras given: the rig anchored on `to`, the free-look rig
//      following it, the chase camera chasing its vehicle.
// Every part is optional: an empty reference leaves its part out, so a
// hand-off that keeps the old machine driving simply names no `from`.
#include <vector>

#include "host/core/handle.h"

namespace host {
class CameraRigController;
class ChaseCamera;
class FreeLookCameraRig;
class SceneObject;
}  // namespace host

namespace groundworks {

// Turns the machine's driving on or off (its vehicle controller); nothing for
// an empty reference or a machine without one.
void setDriving(host::SceneObject* machine, bool on);

struct HandOff {
  host::Ref<host::SceneObject> from{};  // the machine giving up control
  host::Ref<host::SceneObject> to{};    // the machine taking it
  std::vector<host::Ref<host::SceneObject>> switchOn{};  // panels and objects
  std::vector<host::Ref<host::SceneObject>> switchOff{};
  bool firstChildren = false;
  host::Ref<host::SceneObject> pose{};
  host::Ref<host::CameraRigController> rig{};
  host::Ref<host::FreeLookCameraRig> freeLook{};
  host::Ref<host::ChaseCamera> chase{};

  void apply() const;
};

}  // namespace groundworks
