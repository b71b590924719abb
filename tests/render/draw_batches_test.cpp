// Instanced batches: repeated parts of one mesh and texture cost one draw
// whatever their poses and colours, opaque batches come nearest first and
// floors last, see-through items keep their farthest-first order, items out
// of view are not drawn but may still cast shadows, and every instance record
// carries its item's pose and paint.
#include "render/draw_batches.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace render {
namespace {

// GPU objects here are only addresses to group by: no context is needed.
struct Fixture {
  GpuMesh link, plate;
  GpuTexture chain, steel;

  DrawItem item(const GpuMesh& m, const GpuTexture& t, float distance, host::Color c = {}) {
    DrawItem i;
    i.mesh = &m;
    i.texture = &t;
    i.distance = distance;
    i.color = c;
    i.castsShadow = c.a >= 0.999f;
    i.seeThrough = c.a < 0.999f;
    i.model = glm::translate(host::Mat4(1.0f), host::Vec3(distance, 0.0f, 0.0f));
    return i;
  }
};

int instances(const std::vector<Batch>& batches) {
  int n = 0;
  for (const Batch& b : batches) n += b.count;
  return n;
}

TEST(DrawBatches, RepeatedPartsAreOneDrawWhateverTheirPoseAndColour) {
  Fixture f;
  std::vector<DrawItem> items;
  for (int i = 0; i < 44; ++i)  // a track's links, in two colours, interleaved with other parts
    items.push_back(f.item(f.link, f.chain, static_cast<float>(i), i % 2 ? host::Color{0.2f, 0.2f, 0.2f, 1} : host::Color{}));
  for (int i = 0; i < 3; ++i) items.push_back(f.item(f.plate, f.chain, 10.0f + i));
  items.push_back(f.item(f.plate, f.steel, 2.0f));
  BatchPlan plan;
  planBatches(items, plan);
  ASSERT_EQ(plan.opaque.size(), 3u) << "links; plates in chain; the plate in steel";
  EXPECT_EQ(instances(plan.opaque), 48);
  EXPECT_EQ(plan.items, 48);
  for (const Batch& b : plan.opaque)
    if (b.mesh == &f.link) {
      EXPECT_EQ(b.count, 44);
    }
  // The shadow needs no texture: one draw a mesh.
  ASSERT_EQ(plan.shadow.size(), 2u);
  EXPECT_EQ(instances(plan.shadow), 48);
  EXPECT_TRUE(plan.seeThrough.empty());
  // Nearest batch first: the steel plate at 2 m, before the chain plates at 10 m.
  EXPECT_EQ(plan.opaque.front().mesh, &f.link);
  EXPECT_LT(plan.opaque[1].nearest, plan.opaque[2].nearest);
}

TEST(DrawBatches, ShadowsAreCastWithTheCoarseMesh) {
  Fixture f;
  std::vector<DrawItem> items{f.item(f.link, f.chain, 1.0f), f.item(f.link, f.steel, 2.0f), f.item(f.plate, f.chain, 3.0f)};
  items[0].shadowMesh = items[1].shadowMesh = &f.plate;  // the link's coarse mesh
  BatchPlan plan;
  planBatches(items, plan);
  EXPECT_EQ(plan.opaque.size(), 3u);
  // The links cast with the plate's mesh, so the plate's own shadow joins them, whatever the order.
  ASSERT_EQ(plan.shadow.size(), 1u);
  EXPECT_EQ(plan.shadow[0].mesh, &f.plate);
  EXPECT_EQ(plan.shadow[0].count, 3);
}

TEST(DrawBatches, FloorsComeAfterWhatStandsOnThem) {
  Fixture f;
  std::vector<DrawItem> items{f.item(f.plate, f.steel, 1.0f), f.item(f.link, f.chain, 12.0f), f.item(f.plate, f.chain, 30.0f)};
  items[0].floor = true;  // the ground under the camera's feet: nearest, but drawn last
  BatchPlan plan;
  planBatches(items, plan);
  ASSERT_EQ(plan.opaque.size(), 3u);
  EXPECT_EQ(plan.opaque[0].mesh, &f.link);
  EXPECT_EQ(plan.opaque[1].texture, &f.chain);
  EXPECT_EQ(plan.opaque[2].texture, &f.steel);
}

TEST(DrawBatches, SeeThroughItemsStayFarthestFirstAndOnlyNeighboursMerge) {
  Fixture f;
  const host::Color glass{1, 1, 1, 0.5f};
  std::vector<DrawItem> items{f.item(f.plate, f.chain, 5.0f, glass), f.item(f.link, f.chain, 20.0f, glass),
                              f.item(f.plate, f.chain, 30.0f, glass), f.item(f.plate, f.chain, 25.0f, glass),
                              f.item(f.link, f.chain, 1.0f)};
  BatchPlan plan;
  planBatches(items, plan);
  ASSERT_EQ(plan.seeThrough.size(), 3u);
  EXPECT_EQ(plan.seeThrough[0].mesh, &f.plate);  // at 30 m and 25 m, merged
  EXPECT_EQ(plan.seeThrough[0].count, 2);
  EXPECT_EQ(plan.seeThrough[1].mesh, &f.link);  // at 20 m
  EXPECT_EQ(plan.seeThrough[2].mesh, &f.plate);  // at 5 m: not merged past the link
  EXPECT_EQ(plan.opaque.size(), 1u);
  EXPECT_EQ(instances(plan.shadow), 1) << "see-through items cast no shadow";
}

TEST(DrawBatches, ItemsOutOfViewAreNotDrawnButStillShadow) {
  Fixture f;
  std::vector<DrawItem> items{f.item(f.link, f.chain, 1.0f), f.item(f.link, f.chain, 2.0f)};
  items[1].seen = false;
  items[0].castsShadow = false;  // outside the sun's view
  BatchPlan plan;
  planBatches(items, plan);
  EXPECT_EQ(instances(plan.opaque), 1);
  EXPECT_EQ(plan.items, 1);
  ASSERT_EQ(instances(plan.shadow), 1);
  // The shadow's record is the hidden item's: its pose is 2 m along x.
  const float* r = &plan.instances[static_cast<std::size_t>(plan.shadow[0].first) * kInstanceFloats];
  EXPECT_FLOAT_EQ(r[3], 2.0f);
}

TEST(DrawBatches, InstanceRecordsCarryPoseColourAccentAndUv) {
  Fixture f;
  DrawItem i = f.item(f.link, f.chain, 1.0f, {0.1f, 0.2f, 0.3f, 1.0f});
  i.model = glm::scale(glm::translate(host::Mat4(1.0f), {4, 5, 6}), {2, 3, 1});
  i.accent = {0.5f, 0.6f, 0.7f, 1.0f};
  i.uvScale = {8, 9};
  i.uvOffset = {0.25f, 0.75f};
  std::vector<DrawItem> items{i};
  BatchPlan plan;
  planBatches(items, plan);
  ASSERT_EQ(plan.instances.size(), 2u * kInstanceFloats);  // drawn, and in the shadow
  const float expected[kInstanceFloats] = {2, 0, 0, 4, 0, 3, 0, 5, 0, 0, 1, 6,            // rows of the model
                                           0.1f, 0.2f, 0.3f, 1, 0.5f, 0.6f, 0.7f, 1,  // colour, accent
                                           8, 9, 0.25f, 0.75f};
  for (int k = 0; k < kInstanceFloats; ++k) EXPECT_FLOAT_EQ(plan.instances[static_cast<std::size_t>(k)], expected[k]) << k;
}

}  // namespace
}  // namespace render
