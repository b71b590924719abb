/*
 * Turns a frame's items into three batch lists that share one array of instance records.
 * planBatches() sorts the items so that like ones are neighbours, and add() writes each record and
 * either extends the last batch or opens a new one. A batch is therefore one unbroken run of
 * records.
 */
#include "render/draw_batches.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace render {
namespace {

// Compares addresses, which only brings equal items together; the order itself means nothing.
auto key(const DrawItem& i) { return std::make_tuple(i.mesh, i.texture, i.second); }

// Appends `item` to the last batch when it draws the same, else opens one.
// The shadow pass draws each item's shadow mesh and needs no texture.
void add(std::vector<Batch>& batches, const DrawItem& item, bool shadow, std::vector<float>& instances) {
  const int at = static_cast<int>(instances.size() / kInstanceFloats);
  appendInstance(item, instances);
  const GpuMesh* mesh = shadow && item.shadowMesh ? item.shadowMesh : item.mesh;
  // The largest float sends floors to the end of the final sort, unless a nearer non-floor item
  // shares the batch.
  const float nearest = item.floor ? std::numeric_limits<float>::max() : item.distance;
  if (!batches.empty()) {
    Batch& last = batches.back();
    const bool same = last.mesh == mesh && (shadow || (last.texture == item.texture && last.second == item.second));
    if (same && last.first + last.count == at) {
      ++last.count;
      last.nearest = std::min(last.nearest, nearest);
      return;
    }
  }
  batches.push_back({mesh, shadow ? nullptr : item.texture, shadow ? nullptr : item.second, at, 1, nearest});
}

}  // namespace

void appendInstance(const DrawItem& item, std::vector<float>& out) {
  const host::Mat4& m = item.model;
  // Writes the matrix's top three rows, 12 floats; colours and texture placement add 12 more.
  for (int r = 0; r < 3; ++r) out.insert(out.end(), {m[0][r], m[1][r], m[2][r], m[3][r]});
  out.insert(out.end(), {item.color.r, item.color.g, item.color.b, item.color.a});
  out.insert(out.end(), {item.accent.r, item.accent.g, item.accent.b, item.accent.a});
  out.insert(out.end(), {item.uvScale.x, item.uvScale.y, item.uvOffset.x, item.uvOffset.y});
}

void planBatches(std::vector<DrawItem>& items, BatchPlan& plan) {
  plan.shadow.clear();
  plan.opaque.clear();
  plan.seeThrough.clear();
  plan.instances.clear();
  plan.items = 0;
  // Opaque first, grouped by what they draw with; see-through after, farthest first.
  const auto clear = std::stable_partition(items.begin(), items.end(), [](const DrawItem& i) { return !i.seeThrough; });
  std::sort(items.begin(), clear, [](const DrawItem& a, const DrawItem& b) { return key(a) < key(b); });
  std::stable_sort(clear, items.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
  // Room for two records per item, one seen and one for the shadow.
  plan.instances.reserve(items.size() * 2 * kInstanceFloats);
  for (auto i = items.begin(); i != items.end(); ++i) {
    if (!i->seen) continue;
    add(i < clear ? plan.opaque : plan.seeThrough, *i, false, plan.instances);
    ++plan.items;
  }
  // Ignores `seen`, so an object outside the view can still cast a shadow into it.
  for (auto i = items.begin(); i != clear; ++i)
    if (i->castsShadow) add(plan.shadow, *i, true, plan.instances);
  // Moving batches is harmless, as each finds its records through `first`.
  std::sort(plan.opaque.begin(), plan.opaque.end(), [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
}

}  // namespace render
