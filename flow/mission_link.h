#pragma once
// Where the machines meet the missions. Both folders share a layer and know
// nothing of each other, so what one side needs of the other is declared
// here and implemented there:
//   Mission         the level's mission (MissionAI): the current one, its
//                   three level flags, and the report after a counted action;
//   CountingMachine a machine whose count the mission's meter reads (the
//                   excavator's dumps, the grapple hook's count, the wheel
//                   loader's placed stones);
//   ObjectiveMeter  the meter of levels with discrete objectives
//                   (ProgressBar), told of each one done;
//   PickingTool     a counting tool that holds one load at a time (the
//                   grapple hook), told by a placing task it may pick again.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace groundworks {

class Mission : public host::Component {
 public:
  // The current mission: the first to start while no live one is set. A
  // destroyed one reads as dead, so the next level's mission takes over.
  static host::Ref<Mission> instance;

  // Level flags, read at the moment of deciding by the dump-truck tailgate
  // (after opening / closing, give control back to the truck) and by the
  // tailgate and fork machines (complete after the tailgate closes).
  bool moveOpen = false;
  bool moveClose = false;
  bool completeClose = false;

  // Called after each counted action (a dump, an unload, a pickup contact, a
  // chunk breaking off). Runs to its end before the caller continues.
  virtual void UpdateMe() = 0;

 protected:
  // Before its first frame: becomes the current mission unless a live one is set.
  void claimCurrent() {
    if (!instance) instance = this;
  }
};

// The current mission, or nullptr when no live one exists.
inline Mission* currentMission() { return Mission::instance.get(); }

// UpdateMe on the current mission; nothing when no live mission exists.
void updateCurrentMission();

class CountingMachine : public host::Component {
 public:
  // What the meter multiplies by the level's factor.
  virtual int missionCount() const = 0;

 protected:
  // After each counted action: the current mission's meter reads the count.
  static void reportToMission() { updateCurrentMission(); }
};

class PickingTool : public CountingMachine {
 public:
  // The tool counts as empty: its next pickup may begin.
  virtual void allowPick() = 0;
};

class ObjectiveMeter : public host::Component {
 public:
  // One objective done; the level completes at `completeValue` percent.
  virtual void Progress(int completeValue) = 0;
};

// Progress(completeValue) on the scene's objective meter (the first active
// one). A scene without one is a setup fault: logged by `from`, nothing else.
void reportObjectiveDone(host::Component& from, int completeValue);

}  // namespace groundworks
