#include "render/mesh_cache.h"

namespace render {

const GpuMesh& MeshCache::get(const std::string& name, const host::MeshShape& shape) {
  auto [it, added] = meshes_.try_emplace(name);
  if (added) {
    it->second = std::make_unique<GpuMesh>();
    it->second->upload(meshShapeData(shape));
  }
  return *it->second;
}

}  // namespace render
