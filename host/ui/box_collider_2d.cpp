/*
 * Turns the element's local box into an axis-aligned box in world space, and joins or leaves the
 * Ui's collider list as the component is switched on and off.
 */
#include "host/ui/box_collider_2d.h"

#include "host/scene/scene_object.h"
#include "host/ui/ui.h"

namespace host {

Rect2 BoxCollider2D::worldBounds() const {
  Rect2 box;
  const RectTransform* r = object().getComponent<RectTransform>();
  // Both axes must be zero to mean the element's rectangle; a size with one zero axis is used as
  // given.
  if (r && size_.x == 0.0f && size_.y == 0.0f) {
    box = r->localRect();
  } else {
    const Vec2 center = r ? r->localRect().center() : Vec2(0.0f);
    box = {center - size_ * 0.5f, center + size_ * 0.5f};
  }
  box.min += offset_;
  box.max += offset_;
  const Transform& t = transform();
  const Vec3 corners[4] = {t.transformPoint(Vec3(box.min.x, box.min.y, 0.0f)),
                           t.transformPoint(Vec3(box.min.x, box.max.y, 0.0f)),
                           t.transformPoint(Vec3(box.max.x, box.max.y, 0.0f)),
                           t.transformPoint(Vec3(box.max.x, box.min.y, 0.0f))};
  // Seeded with a real corner, then grown over all four, so rotation is covered: a 2 by 2 box
  // turned 45 degrees gives about 2.83 by 2.83.
  Rect2 out{Vec2(corners[0]), Vec2(corners[0])};
  for (const Vec3& p : corners) {
    out.min = glm::min(out.min, Vec2(p));
    out.max = glm::max(out.max, Vec2(p));
  }
  return out;
}

void BoxCollider2D::onEnable() {
  if (Ui* ui = Ui::of(engine())) ui->addCollider(*this);
}

void BoxCollider2D::onDisable() {
  if (Ui* ui = Ui::of(engine())) ui->removeCollider(*this);
}

}  // namespace host
