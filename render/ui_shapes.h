#pragma once
// The skin of a UI image in a draw list: a rectangle, a rounded rectangle or
// the ellipse inside the rectangle, filled with one colour, under it a soft
// drop shadow, over it a shine (a lighter top) and an outline drawn inside
// the edge, so a skinned image never paints outside its rectangle except
// for its shadow. Only what OpenGL ES 3 draws as well: triangles with
// per-vertex colour, no shader effects.
#include <imgui.h>

#include "host/ui/image.h"

namespace render {

struct BoxStyle {
  host::ImageShape shape = host::ImageShape::Rect;
  float radius = 0.0f;        // points, for rounded boxes; at most half the shorter side
  ImU32 fill = 0;
  ImU32 outline = 0;
  float outlineWidth = 0.0f;  // points
  float shadow = 0.0f;        // points the shadow reaches beyond the box
  bool shine = false;
};

// Everything in order: shadow, fill, shine, outline.
void paintBox(ImDrawList& list, ImVec2 lo, ImVec2 hi, const BoxStyle& style);
// The box with a picture (an ImGui texture, rows bottom-up as OpenGL keeps
// them) filling its shape between the fill and the outline; `tint` colours it.
void paintPictureBox(ImDrawList& list, ImVec2 lo, ImVec2 hi, const BoxStyle& style, ImTextureID picture, ImU32 tint);

}  // namespace render
