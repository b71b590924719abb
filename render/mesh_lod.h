#pragma once
// A lighter version of a shape, for where its detail cannot be seen: in the
// sun's shadow map, and on screen when it covers only a few pixels. Fewer
// segments round (smooth shapes stay smooth), one step to a rounded box's
// rounds, no lugs on a tyre, half the links on a track. On llvmpipe every
// triangle is set up and binned on the main thread, so this is frame time.
#include "host/kits/mesh_shape.h"

namespace render {

// The shape itself when nothing can be taken away.
host::MeshShape coarseShape(const host::MeshShape& shape);

}  // namespace render
