/*
 * Fits the canvas to a screen by deriving one scale from the screen and the reference resolution,
 * then sizing and placing the root so that it covers the screen. A change of either input goes
 * through setScreenSize(), which wraps layout() so that the elements below keep their anchored
 * positions. Enabling and disabling only join and leave the Ui's canvas list.
 */
#include "host/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/scene/scene_object.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui.h"

namespace host {

RectTransform& Canvas::rect() {
  if (RectTransform* r = object().getComponent<RectTransform>()) return *r;
  return object().addComponent<RectTransform>();
}

void Canvas::awake() {
  Vec2 screen = referenceResolution_;
  if (Ui* ui = Ui::of(engine())) screen = ui->screenSize();
  setScreenSize(screen);
}

void Canvas::onEnable() {
  if (Ui* ui = Ui::of(engine())) ui->addCanvas(*this);
}

void Canvas::onDisable() {
  if (Ui* ui = Ui::of(engine())) ui->removeCanvas(*this);
}

void Canvas::setReferenceResolution(Vec2 r) {
  referenceResolution_ = r;
  // Before awake() screen_ is still zero, so this lays out for the new reference resolution
  // itself.
  setScreenSize(screen_);
}

void Canvas::setScreenSize(Vec2 screen) {
  if (screen.x <= 0.0f || screen.y <= 0.0f) screen = referenceResolution_;
  // Every element keeps its anchored position while the sizes change.
  std::vector<RectTransform*> rects;
  object().getComponentsInChildren<RectTransform>(rects, true);
  std::vector<Vec2> anchored;
  anchored.reserve(rects.size());
  // Must be read before layout(), which changes the root's size.
  for (RectTransform* r : rects) anchored.push_back(r->anchoredPosition());
  screen_ = screen;
  layout();
  // The root is left out: layout() has just placed it.
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (rects[i] != &rect()) rects[i]->setAnchoredPosition(anchored[i]);
}

void Canvas::layout() {
  const Vec2 ref = glm::max(referenceResolution_, Vec2(1.0f));
  const float m = std::clamp(match_, 0.0f, 1.0f);
  // A blend in log space, so that 2x wider and 2x taller meet in the middle.
  const float logW = std::log2(screen_.x / ref.x);
  // With a 1920x1080 reference, a 3840x1080 screen and match 0.5, logW is 1 and logH is 0, so the
  // scale is 2^0.5, about 1.41. Match 0 follows the width alone, 1 the height alone.
  const float logH = std::log2(screen_.y / ref.y);
  scale_ = std::exp2(logW + (logH - logW) * m);
  RectTransform& r = rect();
  r.setAnchorMin(Vec2(0.0f));
  r.setAnchorMax(Vec2(0.0f));
  r.setPivot(Vec2(0.5f));
  // Size times scale gives the screen's pixels again, whatever the blend.
  r.setSizeDelta(screen_ / scale_);
  Transform& t = transform();
  t.setLocalRotation(identityQuat());
  t.setLocalScale(Vec3(scale_, scale_, 1.0f));
  t.setLocalPosition(Vec3(screen_ * 0.5f, 0.0f));
}

}  // namespace host
