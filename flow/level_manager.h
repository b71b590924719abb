#pragma once
// LevelManager, the level roster: every level of every mode lives in the one
// gameplay scene as an inactive level root; the roster activates exactly one
// of them when the scene starts, the one for the stored mode and level index
// (or, in mode 1 before the tutorial is done, the tutorial instead).
//
// At start it writes a log line for each progress key the store holds a
// value of that the game cannot use (progress::storeFaults).
// A stored level index outside the mode's list (a damaged or hand-edited
// store) activates nothing and writes a line to the log; the HUD's menu
// button still leads out of the level. The roster never clamps: playing
// another level than the stored one would make the next-level and unlock
// steps act on a level that was not played.
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class LevelManager : public host::Component {
 public:
  host::Ref<host::SceneObject> env;
  host::Ref<host::SceneObject> tutorial;
  std::vector<host::Ref<host::SceneObject>> Levels1;
  std::vector<host::Ref<host::SceneObject>> Levels2;
  std::vector<host::Ref<host::SceneObject>> Levels3;
  bool testLevel = false;  // level-editor switch: play testLevelNum
  int testLevelNum = 1;

  void awake() override;
  void start() override;

  // Activates the level root for the stored mode and level index.
  void AtStart();

  // The list of level roots of a mode (1..3); nullptr for any other mode.
  const std::vector<host::Ref<host::SceneObject>>* levelsOf(int mode) const;
  // The level root at `index` of the mode's list, or nullptr when the mode
  // has no list or the index is outside it.
  host::SceneObject* levelRoot(int mode, int index) const;
  int curLevel() const { return curLevel_; }

 private:
  int curLevel_ = 0;
};

}  // namespace groundworks
