// Wheels, axis along X and 1 m across: a tyre on its rim, and a toothed
// sprocket. The tyre's rim and hub are accent-painted, so one mesh shows
// rubber in the main colour and steel (or the machine's paint) in the accent.
#include <algorithm>
#include <cmath>

#include "render/mesh_shapes.h"

namespace render::shapes {
namespace {

// The rim and tyre section of the left half, from the hub's centre out to
// the left edge of the crown; the right half is its mirror.
std::vector<ProfilePoint> leftHalf(float hw, float rimR, float r0, float crownAo) {
  const float side = r0 - rimR;
  return {
      {-0.55f * hw, 0.0f, 1.0f, 1},           {-0.55f * hw, 0.22f * rimR, 1.0f, 1},  // hub cap
      {-0.45f * hw, 0.26f * rimR, 0.8f, 1},   {-0.2f * hw, 0.32f * rimR, 0.55f, 1},  // hub into the dish
      {-0.2f * hw, 0.8f * rimR, 0.55f, 1},    {-0.75f * hw, 0.92f * rimR, 0.75f, 1},  // dish wall, flange
      {-0.85f * hw, rimR, 0.6f, 1},           {-0.85f * hw, rimR, 0.6f, 0},           // bead: rim ends, rubber starts
      {-hw, rimR + 0.3f * side, 0.8f, 0},     {-hw, rimR + 0.75f * side, 0.9f, 0},    // sidewall
      {-0.92f * hw, r0 - 0.12f * side, 0.9f, 0}, {-0.76f * hw, r0, crownAo, 0},       // shoulder
  };
}

// Two slanted lugs a pitch, meeting near the middle as a loader's tread does.
void lugs(MeshBuilder& b, float hw, float r0, int tread) {
  const float pitch = 2.0f * kPi / static_cast<float>(tread), across = 0.28f * pitch, slant = 0.25f * pitch;
  const float rIn = r0 - 0.02f, rOut = 0.5f;
  for (int k = 0; k < tread; ++k)
    for (int side = 0; side < 2; ++side) {
      const float base = pitch * static_cast<float>(k) + (side ? 0.5f * pitch : 0.0f);
      const float x0 = side ? 0.04f * hw : -0.8f * hw, x1 = side ? 0.8f * hw : -0.04f * hw;
      Vec3 c[8];
      float ao[8];
      for (int i = 0; i < 8; ++i) {
        const float x = i & 1 ? x1 : x0, r = i & 2 ? rOut : rIn;
        const float lead = side ? (x - x0) / (x1 - x0) : (x1 - x) / (x1 - x0);
        const float a = base + slant * lead + (i & 4 ? 0.5f : -0.5f) * across;
        c[i] = {x, r * std::sin(a), r * std::cos(a)};
        ao[i] = i & 2 ? 1.0f : 0.45f;
      }
      b.block(c, ao, 0.0f);
    }
}

}  // namespace

MeshData tyre(float width, int tread, float rim) {
  MeshData m;
  MeshBuilder b(m);
  const float hw = 0.5f * width, rimR = 0.5f * rim;
  const float depth = tread > 0 ? std::min(0.04f, 0.25f * (0.5f - rimR)) : 0.0f;
  const float r0 = 0.5f - depth;
  std::vector<ProfilePoint> p = leftHalf(hw, rimR, r0, tread > 0 ? 0.5f : 0.9f);
  for (std::size_t i = p.size(); i-- > 0;) p.push_back({-p[i].along, p[i].radius, p[i].ao, p[i].accent});
  b.revolve(p, std::clamp(tread * 4, 48, 192), Axis::X);
  if (tread > 0) lugs(b, hw, r0, tread);
  return m;
}

void sprocketInto(MeshBuilder& b, int teeth, float width, float accent) {
  const float tip = 0.5f, depth = std::min(0.12f, 1.2f / static_cast<float>(teeth)), root = tip - depth;
  // Each tooth: a root arc, a flank up, a flat tip, a flank down.
  static constexpr float kAngles[7] = {0.0f, 0.15f, 0.3f, 0.42f, 0.58f, 0.7f, 0.85f};
  std::vector<Vec2> outline;
  for (int k = 0; k < teeth; ++k)
    for (int i = 0; i < 7; ++i) {
      const float a = 2.0f * kPi * (static_cast<float>(k) + kAngles[i]) / static_cast<float>(teeth);
      const float r = i == 3 || i == 4 ? tip : root;
      outline.emplace_back(r * std::cos(a), r * std::sin(a));
    }
  const float hw = 0.5f * width;
  b.prismX(outline, {0, 0}, -hw, hw, 0.9f, 0.8f, accent);
  const ProfilePoint hub[] = {{-1.6f * hw, 0, 0.9f, accent},      {-1.6f * hw, 0.2f, 0.9f, accent},
                              {-hw, 0.2f, 0.6f, accent},          {hw, 0.2f, 0.6f, accent},
                              {1.6f * hw, 0.2f, 0.9f, accent},    {1.6f * hw, 0, 0.9f, accent}};
  b.revolve(hub, 24, Axis::X);
}

MeshData sprocket(int teeth, float width) {
  MeshData m;
  MeshBuilder b(m);
  sprocketInto(b, teeth, width, 0.0f);
  return m;
}

}  // namespace render::shapes
