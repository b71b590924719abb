/*
 * Builds a structure piece by piece out of a heap when an object tagged "Well" enters the trigger.
 * arrive records the structure's children and starts ConstructionMagic, which shrinks the heap and
 * lets flyPiece send one copy; the landing callback advances current_ and calls ConstructionMagic
 * again. After the last piece, finish hides the heap and WaitForComplete completes the level.
 * building_ marks a build in progress, and stopBroken clears it when something needed is missing.
 */
#include "missions/well_construction.h"

#include <string>

#include "flow/game_manager.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/content/instantiate_copy.h"
#include "host/engine/engine.h"
#include "host/kits/free_look_rig.h"
#include "host/kits/mesh_renderer.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {

host::SceneObject* WellConstruction::structure() const { return temp_.get(); }

void WellConstruction::onTriggerEnter(host::SceneObject& other) {
  log("Trigger entered with: " + other.name());
  // A structure that comes while isAllow is false keeps its tag, so a later entry can still start
  // the build.
  if (other.tag() != "Well" || !isAllow) return;
  arrive(other);
}

void WellConstruction::arrive(host::SceneObject& structure) {
  // Without the tag, the same structure cannot start the build again by re-entering the trigger.
  structure.setTag("Untagged");
  temp_ = &structure;
  if (host::SceneObject* blinking = scene().findWithTag("Blinking")) blinking->setActive(false);
  host::Transform& st = structure.transform();
  // The count and the list are taken before any copy exists. flyPiece parents its copies to this
  // same structure, so reading the children later would count the copies as pieces to build.
  total_ = static_cast<int>(st.childCount());
  pieces_.clear();
  for (std::size_t i = 0; i < st.childCount(); ++i) pieces_.emplace_back(&st.child(i));
  current_ = 0;
  orgScale_ = transform().localScale();
  // Must be set before the call below, which returns at once when no build is running.
  building_ = true;
  ConstructionMagic(0);
  retargetCamera();
}

void WellConstruction::retargetCamera() {
  auto* rig = scene().findObjectOfType<host::FreeLookCameraRig>();
  if (!rig) return;
  const int level = progress::levelIndex(engine().prefs);
  // At other levels the rig keeps its target and only the closest distance changes.
  if (level == kCamLevelA) rig->setTarget(level5NewCamTarget.get());
  else if (level == kCamLevelB) rig->setTarget(level6NewCamTarget.get());
  rig->closestDistance = kClosestCamDistance;
}

// n is the index of the next piece, which equals the number already landed, so it can be compared
// with a piece count directly.
bool WellConstruction::earlyDone(int n) const {
  const int level = progress::levelIndex(engine().prefs);
  return (level == kEarlyLevelA && n >= kEarlyPiecesA) || (level == kEarlyLevelB && n >= kEarlyPiecesB);
}

void WellConstruction::ConstructionMagic(int n) {
  if (!building_) return;
  if (!temp_) return stopBroken("the structure is gone");
  // A structure without children finishes here on the first call, which also keeps total_ above
  // zero for the division below.
  if (n >= total_) return finish();
  if (earlyDone(n)) {
    startSequence(WaitForComplete());
    show(placingPrefab, false);
  }
  if (current_ < 0 || current_ >= total_) return stopBroken("no piece to build");
  host::Transform* piece = pieces_[static_cast<std::size_t>(current_)].get();
  // Pieces can be destroyed or moved to another parent between flights, so each is checked just
  // before use.
  if (!piece || !piece->isChildOf(temp_->transform())) return stopBroken("the structure lost pieces");
  host::TweenEngine& tweens = engine().tweens;
  // Each step takes a share of what is left, not of the start size: with 4 pieces, a scale of 1
  // goes to 0.75, 0.5625, 0.42 and 0.32. The heap therefore still has some size at the end, and
  // finish hides it.
  orgScale_ -= orgScale_ / static_cast<float>(total_);
  tweens.scale(transform(), orgScale_, timeSpeed);
  flyPiece(*piece);
}

// A copy of the template leaves the heap and flies to the piece's place,
// growing from the template's size to the piece's.
void WellConstruction::flyPiece(host::Transform& piece) {
  if (!placingPrefab) return stopBroken("placingPrefab is not set");
  currentPos_ = piece.position();
  currentRot_ = piece.rotation();
  currentScale_ = piece.localScale();
  host::SceneObject& copy = host::instantiateCopy(*placingPrefab, transform().position(), currentRot_);
  auto* look = copy.getComponent<host::MeshRenderer>();
  auto* shape = piece.object().getComponent<host::MeshRenderer>();
  // Material and mesh are taken over only if both objects have a renderer; otherwise the copy
  // keeps the template's look.
  if (look && shape) look->setMaterial(shape->material());
  host::Transform& t = copy.transform();
  // The copy gets the same parent as the piece because currentScale_ is a local scale and fits
  // only under that parent.
  t.setParent(&temp_->transform(), true);
  if (look && shape) look->setMesh(shape->shapeName());
  t.setRotation(currentRot_);
  host::TweenEngine& tweens = engine().tweens;
  tweens.scaleAxis(t, host::Axis::X, currentScale_.x, timeSpeed);
  tweens.scaleAxis(t, host::Axis::Y, currentScale_.y, timeSpeed);
  tweens.scaleAxis(t, host::Axis::Z, currentScale_.z, timeSpeed);
  // The move and the three scale tweens share one duration, so the copy reaches full size as it
  // lands. The next piece starts only from this callback, which keeps one piece in flight at a
  // time and does nothing if the component is gone.
  tweens.moveWorld(t, currentPos_, timeSpeed).onComplete([self = host::Ref<WellConstruction>(this)] {
    if (!self) return;
    ++self->current_;
    self->ConstructionMagic(self->current_);
  });
}

void WellConstruction::finish() {
  building_ = false;
  // Only the renderer is switched off; the object itself stays active while the completion delay
  // runs.
  if (auto* heap = object().getComponent<host::MeshRenderer>()) heap->setEnabled(false);
  startSequence(WaitForComplete());
  show(placingPrefab, false);
}

// Ends the build without completing the level. The logged index counts from 0, so "piece 2" means
// two pieces had landed.
void WellConstruction::stopBroken(const char* why) {
  building_ = false;
  log(std::string("WellConstruction: ") + why + "; the build stops at piece " + std::to_string(current_));
}

host::Sequence WellConstruction::WaitForComplete() {
  co_await host::wait(kCompleteDelay);
  // The manager is looked up after the wait, so none is held across the delay; without one,
  // nothing happens.
  if (GameManager* gm = findGameManager(scene())) gm->LevelComplete();
}

}  // namespace groundworks
