#pragma once
// Draws the canvases of the UI model with ImGui's background draw list, in
// the order the pointer hit-tests them (canvases by sorting order, then
// parents before children, earlier siblings first), so what a finger hits
// is what is seen on top. Images (colour, alpha, fill, their skin: shape,
// shadow, shine, outline), icons, texts (rich-text colour, bold, size), with
// RectMask2D clipping; buttons show hover, press and disabled states.
#include <imgui.h>

#include "host/core/math.h"

namespace host {
class Canvas;
class Icon;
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

  struct Frame;

 private:
  void drawTree(host::SceneObject& o, Frame& f, ImVec4 clip, float canvasScale);
  void drawImage(const host::Image& image, const Frame& f);
  void drawSkinned(const host::Image& image, const Frame& f, ImVec2 lo, ImVec2 hi, host::Color c, float shadowShare,
                   float fill);
  void drawIcon(const host::Icon& icon, const Frame& f);
  void drawText(const host::Text& text, const Frame& f, float canvasScale);

  UiFonts fonts_;
};

}  // namespace render
