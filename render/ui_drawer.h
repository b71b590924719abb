#pragma once
// Draws the canvases of the UI model with ImGui's background draw list, in
// the order the pointer hit-tests them (canvases by sorting order, then
// parents before children, earlier siblings first), so what a finger hits
// is what is seen on top. Images (colour, alpha, fill, their skin: shape,
// shadow, shine, outline), icons, texts (rich-text colour, bold, size), with
// RectMask2D clipping; buttons show hover, press and disabled states.
// Images with a picture show their model as the 3D renderer draws it
// (prefab_picture.h).
#include <imgui.h>

#include "host/core/math.h"
#include "render/prefab_picture.h"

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
  // How a button looks in its state: dimmed while it cannot be used, darker
  // and sunk (its shadow shrinks) while held, a touch lighter under the mouse.
  struct ButtonLook {
    float shade = 1.0f;
    float alpha = 1.0f;
    float shadow = 1.0f;
  };

 private:
  void drawTree(host::SceneObject& o, Frame& f, ImVec4 clip, float canvasScale);
  void drawImage(const host::Image& image, const Frame& f);
  void drawSkinned(const host::Image& image, const Frame& f, ImVec2 lo, ImVec2 hi, host::Color c,
                   const ButtonLook& look, float fill);
  void drawIcon(const host::Icon& icon, const Frame& f);
  void drawText(const host::Text& text, const Frame& f, float canvasScale);

  UiFonts fonts_;
  ModelPictures pictures_;
};

}  // namespace render
