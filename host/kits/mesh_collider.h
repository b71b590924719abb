#pragma once
// A collider shaped after the object's mesh renderer: the primitive itself
// (box, sphere, capsule, cylinder, cone; a plane as a thin box). Its trigger
// flag can be switched at run time like any collider's.
#include "host/physics/collider.h"

namespace host {

class MeshCollider : public Collider {
 public:
  bool convex = true;  // primitives are convex; kept for content that sets it
  ShapeDesc shape() const override;
};

}  // namespace host
