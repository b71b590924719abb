/*
 * Holds one line of text with its expiry time and draws it centred on a dark box until then.
 * Callers pass the time in, so show and draw must use the same clock.
 */
#include "render/notice.h"

#include <algorithm>

namespace render {

void Notice::show(std::string text, double now, double seconds) {
  text_ = std::move(text);
  until_ = now + seconds;
}

const std::string& Notice::text(double now) const {
  // Static, so that the returned reference outlives the call.
  static const std::string none;
  return now < until_ ? text_ : none;
}

void Notice::draw(ImDrawList& list, ImFont* font, ImVec2 screen, float unit, double now) const {
  const std::string& line = text(now);
  if (line.empty() || !font) return;
  const float size = 20.0f * unit;
  const ImVec2 extent = font->CalcTextSizeA(size, screen.x * 0.9f, 0.0f, line.c_str());
  // With a unit of 1 on a 1080-high screen, the text ends at 1010 and its box at 1020.
  const ImVec2 at{(screen.x - extent.x) * 0.5f, screen.y - extent.y - 70.0f * unit};
  const float pad = 10.0f * unit;
  list.AddRectFilled({at.x - pad, at.y - pad}, {at.x + extent.x + pad, at.y + extent.y + pad},
                     IM_COL32(20, 24, 32, 220), 8.0f * unit);
  list.AddText(font, size, at, IM_COL32(245, 245, 240, 255), line.c_str());
}

}  // namespace render
