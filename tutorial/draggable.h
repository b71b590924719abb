#pragma once
// Draggable: a puzzle piece on the screen canvas. While a finger drags it,
// its picture (entry 0 of `Sprite`) sits under the finger and lets pointer
// hits through, so the drop reaches the slot underneath (DropZone). When the
// finger lifts, the picture glides home over 0.5 s and takes hits again once
// it is there. A slot that accepts the piece hides it before the drag ends,
// so an accepted piece never glides. The piece follows the finger that began
// its drag; another finger dragging it meanwhile moves nothing.
//
// Home is the picture's anchored position before its first frame, which
// stays true when the window changes size (the canvas keeps anchored
// positions). Only the picture's own image switches its hits: images on its
// children must not take hits, or a drop would land on the piece itself.
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/ui/finger_hold.h"

namespace host {
class Image;
class RectTransform;
class SceneObject;
}  // namespace host

namespace groundworks {

class Draggable : public host::Component {
 public:
  static constexpr float kReturnSeconds = 0.5f;

  // Entry 0 is the picture that moves with the finger; later entries are not used.
  std::vector<host::Ref<host::SceneObject>> Sprite;

  void start() override;
  void onBeginDrag(const host::PointerEvent& e) override;
  void onDrag(const host::PointerEvent& e) override;
  void onEndDrag(const host::PointerEvent& e) override;

  // Puts `obj` at the home position at once.
  void returntoposition(host::SceneObject* obj);
  void destroy(host::SceneObject* gb);

  host::Vec2 home() const { return pos1_; }

 private:
  host::SceneObject* picture() const;
  host::Image* pictureImage() const;
  void follow(const host::PointerEvent& e);

  host::Vec2 pos1_{0.0f};
  host::FingerHold hold_;
};

}  // namespace groundworks
