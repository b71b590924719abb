#pragma once
// DropZone: the slot of one puzzle piece. A piece dropped on it is accepted
// when its object's name is the name of `dragObj` (case-sensitive; two pieces
// of one name fit each other's slots): the assembled part `activeObject`
// shows with a short shake, the piece and the slot hide for good, and the
// level's progress bar counts one objective. Any other drop changes nothing
// here but `fieldname`; the piece's own drag end glides it home.
//
// Drops of things that are not puzzle pieces (no Draggable) are ignored.
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class DropZone : public host::Component {
 public:
  // The acceptance shake of the assembled part.
  static constexpr float kShakeSeconds = 0.1f;
  static constexpr float kShakeStrength = 10.0f;  // degrees
  static constexpr int kShakeVibrato = 2;
  static constexpr float kShakeRandomness = 0.0f;

  host::Ref<host::SceneObject> dragObj;       // the piece this slot takes, by name
  host::Ref<host::SceneObject> activeObject;  // shown when that piece lands
  std::string fieldname;                      // name of the last piece dropped here

  void onDrop(const host::PointerEvent& e) override;

 private:
  void accept(host::SceneObject& piece);
};

}  // namespace groundworks
