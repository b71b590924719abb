/*
 * Describes icons as filled polygons and stroked lines around (0, 0), within half a unit each way
 * and with y down, and paints them at a given size. build picks the shapes for a kind, iconPaths
 * builds the whole set on first use and keeps it, and drawIcon scales the paths and paints them in
 * list order. Fills go to ImGui's convex fill, so each filled path has to be convex; the larger
 * shapes are pieced together from overlapping parts.
 */
#include "render/ui_icons.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace render {
namespace {

using host::Vec2;
using Paths = std::vector<IconPath>;

constexpr float kPi = 3.14159265f;
constexpr float kLine = 0.13f;  // the width of most strokes

IconPath fill(std::vector<Vec2> points) { return {std::move(points), true, false, 0.0f}; }
IconPath stroke(std::vector<Vec2> points, float width = kLine, bool closed = false) {
  return {std::move(points), false, closed, width};
}

IconPath box(float x0, float y0, float x1, float y1) { return fill({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

// Points along a circle from angle a0 to a1 (radians; y down, so growing
// angles turn clockwise on screen and -pi/2 is the top).
std::vector<Vec2> arc(Vec2 c, float r, float a0, float a1, int segments) {
  std::vector<Vec2> out;
  // Both ends are included, so 12 segments give 13 points. segments must be above zero because it
  // divides.
  for (int i = 0; i <= segments; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back(c + r * Vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

IconPath ellipse(Vec2 c, float rx, float ry) {
  std::vector<Vec2> out;
  // Stops one step short of the full circle, since a filled path closes itself and would otherwise
  // repeat its first point.
  for (int i = 0; i < 24; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / 24.0f;
    out.push_back(c + Vec2(rx * std::cos(a), ry * std::sin(a)));
  }
  return fill(std::move(out));
}

IconPath roundedBox(float x0, float y0, float x1, float y1, float r) {
  std::vector<Vec2> out;
  // The corners go clockwise from the upper right, matching a0, which starts at the top and grows
  // by a quarter turn. The straight sides come from joining one arc's end to the next one's start,
  // so r must not exceed half the shorter side.
  const Vec2 corners[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
  for (int k = 0; k < 4; ++k) {
    const float a0 = -kPi / 2 + static_cast<float>(k) * kPi / 2;
    for (Vec2 p : arc(corners[k], r, a0, a0 + kPi / 2, 4)) out.push_back(p);
  }
  return fill(std::move(out));
}

Paths rotated(Paths paths, float degrees) {
  const float a = degrees * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
  // With y down a positive angle turns clockwise: at 90 degrees the left arrow's tip (-0.42, 0)
  // moves to (0, -0.42), the top.
  for (IconPath& p : paths)
    for (Vec2& v : p.points) v = Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
  return paths;
}

Paths arrowLeft() {
  // The shaft runs to -0.12, past the head's base at -0.04, so the two join without a gap.
  return {stroke({{0.38f, 0.0f}, {-0.12f, 0.0f}}, 0.15f), fill({{-0.42f, 0.0f}, {-0.04f, -0.34f}, {-0.04f, 0.34f}})};
}

Paths help() {
  // The hook goes from the left over the top to 60 degrees below the right, then the two added
  // points lead it to the middle and down.
  std::vector<Vec2> hook = arc({0.0f, -0.15f}, 0.19f, kPi, 2.0f * kPi + kPi / 3.0f, 12);
  hook.push_back({0.0f, 0.08f});
  hook.push_back({0.0f, 0.17f});
  return {stroke(std::move(hook), 0.14f), ellipse({0.0f, 0.36f}, 0.08f, 0.08f)};
}

Paths replay() {
  // A clockwise arrow ending at the top, mirrored: the picture turns back.
  Paths p{stroke(arc({0.0f, 0.02f}, 0.31f, -kPi / 2 + 0.75f, 1.5f * kPi - 0.05f, 20)),
          fill({{0.17f, -0.29f}, {-0.03f, -0.47f}, {-0.03f, -0.11f}})};
  // Flipping x moves the tip from 0.17 to -0.17, so the arrow runs anticlockwise.
  for (IconPath& path : p)
    for (Vec2& v : path.points) v.x = -v.x;
  return p;
}

Paths home() {
  // The lintel over the door overlaps both walls, so no seam shows.
  return {fill({{-0.46f, 0.0f}, {0.0f, -0.42f}, {0.46f, 0.0f}}), box(-0.3f, -0.04f, -0.08f, 0.4f),
          box(0.08f, -0.04f, 0.3f, 0.4f), box(-0.11f, -0.04f, 0.11f, 0.14f)};
}

Paths lock() {
  // The legs end at y = 0.04, below the body's top edge at -0.02, which hides their ends.
  std::vector<Vec2> shackle{{-0.17f, 0.04f}};
  for (Vec2 v : arc({0.0f, -0.16f}, 0.17f, kPi, 2.0f * kPi, 12)) shackle.push_back(v);
  shackle.push_back({0.17f, 0.04f});
  return {stroke(std::move(shackle), 0.11f), roundedBox(-0.32f, -0.02f, 0.32f, 0.44f, 0.07f)};
}

Paths star() {
  // The centre sits a little low because a star reaches further up than down: its top is at -0.45
  // and its feet at about 0.44.
  const Vec2 c(0.0f, 0.04f);
  std::array<Vec2, 5> outer, inner;
  for (int k = 0; k < 5; ++k) {
    const float a = -kPi / 2 + static_cast<float>(k) * 2.0f * kPi / 5.0f;
    outer[k] = c + 0.49f * Vec2(std::cos(a), std::sin(a));
    inner[k] = c + 0.2f * Vec2(std::cos(a + kPi / 5.0f), std::sin(a + kPi / 5.0f));
  }
  // Each point reaches past the pentagon's edge into it, so the pieces
  // overlap and no seam of background shows between them.
  Paths p{fill({inner.begin(), inner.end()})};
  // (k + 4) % 5 is the inner corner before k without going negative at k = 0. The third point lies
  // 0.098 from the centre, inside the pentagon's edge at about 0.16.
  for (int k = 0; k < 5; ++k) p.push_back(fill({outer[k], inner[k], c + (outer[k] - c) * 0.2f, inner[(k + 4) % 5]}));
  return p;
}

Paths gear() {
  // The arc stops at 23/24 of a turn and the closed flag draws the last side. The stroke covers
  // radii from 0.165 to 0.335.
  Paths p{stroke(arc({0.0f, 0.0f}, 0.25f, 0.0f, 2.0f * kPi * 23.0f / 24.0f, 23), 0.17f, true)};
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * kPi / 4.0f;
    const Vec2 d(std::cos(a), std::sin(a)), side(-d.y, d.x);
    // A tooth starts at 0.28, inside the ring's outer edge, and narrows from 0.2 wide to 0.14 at
    // its tip.
    p.push_back(fill({d * 0.28f - side * 0.1f, d * 0.47f - side * 0.07f, d * 0.47f + side * 0.07f,
                      d * 0.28f + side * 0.1f}));
  }
  return p;
}

Paths sound() {
  return {box(-0.42f, -0.12f, -0.2f, 0.12f), fill({{-0.2f, -0.12f}, {0.04f, -0.36f}, {0.04f, 0.36f}, {-0.2f, 0.12f}}),
          stroke(arc({0.04f, 0.0f}, 0.18f, -0.8f, 0.8f, 8), 0.08f),
          stroke(arc({0.04f, 0.0f}, 0.34f, -0.8f, 0.8f, 10), 0.08f)};
}

Paths music() {
  // The stems' right edges line up with those of the note heads and their lower ends reach into
  // the heads; the slanted beam joins the tops.
  return {ellipse({-0.22f, 0.3f}, 0.14f, 0.1f), ellipse({0.22f, 0.22f}, 0.14f, 0.1f),
          box(-0.14f, -0.28f, -0.08f, 0.29f), box(0.3f, -0.42f, 0.36f, 0.21f),
          fill({{-0.14f, -0.28f}, {0.36f, -0.42f}, {0.36f, -0.29f}, {-0.14f, -0.15f}})};
}

Paths build(host::IconKind kind) {
  using K = host::IconKind;
  switch (kind) {
    case K::Pause: return {roundedBox(-0.3f, -0.36f, -0.08f, 0.36f, 0.05f), roundedBox(0.08f, -0.36f, 0.3f, 0.36f, 0.05f)};
    case K::Play: return {fill({{-0.24f, -0.38f}, {0.4f, 0.0f}, {-0.24f, 0.38f}})};
    case K::Help: return help();
    case K::Replay: return replay();
    case K::Next: return {fill({{-0.34f, -0.34f}, {0.14f, 0.0f}, {-0.34f, 0.34f}}), box(0.2f, -0.34f, 0.34f, 0.34f)};
    case K::Home: return home();
    case K::Menu:
      return {roundedBox(-0.38f, -0.32f, 0.38f, -0.18f, 0.05f), roundedBox(-0.38f, -0.07f, 0.38f, 0.07f, 0.05f),
              roundedBox(-0.38f, 0.18f, 0.38f, 0.32f, 0.05f)};
    case K::Close: return {stroke({{-0.3f, -0.3f}, {0.3f, 0.3f}}, 0.15f), stroke({{0.3f, -0.3f}, {-0.3f, 0.3f}}, 0.15f)};
    case K::Lock: return lock();
    case K::Check: return {stroke({{-0.34f, 0.02f}, {-0.1f, 0.26f}, {0.36f, -0.26f}}, 0.15f)};
    case K::Star: return star();
    case K::ArrowLeft: return arrowLeft();
    // The other arrows are turns of the left one, so a change to arrowLeft shows in all four.
    case K::ArrowRight: return rotated(arrowLeft(), 180.0f);
    case K::ArrowUp: return rotated(arrowLeft(), 90.0f);
    case K::ArrowDown: return rotated(arrowLeft(), -90.0f);
    case K::Gear: return gear();
    case K::Exit:
      // The ring leaves 0.6 radians open on either side of the top, where the upright bar passes
      // through.
      return {stroke(arc({0.0f, 0.03f}, 0.32f, -kPi / 2 + 0.6f, 1.5f * kPi - 0.6f, 20), 0.12f),
              stroke({{0.0f, -0.44f}, {0.0f, -0.04f}}, 0.12f)};
    case K::Sound: return sound();
    case K::Music: return music();
  }
  return {};
}

}  // namespace

const std::vector<IconPath>& iconPaths(host::IconKind kind) {
  static const auto all = [] {
    std::vector<Paths> v;
    // Kinds are built by index, so the enumerators must run from 0 without gaps and match
    // iconNames in number; a kind beyond that would read past the end of the table below.
    for (std::size_t i = 0; i < host::iconNames().size(); ++i) v.push_back(build(static_cast<host::IconKind>(i)));
    return v;
  }();
  return all[static_cast<std::size_t>(kind)];
}

void drawIcon(ImDrawList& list, host::IconKind kind, Vec2 centre, float size, std::uint32_t colour) {
  std::vector<ImVec2> pts;
  for (const IconPath& p : iconPaths(kind)) {
    pts.clear();
    // With centre.x 100 and size 40, an x of -0.42 lands at 83.2.
    for (Vec2 v : p.points) pts.emplace_back(centre.x + v.x * size, centre.y + v.y * size);
    if (p.fill) {
      for (const ImVec2& v : pts) list.PathLineTo(v);
      list.PathFillConvex(colour);
    } else {
      // Stroke widths scale with the icon but stay at least 1: 0.13 gives 5.2 at size 40, while at
      // size 6 it would be 0.78 and is raised.
      list.AddPolyline(pts.data(), static_cast<int>(pts.size()), colour, p.closed ? ImDrawFlags_Closed : 0,
                       std::max(1.0f, p.width * size));
    }
  }
}

}  // namespace render
