/*
 * Turns a BoxStyle into ImGui draw-list calls, laid down from back to front. Both entry points
 * first pass the style through fitted(), then hand the same corners to the layer helpers, which
 * work out their own insets. Shadow, fill and shine end in fillShape(), where the shape and empty
 * sizes are dealt with once; outlines are stroked separately. No state is kept between calls.
 */
#include "render/ui_shapes.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kShadowLayers = 4;

float alphaOf(ImU32 c) { return static_cast<float>((c >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f; }

// Leaves its points on the list's current path, so the caller must fill or stroke straight after,
// which also clears the path. The angle grows with y pointing down, so the points run clockwise on
// screen.
void ellipsePath(ImDrawList& list, ImVec2 lo, ImVec2 hi) {
  const ImVec2 c((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
  const float rx = (hi.x - lo.x) * 0.5f, ry = (hi.y - lo.y) * 0.5f;
  // One segment for two points of the longer radius: 100 gives 50, while under 48 stays at 24 and
  // over 144 stops at 72.
  const int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.5f), 24, 72);
  for (int i = 0; i < n; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    list.PathLineTo(ImVec2(c.x + std::cos(a) * rx, c.y + std::sin(a) * ry));
  }
}

void fillShape(ImDrawList& list, ImVec2 lo, ImVec2 hi, host::ImageShape shape, float radius, ImU32 col,
               ImDrawFlags flags = 0) {
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  if (shape == host::ImageShape::Circle) {
    ellipsePath(list, lo, hi);
    list.PathFillConvex(col);
    return;
  }
  list.AddRectFilled(lo, hi, col, shape == host::ImageShape::Rounded ? radius : 0.0f, flags);
}

void paintShadow(ImDrawList& list, ImVec2 lo, ImVec2 hi, const BoxStyle& s) {
  // Stacked, growing copies of the shape, each faint: the edge fades out.
  const float drop = s.shadow * 0.45f;
  // The layers share half the fill's alpha: an opaque fill gives 0.125 a layer, drawn as alpha 32.
  const float each = 0.5f * alphaOf(s.fill) / kShadowLayers;
  for (int i = kShadowLayers; i >= 1; --i) {
    // For a shadow of 8 the copies grow by 8, 6, 4 and 2 and all sit 3.6 lower, so more shows
    // below than above.
    const float grow = s.shadow * static_cast<float>(i) / kShadowLayers;
    fillShape(list, ImVec2(lo.x - grow, lo.y - grow + drop), ImVec2(hi.x + grow, hi.y + grow + drop), s.shape,
              s.radius + grow, IM_COL32(0, 0, 0, static_cast<int>(each * 255.0f + 0.5f)));
  }
}

void paintShine(ImDrawList& list, ImVec2 lo, ImVec2 hi, const BoxStyle& s) {
  const ImU32 light = IM_COL32(255, 255, 255, static_cast<int>(30.0f * alphaOf(s.fill)));
  const float w = hi.x - lo.x, h = hi.y - lo.y;
  if (s.shape == host::ImageShape::Circle) {
    const ImVec2 c((lo.x + hi.x) * 0.5f, lo.y + h * 0.33f);
    fillShape(list, ImVec2(c.x - w * 0.34f, c.y - h * 0.22f), ImVec2(c.x + w * 0.34f, c.y + h * 0.22f), s.shape,
              0.0f, light);
    return;
  }
  // Starts inside the outline, with the radius cut by the same amount. If the outline takes up
  // half the height, fillShape() gets an empty box and draws nothing.
  const float inset = s.outlineWidth;
  fillShape(list, ImVec2(lo.x + inset, lo.y + inset), ImVec2(hi.x - inset, lo.y + h * 0.5f), s.shape,
            std::max(0.0f, s.radius - inset), light, ImDrawFlags_RoundCornersTop);
}

void paintOutline(ImDrawList& list, ImVec2 lo, ImVec2 hi, const BoxStyle& s) {
  // A stroke is centred on its path, so a 4 point outline runs 2 points in and covers 0 to 4.
  const float half = s.outlineWidth * 0.5f;
  const ImVec2 a(lo.x + half, lo.y + half), b(hi.x - half, hi.y - half);
  if (b.x <= a.x || b.y <= a.y) return;
  if (s.shape == host::ImageShape::Circle) {
    ellipsePath(list, a, b);
    list.PathStroke(s.outline, ImDrawFlags_Closed, s.outlineWidth);
    return;
  }
  list.AddRect(a, b, s.outline, s.shape == host::ImageShape::Rounded ? std::max(0.0f, s.radius - half) : 0.0f, 0,
               s.outlineWidth);
}

BoxStyle fitted(const BoxStyle& style, ImVec2 lo, ImVec2 hi) {
  BoxStyle s = style;
  // A 100 by 40 box asked for radius 30 gets 20.
  s.radius = std::clamp(s.radius, 0.0f, std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f);
  return s;
}

}  // namespace

void paintPictureBox(ImDrawList& list, ImVec2 lo, ImVec2 hi, const BoxStyle& style, ImTextureID picture, ImU32 tint) {
  const BoxStyle s = fitted(style, lo, hi);
  if (s.shadow > 0.0f) paintShadow(list, lo, hi, s);
  const ImVec2 uv0(0.0f, 1.0f), uv1(1.0f, 0.0f);  // the texture's first row is the picture's bottom
  // A circle's picture is cut round as a fully rounded square (exact for square boxes).
  const float rounding = s.shape == host::ImageShape::Rounded ? s.radius
                         : s.shape == host::ImageShape::Circle ? std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f
                                                               : 0.0f;
  list.AddImageRounded(picture, lo, hi, uv0, uv1, tint, rounding);
  if (s.outlineWidth > 0.0f && alphaOf(s.outline) > 0.0f) paintOutline(list, lo, hi, s);
}

void paintBox(ImDrawList& list, ImVec2 lo, ImVec2 hi, const BoxStyle& style) {
  const BoxStyle s = fitted(style, lo, hi);
  if (s.shadow > 0.0f) paintShadow(list, lo, hi, s);
  fillShape(list, lo, hi, s.shape, s.radius, s.fill);
  if (s.shine) paintShine(list, lo, hi, s);
  if (s.outlineWidth > 0.0f && alphaOf(s.outline) > 0.0f) paintOutline(list, lo, hi, s);
}

}  // namespace render
