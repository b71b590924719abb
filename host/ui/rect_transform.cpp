/*
 * Works out an element's rectangle from its parent's and maps it to and from world space through
 * the object's Transform. No size is cached: size() climbs the parents on each call, so a resized
 * parent shows at once. A position still waiting in pendingAnchored_ must reach the Transform
 * before that is read, so the world-space and anchored-position queries settle() first.
 */
#include "host/ui/rect_transform.h"

#include <algorithm>

#include "host/scene/scene_object.h"

namespace host {

RectTransform* RectTransform::parentRect() const {
  SceneObject* p = object().parent();
  return p ? p->getComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
  const RectTransform* p = parentRect();
  const Vec2 parentSize = p ? p->size() : Vec2(0.0f);
  // With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 10, the width is 200 * 0.5
  // + 10 = 110.
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect2 RectTransform::localRect() const {
  const Vec2 s = size();
  return {-pivot_ * s, (Vec2(1.0f) - pivot_) * s};
}

Vec2 RectTransform::anchorReference() const {
  const RectTransform* p = parentRect();
  if (!p) return Vec2(0.0f);
  const Rect2 pr = p->localRect();
  // The pivot picks the point between the two anchors: with anchors 0.25 and 0.75, pivot 0 gives
  // 0.25 and pivot 1 gives 0.75.
  const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return pr.min + pr.size() * anchor;
}

void RectTransform::settle() const {
  if (std::isnan(pendingAnchored_.x)) return;
  const Vec2 p = pendingAnchored_;
  pendingAnchored_ = Vec2(NAN, NAN);
  const_cast<RectTransform*>(this)->setAnchoredPosition(p);
}

void RectTransform::awake() { settle(); }

Vec2 RectTransform::anchoredPosition() const {
  settle();
  const Vec3 lp = const_cast<RectTransform*>(this)->transform().localPosition();
  return Vec2(lp.x, lp.y) - anchorReference();
}

void RectTransform::setAnchoredPosition(Vec2 p) {
  // An explicit position replaces one still pending; otherwise a later settle() would overwrite
  // it.
  pendingAnchored_ = Vec2(NAN, NAN);
  Transform& t = transform();
  const Vec2 ref = anchorReference();
  t.setLocalPosition(Vec3(ref.x + p.x, ref.y + p.y, t.localPosition().z));
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  settle();
  const Rect2 r = localRect();
  const Transform& t = transform();
  return {t.transformPoint(Vec3(r.min.x, r.min.y, 0.0f)), t.transformPoint(Vec3(r.min.x, r.max.y, 0.0f)),
          t.transformPoint(Vec3(r.max.x, r.max.y, 0.0f)), t.transformPoint(Vec3(r.max.x, r.min.y, 0.0f))};
}

Rect2 RectTransform::worldBounds() const {
  const auto c = worldCorners();
  Rect2 b{Vec2(c[0]), Vec2(c[0])};
  for (const Vec3& p : c) {
    b.min = glm::min(b.min, Vec2(p));
    b.max = glm::max(b.max, Vec2(p));
  }
  return b;
}

Vec2 RectTransform::worldCenter() const {
  settle();
  const Vec2 c = localRect().center();
  return Vec2(transform().transformPoint(Vec3(c, 0.0f)));
}

bool RectTransform::contains(Vec2 worldPoint) const {
  settle();
  const Vec3 local = transform().inverseTransformPoint(Vec3(worldPoint, 0.0f));
  return localRect().contains(Vec2(local));
}

}  // namespace host
