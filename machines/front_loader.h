#pragma once
// FrontLoader: the wheel loader's bucket. Driving into a loose "PickAble"
// stone takes it up by itself and curls the bucket to hold it; driving the
// loaded bucket into the "position1" drop zone sets the stone on the zone's
// next free slot (its children, in order), counts it and reports to the
// current mission; 0.1 s after the fifth stone the level is complete.
// Leaving the zone lowers the bucket back to its rest pose. The machine's
// body is frozen while the bucket moves. `load` (a heap of broken stone drawn
// in the bucket) shows from the taking of a stone to its placing, so a full
// bucket reads as full from behind the machine.
#include "flow/mission_link.h"
#include "host/core/handle.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class FrontLoader : public CountingMachine {
 public:
  static constexpr int kStonesToComplete = 5;

  host::Ref<host::SceneObject> front;   // tilting part, local x
  host::Ref<host::SceneObject> hand;    // lifting arm, local z
  host::Ref<host::SceneObject> objPos;  // where a taken stone sits in the bucket
  host::Ref<host::SceneObject> Loader;  // the machine's root, with its rigid body
  float frontAngleMin = 0.0f;
  float handAngleMax = 0.0f;
  host::Ref<host::SceneObject> silencerParticles;
  host::Ref<host::SceneObject> load;  // shown while a stone is in the bucket
  float count1 = 0.0f;  // kept for content; nothing reads it

  host::Ref<host::SceneObject> stone;  // the stone in the bucket, or none
  int count = 0;                       // stones placed; the next free slot

  void fixedUpdate() override;
  void onTriggerEnter(host::SceneObject& other) override;
  void onTriggerExit(host::SceneObject& other) override;

  void LoadFront();
  void UnloadFront();
  void Normal();

  // Stones placed so far.
  int missionCount() const override { return count; }

  bool loaded() const { return loaded_; }
  bool dropped() const { return dropped_; }

 private:
  void take(host::SceneObject& stoneObject);
  void place(host::SceneObject& zone);
  void freezeLoader(bool frozen);

  bool loaded_ = false;
  bool dropped_ = false;
  host::Ref<host::SceneObject> reportedZone_;  // a zone short of slots, logged once
};

}  // namespace groundworks
