// The closed track of a tracked machine, lying in the YZ plane with its
// width along X: link plates with grousers round a stadium of `length` end
// to end and `radius` at the ends, and the running gear inside it (drive
// sprocket at -Z, idler at +Z, road rollers along the bottom, the frame),
// all accent-painted. Each link spans an eighth of the texture's v, so the
// "chain" texture shows one plate a link and its offset scrolls them along.
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "render/mesh_shapes.h"

namespace render::shapes {
namespace {

// A place on the loop's outer surface: the point, its outward normal and the
// direction of travel, by distance from the front of the bottom run.
struct LoopFrame {
  Vec3 point, out, along;
};

LoopFrame frameAt(float s, float half, float radius) {
  const float straight = 2.0f * half, arc = kPi * radius;
  if (s < straight) return {{0, -radius, -half + s}, {0, -1, 0}, {0, 0, 1}};  // bottom run, going +Z
  s -= straight;
  if (s < arc) {  // front end, going up
    const float a = s / radius;
    return {{0, -radius * std::cos(a), half + radius * std::sin(a)}, {0, -std::cos(a), std::sin(a)},
            {0, std::sin(a), std::cos(a)}};
  }
  s -= arc;
  if (s < straight) return {{0, radius, half - s}, {0, 1, 0}, {0, 0, -1}};  // top run, going -Z
  const float a = (s - straight) / radius;  // rear end, going down
  return {{0, radius * std::cos(a), -half - radius * std::sin(a)}, {0, std::cos(a), -std::sin(a)},
          {0, -std::sin(a), -std::cos(a)}};
}

// A block on the loop frame: `lo` to `hi` out from the surface, half lengths
// along the travel and across.
void onLoop(MeshBuilder& b, const LoopFrame& f, float lo, float hi, float halfAlong, float halfAcross,
            float aoLo, float aoHi, float v0, float v1) {
  Vec3 c[8];
  float ao[8];
  Vec2 uv[8];
  for (int i = 0; i < 8; ++i) {
    const float x = i & 1 ? halfAcross : -halfAcross, h = i & 2 ? hi : lo, t = i & 4 ? halfAlong : -halfAlong;
    c[i] = f.point + Vec3(x, 0, 0) + f.out * h + f.along * t;
    ao[i] = i & 2 ? aoHi : aoLo;
    uv[i] = {i & 1 ? 1.0f : 0.0f, i & 4 ? v1 : v0};
  }
  b.block(c, ao, 0.0f, &uv);
}

// Link plates round a loop of `radius` to their outer faces; grousers stand on them.
void links(MeshBuilder& b, float half, float radius, float grouser, int count, float width) {
  const float perimeter = 4.0f * half + 2.0f * kPi * radius, pitch = perimeter / static_cast<float>(count);
  const float plate = std::min(0.06f, 0.3f * radius);
  for (int i = 0; i < count; ++i) {
    const LoopFrame f = frameAt((static_cast<float>(i) + 0.5f) * pitch, half, radius);
    const float v = static_cast<float>(i) / 8.0f;
    onLoop(b, f, -plate, 0.0f, 0.44f * pitch, 0.5f * width, 0.55f, 1.0f, v + 0.01f, v + 0.115f);
    onLoop(b, f, -0.005f, grouser, 0.1f * pitch, 0.48f * width, 0.8f, 1.0f, v + 0.05f, v + 0.075f);
    onLoop(b, f, -plate - 0.35f * plate, -plate + 0.005f, 0.25f * pitch, 0.08f * width, 0.45f, 0.55f, v, v + 0.1f);
  }
}

// A road roller or idler: two flanges with the guide's groove between.
void wheel(MeshBuilder& b, Vec3 centre, float r, float width) {
  const std::size_t first = b.size();
  const float hw = 0.5f * width, groove = 0.8f * r;
  const ProfilePoint p[] = {{-hw, 0, 0.8f, 1},    {-hw, r, 0.8f, 1},          {-0.3f * hw, r, 0.7f, 1},
                            {-0.3f * hw, groove, 0.5f, 1}, {0.3f * hw, groove, 0.5f, 1}, {0.3f * hw, r, 0.7f, 1},
                            {hw, r, 0.8f, 1},     {hw, 0, 0.8f, 1}};
  b.revolve(p, 20, Axis::X);
  b.transformFrom(first, glm::translate(Mat4(1.0f), centre));
}

void runningGear(MeshBuilder& b, float half, float radius, float width, int rollers) {
  const float plate = std::min(0.06f, 0.3f * radius), inner = radius - plate - 0.35f * plate;
  // The drive sprocket is made 1 m across, then scaled to reach the links.
  const float across = 2.0f * inner;
  const std::size_t first = b.size();
  sprocketInto(b, 9, 0.35f * width / across, 1.0f);
  b.transformFrom(first, glm::scale(glm::translate(Mat4(1.0f), {0, 0, -half}), Vec3(across)));
  wheel(b, {0, 0, half}, inner - 0.01f, 0.35f * width);
  if (rollers > 0) {
    const float r = 0.45f * inner;
    for (int k = 0; k < rollers; ++k) {
      const float z = -half + 2.0f * half * (static_cast<float>(k) + 1.0f) / static_cast<float>(rollers + 1);
      wheel(b, {0, -inner + r, z}, r, 0.35f * width);
    }
  }
  if (half > 0.05f) b.box({0, 0.1f * inner, 0}, {0.15f * width, 0.35f * inner, 0.85f * half}, 0.65f, 1.0f);
}

}  // namespace

MeshData trackLoop(float length, float radius, int linkCount, float width, int rollers) {
  MeshData m;
  MeshBuilder b(m);
  // The grousers' tips reach `radius`, so the loop fits length x 2 radius x width.
  const float half = std::max(0.0f, 0.5f * length - radius), grouser = std::min(0.04f, 0.15f * radius);
  links(b, half, radius - grouser, grouser, linkCount, width);
  runningGear(b, half, radius - grouser, width, rollers);
  return m;
}

}  // namespace render::shapes
