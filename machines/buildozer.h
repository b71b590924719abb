#pragma once
// Buildozer: the bulldozer. The vehicle controller on the same object drives
// it; this component adds the blade (`front`) on its arm (`hand`), which only
// the scoop, dump and rest animations move:
//   LoadFront(heap)  scoop: driving off, the load shown in the blade, the
//                    heap removed after 1 s, blade then arm tweened (2 s);
//                    driving back on, `load` set. Ignored while loaded; a
//                    second scoop before `load` is set is accepted.
//   UnloadFront()    dump: ignored while empty; the counter of remaining
//                    "PickAble" objects drops by one, the arm tips (2 s),
//                    then driving is back on, the load hidden, the rest
//                    sequence started and the level's reaction applied.
// The reaction depends on the level index, read from the store each time:
// 0 exchanges the containers when 3 are left; 3 and 4 raise the upcoming
// sand; 5 raises it and hands over to the loader at 7; 8 raises it and hands
// over to the mixer truck at 16. The counter only falls, so a threshold is
// met once per play. At index 9 the bulldozer starts parked on its marker
// with driving off until a scoop or dump ends.
//
// Exhaust smoke shows while the throttle is pressed.
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/time/sequence.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class Buildozer : public host::Component {
 public:
  // Level indices of the reactions, and the thresholds they test.
  static constexpr int kContainerLevel = 0;
  static constexpr int kContainerCount = 3;
  static constexpr int kLoaderLevel = 5;
  static constexpr int kLoaderCount = 7;
  static constexpr int kMixerLevel = 8;
  static constexpr int kMixerCount = 16;
  static constexpr int kParkedLevel = 9;

  host::Ref<host::SceneObject> front;  // the blade
  host::Ref<host::SceneObject> hand;   // the arm carrying it
  float frontAngleMax = 20.0f;   // blade while scooping
  float frontAngleMin = -30.0f;  // blade while carrying
  float handAngleMin = -55.0f;   // arm while carrying
  float handAngleMax = 0.0f;     // arm at the dump; set per level
  host::Ref<host::SceneObject> silencerParticles;
  host::Ref<host::SceneObject> loadParticles;    // template spawned at a scooped heap
  host::Ref<host::SceneObject> unloadParticles;  // template spawned at the dump
  host::Ref<host::SceneObject> handMesh;         // the load shown in the blade
  host::Ref<host::SceneObject> driveControls;
  host::Ref<host::SceneObject> buildozerControls;  // hidden by the hand-off to the loader
  host::Ref<host::SceneObject> buldozerControls;   // hidden by the hand-off to the mixer
  host::Ref<host::SceneObject> level9Position;
  host::Ref<host::SceneObject> container1;
  host::Ref<host::SceneObject> container2;
  host::Ref<host::SceneObject> upcomingSand;
  host::Ref<host::SceneObject> loader;
  host::Ref<host::SceneObject> loaderSand;
  host::Ref<host::SceneObject> freeRegCame;  // the free-look camera rig's object
  host::Ref<host::SceneObject> playerCam;    // the chase camera's object
  host::Ref<host::SceneObject> animatObject;
  host::Ref<host::SceneObject> arrows3;
  host::Ref<host::SceneObject> level6Arrows;
  host::Ref<host::SceneObject> mixture;
  host::Ref<host::SceneObject> mixturePositio;
  host::Ref<host::SceneObject> mixtureControls;
  host::Ref<host::SceneObject> activForMixturelevel9;

  int totalObjects = 0;  // remaining "PickAble" objects; not bounded below
  float yAxis = 0.5f;    // rise of the upcoming sand per dump

  void start() override;
  void fixedUpdate() override;

  void LoadFront(host::SceneObject* other);
  void UnloadFront();
  void Normal();
  void SwitchToLoader();
  void SwitchToMixture();

  bool loaded() const { return load_; }

 private:
  int levelIndex() const;
  void setDriving(bool on);
  void logTotal();
  void afterDump();
  void reactToDump();
  void raiseUpcomingSand();
  host::Sequence rest();
  host::Sequence toLoader();
  host::Sequence toMixture();

  bool load_ = false;
};

}  // namespace groundworks
