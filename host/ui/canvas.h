#pragma once
// Canvas: the root of a screen-space UI. It fills the screen: its object sits
// at the screen's centre, scaled so that a layout made for
// `referenceResolution` fits the real screen (matching width, height or a
// blend, as `matchWidthOrHeight` says), which makes world units equal screen
// pixels everywhere under it. Its own RectTransform is added if missing.
//
// Canvases draw, and take pointer hits, in order of `sortingOrder` (higher on
// top), then in the order they were enabled.
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class Registry;
class RectTransform;

class Canvas : public Component {
 public:
  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 r);
  float matchWidthOrHeight() const { return match_; }
  int sortingOrder() const { return sortingOrder_; }

  // Screen pixels per canvas unit.
  float scaleFactor() const { return scale_; }
  Vec2 screenSize() const { return screen_; }
  // Lays the canvas out for a screen, keeping every element's anchored position.
  void setScreenSize(Vec2 screen);

  RectTransform& rect();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend void registerUiKinds(Registry&);
  void layout();

  Vec2 referenceResolution_{1920.0f, 1080.0f};
  float match_ = 0.5f;
  int sortingOrder_ = 0;
  Vec2 screen_{0.0f, 0.0f};
  float scale_ = 1.0f;
};

}  // namespace host
