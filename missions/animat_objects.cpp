#include "missions/animat_objects.h"

#include "host/engine/engine.h"
#include "host/kits/material.h"
#include "host/kits/mesh_renderer.h"
#include "host/scene/scene_object.h"

namespace groundworks {

// Every step of a loop is the completion of the step before (`then`). A
// completion runs only while the tweened object lives; the loop also ends
// with this component, which each callback checks through its handle.

void AnimatObjects::start() {
  if (blinking) BlinkingObject();
  if (animatPointingArea) {
    if (animateArea) pointGrow();
    else reportOnce("no animateArea to point with");
  }
  if (animatUpDown) {
    if (animateObject) rise();
    else reportOnce("no animateObject to move up and down");
  }
  const host::Vec3 s = transform().localScale();
  xValue_ = s.x, yValue_ = s.y, zValue_ = s.z;
  blinkObject_ = object().getComponent<host::MeshRenderer>();
}

void AnimatObjects::BlinkingObject() {
  if (!blinking) return;
  then(engine().tweens.scale(transform(), blinkScale(), kBlinkSeconds), &AnimatObjects::blinkSecondHalf);
}

void AnimatObjects::blinkSecondHalf() {
  setBlinkMaterial(mat2);
  then(engine().tweens.scale(transform(), blinkScale(), kBlinkSeconds), &AnimatObjects::blinkAgain);
}

void AnimatObjects::blinkAgain() {
  setBlinkMaterial(mat1);
  BlinkingObject();
}

void AnimatObjects::setBlinkMaterial(const host::Ref<host::MaterialAsset>& material) {
  // An empty material field leaves the renderer's material as it is.
  if (host::MeshRenderer* r = blinkObject_.get()) r->setMaterial(material.get());
}

void AnimatObjects::pointGrow() {
  if (host::SceneObject* area = animateArea.get())
    then(engine().tweens.scale(area->transform(), 1.0f, kPointSeconds), &AnimatObjects::pointShrink);
}

void AnimatObjects::pointShrink() {
  if (host::SceneObject* area = animateArea.get())
    then(engine().tweens.scale(area->transform(), animateValue, kPointSeconds), &AnimatObjects::pointGrow);
}

void AnimatObjects::rise() {
  if (host::SceneObject* o = animateObject.get())
    then(engine().tweens.moveLocalAxis(o->transform(), host::Axis::Y, moveValue, kRiseSeconds),
         &AnimatObjects::drop);
}

void AnimatObjects::drop() {
  // A 0 s tween completes at its next update, so the rise starts again one
  // frame later, never twice in a frame.
  if (host::SceneObject* o = animateObject.get())
    then(engine().tweens.moveLocalAxis(o->transform(), host::Axis::Y, 0.0f, 0.0f), &AnimatObjects::rise);
}

void AnimatObjects::then(host::TweenBuilder tween, void (AnimatObjects::*next)()) {
  tween.onComplete([self = host::Ref<AnimatObjects>(this), next] {
    if (AnimatObjects* live = self.get()) (live->*next)();
  });
}

void AnimatObjects::reportOnce(const std::string& why) {
  if (!reported_) log("AnimatObjects on " + object().path() + ": " + why);
  reported_ = true;
}

}  // namespace groundworks
