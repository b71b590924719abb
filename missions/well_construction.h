#pragma once
// WellConstruction: a heap of building material that builds a structure.
// When an object tagged "Well" touches the heap's trigger while `isAllow` is
// set, that object becomes the structure: its children, in child order, are
// the pieces. One piece at a time, a copy of `placingPrefab` flies from the
// heap to the piece's place over `timeSpeed` seconds, taking the piece's
// mesh, material and rotation and growing to its scale, while the heap
// shrinks by 1/total of its scale per piece. When the last piece is in, the
// heap's mesh disappears and the level completes 0.1 s later.
//
// At level index 5 the level completes once 176 pieces are in, at index 6
// once 159 are: from that piece on every step starts the completion again
// (the level flow acts once) and the template is switched off, so the
// copies that still fly are inactive. A structure with no pieces completes
// at once.
//
// The structure is retagged "Untagged" when it arrives, so it never starts
// a second build; the first active object tagged "Blinking" (a marker
// showing where to bring it) is switched off. The copies are parented to the
// structure behind its pieces, so piece indices below `total` keep naming
// the pieces. A structure destroyed during the build, or one that lost
// pieces, ends the build with a log line instead of reading what is gone
// (the pieces are remembered when the structure arrives, so a piece taken
// away is noticed rather than read as the next child).
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
class Transform;
}  // namespace host

namespace groundworks {

class WellConstruction : public host::Component {
 public:
  static constexpr int kEarlyLevelA = 5;
  static constexpr int kEarlyPiecesA = 176;
  static constexpr int kEarlyLevelB = 6;
  static constexpr int kEarlyPiecesB = 159;
  static constexpr int kCamLevelA = 4;  // camera to level5NewCamTarget
  static constexpr int kCamLevelB = 5;  // camera to level6NewCamTarget
  static constexpr float kClosestCamDistance = 40.0f;
  static constexpr float kCompleteDelay = 0.1f;

  host::Ref<host::SceneObject> placingPrefab;
  host::Ref<host::Transform> level5NewCamTarget;
  host::Ref<host::Transform> level6NewCamTarget;
  bool isAllow = false;
  float timeSpeed = 0.5f;

  void onTriggerEnter(host::SceneObject& other) override;
  void ConstructionMagic(int n);

  // Observers for tests and scenarios.
  host::SceneObject* structure() const;
  int total() const { return total_; }
  int current() const { return current_; }
  bool building() const { return building_; }

 private:
  void arrive(host::SceneObject& structure);
  void retargetCamera();
  bool earlyDone(int n) const;
  void flyPiece(host::Transform& piece);
  void finish();
  void stopBroken(const char* why);
  host::Sequence WaitForComplete();

  host::Ref<host::SceneObject> temp_;
  std::vector<host::Ref<host::Transform>> pieces_;  // temp_'s children when it arrived
  int total_ = 0;
  int current_ = 0;
  host::Vec3 orgScale_{1.0f};
  host::Vec3 currentPos_{0.0f};
  host::Quat currentRot_ = host::identityQuat();
  host::Vec3 currentScale_{1.0f};
  bool building_ = false;
};

}  // namespace groundworks
