#pragma once
// Image: a sprite drawn in its element's rectangle, tinted by a colour whose
// alpha fades it. A filled image shows only `fillAmount` (0..1) of itself, cut
// along `fillMethod` (progress bars, loading bars). Only images with
// `raycastTarget` take pointer hits: switching it off lets the pointer reach
// what lies underneath (a dragged piece lets its drop reach the slot below).
//
// The skin of a plain image: its `shape` ("rect", "rounded" with
// `cornerRadius` canvas units, "circle" as the ellipse inside the rectangle),
// an outline of `outlineWidth` canvas units, a soft drop shadow reaching
// `shadow` canvas units, and `shine`, a lighter top half that makes a button
// or a knob read as raised. Pointer hits still use the whole rectangle.
//
// An image may show a `picture` of a model instead of its plain colour: a
// scene object (a machine's prefab instance, usually switched off) that the
// desktop draws once with the 3D renderer and keeps; the picture fills the
// image's shape, tinted by its colour, and the plain fill shows until the
// picture is ready or where none can be made.
#include <string>
#include <string_view>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/asset_ref.h"
#include "host/scene/component.h"

namespace host {

class Registry;
class RectTransform;
class SceneObject;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class ImageShape { Rect, Rounded, Circle };

// Scene files name the shape; anything else is refused when a file loads.
bool checkImageShape(std::string_view name, std::string& why);

class Image : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = clamp01(a); }

  // Always in [0, 1]: values outside are clamped when set (and when read, for
  // values a scene file gave).
  float fillAmount() const { return clamp01(fillAmount_); }
  void setFillAmount(float f) { fillAmount_ = clamp01(f); }
  ImageType type() const;
  FillMethod fillMethod() const;

  const SpriteRef& sprite() const { return sprite_; }
  void setSprite(SpriteRef s) { sprite_ = std::move(s); }

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  ImageShape shape() const;
  void setShape(ImageShape s);
  // Canvas units, never negative.
  float cornerRadius() const { return cornerRadius_ > 0.0f ? cornerRadius_ : 0.0f; }
  Color outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_ > 0.0f ? outlineWidth_ : 0.0f; }
  float shadow() const { return shadow_ > 0.0f ? shadow_ : 0.0f; }
  bool shine() const { return shine_; }
  SceneObject* picture() const;
  void setPicture(SceneObject* model);

  RectTransform* rect() const;

 private:
  friend void registerUiKinds(Registry&);
  Color color_;
  float fillAmount_ = 1.0f;
  std::string type_ = "Simple";          // "Simple" or "Filled"
  std::string fillMethod_ = "Horizontal";  // "Horizontal", "Vertical" or "Radial360"
  SpriteRef sprite_;
  bool raycastTarget_ = true;
  std::string shape_ = "rect";
  float cornerRadius_ = 0.0f;
  Color outlineColor_{0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth_ = 0.0f;
  float shadow_ = 0.0f;
  bool shine_ = false;
  Ref<SceneObject> picture_;
};

}  // namespace host
