#pragma once
// BoxCollider2D: a box on a UI element that reports 2D contacts. Each frame,
// after lateUpdate, boxes that have come to overlap tell the components of
// both objects (onTriggerEnter2D with the other object), once per overlap; a
// pair must part (or one side be switched off) before it can begin again.
// A pair needs a trigger on at least one side.
//
// The box is the element's rectangle (or `size`, when set), moved by `offset`,
// in the element's own space, seen as its bounding box on the screen.
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/ui/rect_transform.h"

namespace host {

class Registry;

class BoxCollider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on) { isTrigger_ = on; }
  Vec2 size() const { return size_; }
  Vec2 offset() const { return offset_; }

  Rect2 worldBounds() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend void registerUiKinds(Registry&);
  Vec2 size_{0.0f, 0.0f};  // zero: the element's rectangle
  Vec2 offset_{0.0f, 0.0f};
  bool isTrigger_ = true;
};

}  // namespace host
