#pragma once
// The frame-time overlay (F3): the last frame's total and its phases, as
// numbers and bars, from the engine's frame profile. The draw phase shown is
// the previous frame's, since the current one is still being drawn.
#include <imgui.h>

#include "host/engine/profile.h"

namespace render {

class FrameOverlay {
 public:
  bool visible = false;
  // A running mean over about a second of frames, so the numbers can be read.
  void record(const host::FrameProfile& profile, double realFrameSeconds);
  void draw(ImDrawList& list, ImFont* font, float unit) const;

 private:
  double phaseMs_[static_cast<int>(host::Phase::Count)] = {};
  double frameMs_ = 0.0;
};

}  // namespace render
