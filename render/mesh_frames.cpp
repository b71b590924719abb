// Open frames and shells in the unit cube: a lattice section of a crane's
// mast or jib (along Y, stacked by scaling or by repeating it), and a digging
// bucket (open to +Z and up, teeth on its lip, accent-painted).
#include <algorithm>
#include <cmath>

#include "render/mesh_shapes.h"

namespace render::shapes {

MeshData lattice(int sections, float chord, float brace) {
  MeshData m;
  MeshBuilder b(m);
  const float e = 0.5f - 0.5f * chord;
  const Vec2 corner[4] = {{-e, -e}, {e, -e}, {e, e}, {-e, e}};  // (x, z), round the section
  for (const Vec2& c : corner) b.bar({c.x, -0.5f, c.y}, {c.x, 0.5f, c.y}, chord, {1, 0, 0}, sections, 0.75f, 0.0f);
  auto node = [&](int f, int k) {
    const float y = std::clamp(-0.5f + static_cast<float>(k) / sections, -0.5f + 0.5f * brace, 0.5f - 0.5f * brace);
    const Vec2 c = corner[f % 4];
    return Vec3(c.x, y, c.y);
  };
  for (int f = 0; f < 4; ++f) {
    const Vec2 mid = 0.5f * (corner[f] + corner[(f + 1) % 4]);
    const Vec3 out = glm::normalize(Vec3(mid.x, 0.0f, mid.y));
    for (int k = 0; k <= sections; ++k) b.bar(node(f, k), node(f + 1, k), brace, out, 1, 0.65f, 0.0f);
    // Diagonals zigzag up each face, one a bay.
    for (int k = 0; k < sections; ++k) {
      const bool up = k % 2 == 0;
      b.bar(node(up ? f : f + 1, k), node(up ? f + 1 : f, k + 1), brace, out, 1, 0.65f, 0.0f);
    }
  }
  return m;
}

namespace {

// The bucket's section in (z, y): down its back, round the bottom, forward to the lip.
std::vector<Vec2> bucketOutline() {
  std::vector<Vec2> p{{-0.40f, 0.50f}};
  const int steps = 10;
  for (int k = 0; k <= steps; ++k) {
    const float a = kPi * (1.0f + 0.5f * static_cast<float>(k) / steps);
    p.emplace_back(-0.05f + 0.43f * std::cos(a), 0.10f + 0.60f * std::sin(a));
  }
  p.emplace_back(0.30f, -0.46f);
  return p;
}

// Which way is out (the back and bottom) at each point of the outline.
std::vector<Vec2> outward(const std::vector<Vec2>& p) {
  std::vector<Vec2> n(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 t = glm::normalize(p[std::min(i + 1, p.size() - 1)] - p[i > 0 ? i - 1 : 0]);
    n[i] = {t.y, -t.x};
  }
  return n;
}

// One surface of the shell between x0 and x1, smooth across the section.
void sheet(MeshBuilder& b, const std::vector<Vec2>& p, const std::vector<Vec2>& n, const std::vector<float>& ao,
           float x0, float x1) {
  const auto first = static_cast<std::uint32_t>(b.size());
  for (std::size_t i = 0; i < p.size(); ++i)
    for (float x : {x0, x1})
      b.vertex({x, p[i].y, p[i].x}, {0, n[i].y, n[i].x}, {x + 0.5f, static_cast<float>(i) / (p.size() - 1)}, ao[i]);
  for (std::uint32_t i = 0; i + 1 < p.size(); ++i) {
    const std::uint32_t a = first + 2 * i;
    // Counter-clockwise seen from the side the normals face.
    const Vec2 d = p[i + 1] - p[i];
    const bool facing = (d.x * n[i].y - d.y * n[i].x) > 0.0f;
    if (facing) b.quad(a, a + 2, a + 3, a + 1);
    else b.quad(a, a + 1, a + 3, a + 2);
  }
}

void shell(MeshBuilder& b, const std::vector<Vec2>& outer, float wall) {
  const std::vector<Vec2> out = outward(outer);
  std::vector<Vec2> inner, in;
  for (std::size_t i = 0; i < outer.size(); ++i) {
    inner.push_back(outer[i] - wall * out[i]);
    in.push_back(-out[i]);
  }
  // The inside is darkest where it lies deepest behind the opening.
  const Vec2 lip = inner.back(), top = inner.front(), across = glm::normalize(top - lip);
  std::vector<float> depth, bright(outer.size(), 1.0f);
  for (const Vec2& q : inner) depth.push_back(std::abs(across.x * (q.y - lip.y) - across.y * (q.x - lip.x)));
  const float deepest = std::max(*std::max_element(depth.begin(), depth.end()), 1e-6f);
  std::vector<float> inAo;
  for (float d : depth) inAo.push_back(0.9f - 0.45f * d / deepest);
  const float x0 = -0.5f + 0.5f * wall, x1 = 0.5f - 0.5f * wall;
  sheet(b, outer, out, bright, x0, x1);
  sheet(b, inner, in, inAo, x0, x1);
  auto at = [](float x, Vec2 p) { return Vec3(x, p.y, p.x); };
  const std::size_t last = outer.size() - 1;
  for (const std::size_t i : {std::size_t{0}, last}) {  // the top edge of the back, and the lip
    const std::size_t j = i == 0 ? 1 : last - 1;
    const Vec3 inside = at(0.0f, 0.5f * (outer[j] + inner[j]));
    const Vec3 p[4] = {at(x0, outer[i]), at(x1, outer[i]), at(x1, inner[i]), at(x0, inner[i])};
    const float ao[4] = {1, 1, inAo[i], inAo[i]};
    b.flatQuad(p, inside, ao, 0.0f);
  }
  for (const float x : {x0, x1})  // the ends, inside the side plates
    for (std::size_t i = 0; i < last; ++i) {
      const Vec3 p[4] = {at(x, outer[i]), at(x, outer[i + 1]), at(x, inner[i + 1]), at(x, inner[i])};
      const float ao[4] = {0.8f, 0.8f, 0.8f, 0.8f};
      b.flatQuad(p, at(0.0f, outer[i]), ao, 0.0f);
    }
}

void teeth(MeshBuilder& b, int count, float wall, Vec2 lip) {
  const float span = 1.0f - 2.0f * wall, spacing = span / static_cast<float>(count);
  for (int k = 0; k < count; ++k) {
    const float x = -0.5f + wall + (static_cast<float>(k) + 0.5f) * spacing, w = 0.3f * spacing;
    Vec3 c[8];
    float ao[8];
    for (int i = 0; i < 8; ++i) {
      const bool tip = i & 4;
      const float half = tip ? 0.5f * w : w;
      const float y = tip ? (i & 2 ? lip.y + 0.035f : lip.y + 0.01f) : (i & 2 ? lip.y + wall + 0.04f : lip.y - 0.01f);
      c[i] = {x + (i & 1 ? half : -half), y, tip ? 0.5f : lip.x - 0.06f};
      ao[i] = tip ? 1.0f : 0.7f;
    }
    b.block(c, ao, 1.0f);
  }
}

}  // namespace

MeshData bucket(int teethCount, float wall) {
  MeshData m;
  MeshBuilder b(m);
  const std::vector<Vec2> outline = bucketOutline();
  shell(b, outline, wall);
  Vec2 centre(0.0f);
  for (const Vec2& p : outline) centre += p / static_cast<float>(outline.size());
  b.prismX(outline, centre, -0.5f, -0.5f + wall, 0.8f, 1.0f, 0.0f);
  b.prismX(outline, centre, 0.5f - wall, 0.5f, 0.8f, 1.0f, 0.0f);
  if (teethCount > 0) teeth(b, teethCount, wall, outline.back());
  return m;
}

}  // namespace render::shapes
