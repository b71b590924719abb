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
//   "Stars" + mode + "_" + index     int   1..3, the best rating of that level
//   "BestTime" + mode + "_" + index  float seconds of its fastest completed run
//
// The mode inside a per-mode key is read from "Mode" when the key is built.
//
// The store is outside input (a damaged or hand-edited file, a scenario):
// an int read from it may be anything, so whoever does arithmetic or indexes
// with one checks it first (isLevelIndex), the volumes come back inside 0..1,
// and storeFaults() names every key that holds what the game cannot use.
#include <string>
#include <vector>

namespace host {
class Preferences;
}

namespace groundworks::progress {

inline constexpr int kLevelsPerMode = 10;
// An index a level of a mode can have: 0 to kLevelsPerMode - 1.
constexpr bool isLevelIndex(int i) { return i >= 0 && i < kLevelsPerMode; }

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

// As stored (absent reads 0): any int, INT_MAX included.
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

// The stored volumes, clamped to 0..1; NaN reads 1, the first launch's value.
float soundVolume(const host::Preferences& p);
float musicVolume(const host::Preferences& p);

// The best run of a level (index 0-based). Absent, or a value the game
// cannot use (a damaged store), reads as no run: 0 stars, time 0.
std::string starsKey(int mode, int index);
std::string bestTimeKey(int mode, int index);
int bestStars(const host::Preferences& p, int mode, int index);
float bestTime(const host::Preferences& p, int mode, int index);
// Keeps the better of the stored best and this run: the most stars, and the
// shortest time. Returns true when either was improved.
bool recordRun(host::Preferences& p, int mode, int index, int stars, float seconds);

// One line for each progress key whose stored value the game cannot use as
// it is: "\"Level1\" holds 2147483647, outside 0 to 9", "\"Sound\" holds an
// int (3) where a float belongs; read as 0". The level and unlock keys are
// those of the stored mode, checked for modes 1 to 3 only.
std::vector<std::string> storeFaults(const host::Preferences& p);

}  // namespace groundworks::progress
