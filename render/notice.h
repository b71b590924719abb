#pragma once
// A line the window shows for a few seconds near the bottom of the screen,
// over everything: what became of something the player asked of the window
// itself (F10: where the screenshot went, or why there is none).
#include <imgui.h>

#include <string>

namespace render {

class Notice {
 public:
  void show(std::string text, double now, double seconds = 4.0);
  const std::string& text(double now) const;
  void draw(ImDrawList& list, ImFont* font, ImVec2 screen, float unit, double now) const;

 private:
  std::string text_;
  double until_ = 0.0;
};

}  // namespace render
