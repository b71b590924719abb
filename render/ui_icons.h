#pragma once
// The UI's icons as vector pictures: each icon is a short list of filled
// convex polygons and stroked lines in a unit square ([-0.5, 0.5] on both
// axes, y down, as on screen), so one picture serves every size and needs
// nothing from a font or a texture. drawIcon() scales an icon into a square
// of the draw list. Fills are convex and wound clockwise on screen, because
// the draw list fills convex paths only and grows its anti-aliased fringe
// outwards only for that winding; a concave picture (a star, a house with a
// door) is made of several convex pieces.
#include <cstdint>
#include <vector>

#include "host/core/math.h"
#include "host/ui/icon.h"

struct ImDrawList;

namespace render {

struct IconPath {
  std::vector<host::Vec2> points;
  bool fill = true;     // a filled convex polygon, clockwise; otherwise a stroked line
  bool closed = false;  // strokes only: back to the first point
  float width = 0.0f;   // strokes only: line width in units of the square
};

// The pictures are built once and kept.
const std::vector<IconPath>& iconPaths(host::IconKind kind);

// `centre` and `size` (the square's side) in draw-list points; `colour` is
// ImGui's packed RGBA.
void drawIcon(ImDrawList& list, host::IconKind kind, host::Vec2 centre, float size, std::uint32_t colour);

}  // namespace render
