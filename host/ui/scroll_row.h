#pragma once
// ScrollRow: a horizontal row of elements (`content`, a child of the
// viewport) that a finger drags sideways. The content's offset is clamped so
// it always covers the viewport (a row narrower than the viewport stays at its
// left edge). After the finger lifts the row glides on and slows down
// (`inertia`, `decelerationRate` = the share of speed kept per second).
// A drag that begins on a button of the row moves the row and clicks nothing.
// The row follows the finger that began the drag; another finger dragging
// on it meanwhile moves nothing.
#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/ui/finger_hold.h"

namespace host {

class Registry;
class RectTransform;

class ScrollRow : public Component {
 public:
  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* c) { content_ = c; }
  // The rectangle the row is seen through: `viewport`, else this object's.
  RectTransform* viewport() const;

  // The content's anchored x position, kept in range.
  float contentOffset() const;
  void setContentOffset(float x);
  float velocity() const { return velocity_; }
  bool dragging() const { return hold_.held(); }

  // Slides the row, over a moment, until `element` (inside the content)
  // stands at the viewport's centre, or the row's end stops it. A drag
  // takes over.
  void centreOn(const RectTransform& element);
  // Slides to the content's next child (dir +1) or previous one (-1) from
  // the one nearest the centre.
  void step(int dir);
  bool sliding() const { return sliding_; }

  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void update() override;

 private:
  friend void registerUiKinds(Registry&);
  float clamped(float offset) const;
  float pixelsToViewport() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float velocity_ = 0.0f;      // viewport units per second
  float dragThisFrame_ = 0.0f;
  float slideRate_ = 10.0f;  // per second, of the way left
  float slideTarget_ = 0.0f;
  bool sliding_ = false;
  FingerHold hold_;

  float centreOffsetOf(const RectTransform& element) const;
  void slide(float dt);
};

// CentreOnTap: on a button of a scrolling row. A tap on it while its Button
// is switched on but not interactable (it waits at the row's side) slides the
// row until it stands at the centre, where the row's trigger areas let it be
// pressed. A locked (switched-off) button does not move the row.
class CentreOnTap : public Component {
 public:
  void onPointerClick(const PointerEvent& e) override;
};

}  // namespace host
