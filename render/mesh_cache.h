#pragma once
// The GPU meshes of the shapes drawn so far, built on first use and kept by
// their normal names, so every "cylinder" and "cylinder(segments=24)" in a
// level shares one mesh (and so one instanced batch).
#include <memory>
#include <string>
#include <unordered_map>

#include "host/kits/mesh_shape.h"
#include "render/gpu.h"

namespace render {

class MeshCache {
 public:
  // `name` is the shape's normalName(); needs a current context.
  const GpuMesh& get(const std::string& name, const host::MeshShape& shape);
  std::size_t size() const { return meshes_.size(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace render
