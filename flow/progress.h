#pragma once
// The progress store: the game's only persistent state, kept in the host's
// preferences store. This is the one place that knows the keys, their types
// and numbering rules; every component goes through it.
//
//   "Mode"                  int   1..3, 0 = none chosen
//   "Level" + mode          int   level index of that mode, 0-based
//   "UnlockedLevels" + mode int   0..10: every index <= this may be chosen
//   "Tutorial"              int   1 once the tutorial is finished or skipped
//   "Sound", "bgMusic"      float volumes 0..1
//   "First"                 int   1 once the volumes got their first values
//   "agreed"                int   1 once the privacy policy was accepted
//
// The mode inside a per-mode key is read from "Mode" when the key is built.
#include <string>

namespace host {
class Preferences;
}

namespace groundworks::progress {

inline constexpr int kLevelsPerMode = 10;

inline constexpr const char* kMode = "Mode";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kMusic = "bgMusic";
inline constexpr const char* kFirst = "First";
inline constexpr const char* kAgreed = "agreed";

int mode(const host::Preferences& p);
void setMode(host::Preferences& p, int mode);

// "Level" + the stored mode, and "UnlockedLevels" + the stored mode.
std::string levelKey(const host::Preferences& p);
std::string unlockedKey(const host::Preferences& p);

int levelIndex(const host::Preferences& p);
void setLevelIndex(host::Preferences& p, int index);
int unlockedCount(const host::Preferences& p);

// The unlock rule: completing the level at index `completed` raises the
// unlocked count by one when the index equals the count and the count is at
// most 9. Returns true when it rose.
bool applyUnlockRule(host::Preferences& p, int completed);

// "Tutorial" reads 1: the joystick icon follows the level index.
bool tutorialDone(const host::Preferences& p);
// "Tutorial" reads 0 (or is absent): mode 1 plays the tutorial instead of a
// level. Any other value is neither done nor pending.
bool tutorialPending(const host::Preferences& p);
void setTutorialDone(host::Preferences& p);

float soundVolume(const host::Preferences& p);
float musicVolume(const host::Preferences& p);

}  // namespace groundworks::progress
