/*
 * Drives one puzzle piece through a drag: the begin handler claims the pointer through hold_, and
 * the move and end handlers act only for a pointer that hold_ accepts. start() must have stored
 * pos1_ first, since both the glide and returntoposition() aim at it. The picture is looked up
 * afresh on each use, and its absence is tolerated.
 */
#include "tutorial/draggable.h"

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui_tweens.h"

namespace groundworks {

host::SceneObject* Draggable::picture() const { return Sprite.empty() ? nullptr : Sprite.front().get(); }

host::Image* Draggable::pictureImage() const {
  host::SceneObject* p = picture();
  return p ? p->getComponent<host::Image>() : nullptr;
}

void Draggable::start() {
  host::SceneObject* p = picture();
  const host::RectTransform* rect = p ? p->getComponent<host::RectTransform>() : nullptr;
  if (!rect) {
    log("Draggable on \"" + object().path() + "\": Sprite has no UI picture at entry 0");
    return;
  }
  // After the early return above, pos1_ stays at (0, 0), and home() reports that.
  pos1_ = rect->anchoredPosition();
}

void Draggable::follow(const host::PointerEvent& e) {
  // On the screen canvas a pointer's screen position is a world position.
  if (host::SceneObject* p = picture()) p->transform().setPosition(host::Vec3(e.position, 0.0f));
}

void Draggable::onBeginDrag(const host::PointerEvent& e) {
  if (!hold_.take(e)) return;
  follow(e);
  if (host::Image* image = pictureImage()) image->setRaycastTarget(false);
}

void Draggable::onDrag(const host::PointerEvent& e) {
  if (hold_.owns(e)) follow(e);
}

void Draggable::onEndDrag(const host::PointerEvent& e) {
  // A refused pointer must leave here, or another finger lifting would start the glide while the
  // piece is still held.
  if (!hold_.letGo(e)) return;
  host::SceneObject* p = picture();
  host::RectTransform* rect = p ? p->getComponent<host::RectTransform>() : nullptr;
  if (!rect) return;
  // The image may be destroyed during the glide, so the callback keeps a Ref and tests it.
  host::tweenAnchoredPosition(engine().tweens, *rect, pos1_, kReturnSeconds)
      .ease(host::Ease::Linear)
      .onComplete([image = host::Ref<host::Image>(pictureImage())] {
        if (image) image->setRaycastTarget(true);
      });
}

void Draggable::returntoposition(host::SceneObject* obj) {
  if (!obj) return;
  if (host::RectTransform* rect = obj->getComponent<host::RectTransform>()) rect->setAnchoredPosition(pos1_);
  else log("Draggable.returntoposition: \"" + obj->path() + "\" is not a UI element");
}

void Draggable::destroy(host::SceneObject* gb) {
  if (gb) scene().destroy(*gb);
}

}  // namespace groundworks
