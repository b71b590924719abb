#pragma once
// Draws the canvases of the UI model with ImGui's background draw list, in
// the order the pointer hit-tests them (canvases by sorting order, then
// parents before children, earlier siblings first), so what a finger hits
// is what is seen on top. Images (colour, alpha, fill, round sprites),
// texts (rich-text colour, bold, size), with RectMask2D clipping; buttons
// show hover, press and disabled states.
#include <imgui.h>

namespace host {
class Canvas;
class Image;
class SceneObject;
class Text;
class Ui;
}  // namespace host

namespace render {

struct UiFonts {
  ImFont* regular = nullptr;
  ImFont* bold = nullptr;
};

class UiDrawer {
 public:
  void setFonts(UiFonts fonts) { fonts_ = fonts; }
  // `pointsPerPixel` maps drawable pixels to ImGui's window points.
  void draw(ImDrawList& list, host::Ui& ui, float pointsPerPixel);

 private:
  struct Frame;
  void drawTree(host::SceneObject& o, Frame& f, ImVec4 clip, float canvasScale);
  void drawImage(const host::Image& image, const Frame& f);
  void drawText(const host::Text& text, const Frame& f, float canvasScale);

  UiFonts fonts_;
};

}  // namespace render
