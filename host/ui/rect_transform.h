#pragma once
// RectTransform: the rectangle of a UI element, laid out in its parent's
// rectangle (anchors, pivot, size), on top of the object's Transform.
//
// The Transform's local position is the truth for where the element is; the
// anchored position is read from and written to it: the pivot's offset from
// the anchor reference point (the point of the parent's rectangle that the
// anchors and pivot pick). So moving the object (a dragged piece placed at
// the pointer's world position) and setting an anchored position (sending it
// home) are two views of one value. Size: the parent's size times the anchors'
// span, plus sizeDelta. An element whose parent has no RectTransform is laid
// out in an empty rectangle at the parent's origin.
//
// On a screen-space canvas (canvas.h) world units are screen pixels, origin at
// the bottom-left, y up.
#include <array>
#include <cmath>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class Registry;

struct Rect2 {
  Vec2 min{0.0f}, max{0.0f};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const Rect2& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 a) { keepingPosition([&] { anchorMin_ = a; }); }
  void setAnchorMax(Vec2 a) { keepingPosition([&] { anchorMax_ = a; }); }
  void setPivot(Vec2 p) { pivot_ = p; }
  void setSizeDelta(Vec2 s) { sizeDelta_ = s; }

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);

  // The rectangle's size, and its corners in its own local space (pivot at 0).
  Vec2 size() const;
  Rect2 localRect() const;
  // Corners in the world: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> worldCorners() const;
  // The world-space box around the corners (screen pixels on a screen canvas).
  Rect2 worldBounds() const;
  Vec2 worldCenter() const;
  // Whether a world point (a screen point on a screen canvas) lies inside.
  bool contains(Vec2 worldPoint) const;

  // The RectTransform of the parent object, if it has one.
  RectTransform* parentRect() const;

  void awake() override;

 private:
  friend void registerUiKinds(Registry&);
  template <class F>
  void keepingPosition(F&& change) {
    const Vec2 p = anchoredPosition();
    change();
    setAnchoredPosition(p);
  }
  Vec2 anchorReference() const;
  void settle() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  // The anchored position from the scene file, applied to the Transform the
  // first time the element is used (NaN: none pending). An element that gives
  // none sits at its anchors, as a designer expects of a new element.
  mutable Vec2 pendingAnchored_{0.0f, 0.0f};
};

}  // namespace host
