#pragma once
// The GPU meshes of the shapes drawn so far, built on first use and kept by
// their normal names, so every "cylinder" and "cylinder(segments=24)" in a
// level shares one mesh (and so one instanced batch). Each comes with its
// coarse version (render/mesh_lod.h), built with it.
#include <memory>
#include <string>
#include <unordered_map>

#include "host/kits/mesh_shape.h"
#include "render/gpu.h"

namespace render {

struct CachedMesh {
  std::unique_ptr<GpuMesh> fine;
  const GpuMesh* coarse = nullptr;  // `fine` itself when nothing could be taken away
};

class MeshCache {
 public:
  // `name` is the shape's normalName(); needs a current context.
  const CachedMesh& get(const std::string& name, const host::MeshShape& shape);
  std::size_t size() const { return meshes_.size(); }

 private:
  std::unordered_map<std::string, CachedMesh> meshes_;  // nodes stay put as it grows
};

}  // namespace render
