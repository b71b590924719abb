#include "missions/animat_objects.h"

#include "host/engine/engine.h"
#include "host/kits/material.h"
#include "host/kits/mesh_renderer.h"
#include "host/scene/scene_object.h"

namespace groundworks {

// Every step of a loop is the completion of the step before. A completion
// runs only while the tweened object lives; the loop also ends with this
// component, which each callback checks through its handle.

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
  engine().tweens.scale(transform(), blinkScale(), kBlinkSeconds).onComplete([self = host::Ref<AnimatObjects>(this)] {
    if (self) self->blinkSecondHalf();
  });
}

void AnimatObjects::blinkSecondHalf() {
  setBlinkMaterial(mat2);
  engine().tweens.scale(transform(), blinkScale(), kBlinkSeconds).onComplete([self = host::Ref<AnimatObjects>(this)] {
    if (!self) return;
    self->setBlinkMaterial(self->mat1);
    self->BlinkingObject();
  });
}

void AnimatObjects::setBlinkMaterial(const host::Ref<host::MaterialAsset>& material) {
  // An empty material field leaves the renderer's material as it is.
  if (host::MeshRenderer* r = blinkObject_.get()) r->setMaterial(material.get());
}

void AnimatObjects::pointGrow() {
  host::SceneObject* area = animateArea.get();
  if (!area) return;
  engine().tweens.scale(area->transform(), 1.0f, kPointSeconds).onComplete([self = host::Ref<AnimatObjects>(this)] {
    if (self) self->pointShrink();
  });
}

void AnimatObjects::pointShrink() {
  host::SceneObject* area = animateArea.get();
  if (!area) return;
  engine().tweens.scale(area->transform(), animateValue, kPointSeconds).onComplete([self = host::Ref<AnimatObjects>(this)] {
    if (self) self->pointGrow();
  });
}

void AnimatObjects::rise() {
  host::SceneObject* o = animateObject.get();
  if (!o) return;
  engine().tweens.moveLocalAxis(o->transform(), host::Axis::Y, moveValue, kRiseSeconds).onComplete([self = host::Ref<AnimatObjects>(this)] {
    if (self) self->drop();
  });
}

void AnimatObjects::drop() {
  host::SceneObject* o = animateObject.get();
  if (!o) return;
  // A 0 s tween completes at its next update, so the rise starts again one
  // frame later, never twice in a frame.
  engine().tweens.moveLocalAxis(o->transform(), host::Axis::Y, 0.0f, 0.0f).onComplete([self = host::Ref<AnimatObjects>(this)] {
    if (self) self->rise();
  });
}

void AnimatObjects::reportOnce(const std::string& why) {
  if (!reported_) log("AnimatObjects on " + object().path() + ": " + why);
  reported_ = true;
}

}  // namespace groundworks
