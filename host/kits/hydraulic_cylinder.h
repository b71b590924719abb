#pragma once
// A hydraulic cylinder between two pins of a machine: the barrel hinges on
// the pin this object stands on (or on `base`, when given), and the rod
// reaches out of the barrel's mouth to the pin `rodEnd` on the part the
// cylinder moves. Every lateUpdate (after the joints have moved this frame)
// the object turns its +Z at `rodEnd`, and the `rod` child is put at the
// barrel's mouth with its local z scale set to the rest of the distance, so
// a rod mesh authored from z 0 to z 1 in the rod's space always ends on the pin.
//
// `base` lets a cylinder live under the part it moves, so it shows and hides
// with it (a tool's own cylinder, under a tool that a level may switch off),
// while its barrel stays on a pin of the part before it.
//
// The cylinder keeps its +X as close as it can to its parent's +X, the hinge
// axis of a boom or an arm, so the barrel never rolls about its own length.
// It works in its parent's space: the cylinder object itself stays unscaled.
#include "host/scene/component.h"
#include "host/scene/transform.h"

namespace host {

class HydraulicCylinder : public Component {
 public:
  Ref<Transform> rodEnd;   // the pin the rod's end meets
  Ref<Transform> base;     // optional: the pin the barrel hinges on, when not this object's place
  Ref<Transform> rod;      // optional: a child of this object, stretched to the pin
  float barrelLength = 1.0f;  // from this object's origin to the barrel's mouth, along +Z

  void lateUpdate() override;

  // Pin to pin, in the parent's units, as of the last lateUpdate.
  float span() const { return span_; }

 private:
  float span_ = 0.0f;
  bool warned_ = false;
};

}  // namespace host
