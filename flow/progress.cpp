/*
 * Reads and writes progress through typed accessors over the preferences store. Nothing is cached:
 * each per-mode call reads the mode again to build its key, so setMode must come before a call
 * meant for the new mode.
 */
#include "flow/progress.h"

#include "host/services/preferences.h"

namespace groundworks::progress {

int mode(const host::Preferences& p) { return p.getInt(kMode); }
void setMode(host::Preferences& p, int m) { p.setInt(kMode, m); }

// Mode 2 gives "Level2"; with no mode chosen the key is "Level0".
std::string levelKey(const host::Preferences& p) { return "Level" + std::to_string(mode(p)); }
std::string unlockedKey(const host::Preferences& p) {
  return "UnlockedLevels" + std::to_string(mode(p));
}

int levelIndex(const host::Preferences& p) { return p.getInt(levelKey(p)); }
void setLevelIndex(host::Preferences& p, int index) { p.setInt(levelKey(p), index); }
int unlockedCount(const host::Preferences& p) { return p.getInt(unlockedKey(p)); }

bool applyUnlockRule(host::Preferences& p, int completed) {
  const int unlocked = unlockedCount(p);
  // Index 9 with a count of 9 still passes and gives 10; at 10 the second test stops any further
  // rise.
  if (completed != unlocked || unlocked > kLevelsPerMode - 1) return false;
  p.setInt(unlockedKey(p), unlocked + 1);
  return true;
}

bool tutorialDone(const host::Preferences& p) { return p.getInt(kTutorial) == 1; }
bool tutorialPending(const host::Preferences& p) { return p.getInt(kTutorial) == 0; }
void setTutorialDone(host::Preferences& p) { p.setInt(kTutorial, 1); }

float soundVolume(const host::Preferences& p) { return p.getFloat(kSound); }
float musicVolume(const host::Preferences& p) { return p.getFloat(kMusic); }

}  // namespace groundworks::progress
