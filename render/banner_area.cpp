/*
 * Places the banner along x and y separately and returns its corners.
 */
#include "render/banner_area.h"

#include <algorithm>

namespace render {

host::Rect2 bannerRect(host::Vec2 screen, host::BannerPosition position) {
  using P = host::BannerPosition;
  const float unit = std::max(screen.y / 720.0f, 0.5f);
  const host::Vec2 size(320.0f * unit, 50.0f * unit);
  const float margin = 8.0f * unit;
  // Right-aligned unless a line below overrides it: at 1280 x 720, TopRight gives x = 952, y =
  // 662.
  float x = screen.x - size.x - margin;
  if (position == P::TopLeft) x = margin;
  if (position == P::Top || position == P::Bottom) x = (screen.x - size.x) * 0.5f;
  const float y = position == P::Bottom ? margin : screen.y - size.y - margin;
  return {{x, y}, {x + size.x, y + size.y}};
}

}  // namespace render
