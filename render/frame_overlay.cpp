/*
 * Smooths the engine's per-phase timings into running means and paints them as a text and bar
 * panel. record() feeds new timings in and draw() only reads the means, so the panel can be hidden
 * while they keep up to date.
 */
#include "render/frame_overlay.h"

#include <algorithm>
#include <cstdio>

namespace render {

// Each call moves a mean 5% of the way to the new sample: a jump from 10 to 20 ms shows first as
// 10.5. The means start at zero and climb over the first frames. Nanoseconds and seconds both
// become milliseconds.
void FrameOverlay::record(const host::FrameProfile& profile, double realFrameSeconds) {
  constexpr double keep = 0.95;
  for (int i = 0; i < static_cast<int>(host::Phase::Count); ++i)
    phaseMs_[i] = keep * phaseMs_[i] + (1.0 - keep) * static_cast<double>(profile.nanoseconds[static_cast<std::size_t>(i)]) * 1e-6;
  frameMs_ = keep * frameMs_ + (1.0 - keep) * realFrameSeconds * 1e3;
}

void FrameOverlay::draw(ImDrawList& list, ImFont* font, float unit) const {
  if (!visible) return;
  const int count = static_cast<int>(host::Phase::Count);
  const float line = 17.0f * unit, width = 300.0f * unit;
  const ImVec2 lo(10 * unit, 10 * unit);
  const ImVec2 hi(lo.x + width, lo.y + line * static_cast<float>(count + 2) + 10 * unit);
  list.AddRectFilled(lo, hi, IM_COL32(0, 0, 0, 180), 6 * unit);
  char text[96];
  double busy = 0.0;
  for (double v : phaseMs_) busy += v;
  std::snprintf(text, sizeof text, "frame %.2f ms (%.0f fps), work %.2f ms", frameMs_,
                frameMs_ > 0 ? 1000.0 / frameMs_ : 0.0, busy);
  list.AddText(font, 15 * unit, ImVec2(lo.x + 8 * unit, lo.y + 5 * unit), IM_COL32(255, 255, 255, 255), text);
  // Bars show a phase's share of the summed work: 4 ms of 8 ms gives 50 units. The floor of 1 ms
  // prevents a division by zero and keeps tiny totals from filling the bars.
  const double scale = std::max(busy, 1.0);
  for (int i = 0; i < count; ++i) {
    // Row 0 is the header, so phase i sits on row i + 1.
    const float y = lo.y + 5 * unit + line * static_cast<float>(i + 1);
    std::snprintf(text, sizeof text, "%-14s %6.3f ms", host::phaseName(static_cast<host::Phase>(i)), phaseMs_[i]);
    const float bar = static_cast<float>(phaseMs_[i] / scale) * 100.0f * unit;
    list.AddRectFilled(ImVec2(lo.x + 190 * unit, y + 3 * unit), ImVec2(lo.x + 190 * unit + bar, y + line - 3 * unit),
                       i == static_cast<int>(host::Phase::Draw) ? IM_COL32(90, 170, 255, 255) : IM_COL32(255, 190, 60, 255));
    list.AddText(font, 14 * unit, ImVec2(lo.x + 8 * unit, y), IM_COL32(220, 220, 220, 255), text);
  }
}

}  // namespace render
