/*
 * Uploads a shape's mesh and its coarse one the first time a name is asked for, then serves both
 * from the map.
 */
#include "render/mesh_cache.h"

#include "render/mesh_lod.h"

namespace render {

const CachedMesh& MeshCache::get(const std::string& name, const host::MeshShape& shape) {
  auto [it, added] = meshes_.try_emplace(name);
  // The second insertion below may rehash, which invalidates `it` but not this reference.
  CachedMesh& m = it->second;
  if (added) {
    m.fine = std::make_unique<GpuMesh>();
    m.fine->upload(meshShapeData(shape));
    const host::MeshShape coarse = coarseShape(shape);
    m.coarse = m.fine.get();
    if (!(coarse == shape)) {
      // Kept under its own name, so a renderer naming that shape shares it.
      auto [c, fresh] = meshes_.try_emplace(coarse.normalName());
      if (fresh) {
        c->second.fine = std::make_unique<GpuMesh>();
        c->second.fine->upload(meshShapeData(coarse));
        // An entry made here is its own coarse version, so coarsening stops after one step.
        c->second.coarse = c->second.fine.get();
      }
      m.coarse = c->second.fine.get();
    }
  }
  return m;
}

}  // namespace render
