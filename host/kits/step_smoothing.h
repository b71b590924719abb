#pragma once
// StepSmoothing: draws a part that is moved in physics steps smoothly
// between them. Frames and physics steps run at different rates (60 and 50
// a second), so a part that moves only in its physics step would be drawn
// jerking: moved in one frame, standing still in the next. The component
// goes on an empty looks object under the moving part (the meshes are its
// children); every lateUpdate it puts itself where it would be if the part
// moved smoothly: between the part's world poses after the last two physics
// steps, by the share of the next step that has built up. Drawn one step
// behind the part, whatever reads the part itself reads it as it is.
//
// Position, rotation and scale are all followed, so a rope whose length is
// its scale lengthens smoothly too. A part moved outside the physics steps
// (a tween), or further than 3 m or 10 degrees in one step (a jump to a
// marker), is followed at once.
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class StepSmoothing : public Component {
 public:
  void onEnable() override;
  void lateUpdate() override;

 private:
  struct Pose {
    Vec3 position{0.0f};
    Quat rotation = identityQuat();
    Vec3 scale{1.0f};
  };
  Pose partPose() const;
  void place(const Pose& drawn, const Pose& now);

  Vec3 restPosition_{0.0f};
  Quat restRotation_ = identityQuat();
  Vec3 restScale_{1.0f};
  Pose previous_, current_;
  std::uint64_t step_ = 0;
  bool rested_ = false;
  bool placed_ = false;
};

}  // namespace host
