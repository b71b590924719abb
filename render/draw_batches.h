#pragma once
// What the scene renderer draws in a frame, as instanced batches: items of
// one mesh and the same textures become one draw call, whatever their pose
// and colours (those travel per instance). Opaque items are grouped freely;
// see-through ones keep their farthest-first order and only neighbours
// merge. The sun's shadow pass groups by the mesh it casts with alone, since
// it needs no texture. Plain data and sorting, so it is tested without a window.
#include <vector>

#include "host/core/math.h"
#include "render/gpu.h"

namespace render {

struct DrawItem {
  const GpuMesh* mesh = nullptr;
  const GpuMesh* shadowMesh = nullptr;  // what it casts with (a coarser mesh); `mesh` when unset
  const GpuTexture* texture = nullptr;
  const GpuTexture* second = nullptr;  // mixed in by the world's mask, or none
  host::Mat4 model{1.0f};
  host::Color color;
  host::Color accent;
  host::Vec2 uvScale{1.0f};
  host::Vec2 uvOffset{0.0f};
  float distance = 0.0f;     // from the camera
  bool seen = true;          // inside the camera's view
  bool castsShadow = false;  // opaque and inside the sun's view
  bool seeThrough = false;   // alpha below 1, or a texture with clear parts
  bool floor = false;        // under what stands on it: drawn after it
};

struct Batch {
  const GpuMesh* mesh = nullptr;
  const GpuTexture* texture = nullptr;
  const GpuTexture* second = nullptr;
  int first = 0;  // instance records in BatchPlan::instances
  int count = 0;
  float nearest = 0.0f;  // the distance of its nearest item; floors count as farthest
};

struct BatchPlan {
  std::vector<Batch> shadow, opaque, seeThrough;
  std::vector<float> instances;  // kInstanceFloats floats a record
  int items = 0;                 // seen items drawn
};

// Appends the item's instance record (kInstanceFloats floats) to `out`.
void appendInstance(const DrawItem& item, std::vector<float>& out);

// Reorders `items` and fills `plan` (its vectors are reused frame to frame).
// Opaque batches come nearest first and floors last, so the depth test spares
// the pixels of what lies behind or under.
void planBatches(std::vector<DrawItem>& items, BatchPlan& plan);

}  // namespace render
