/*
 * Builds the store's keys and reads, writes and checks the values under them. Per-mode keys follow
 * the mode stored at that moment, so setMode() must come before the level index of a newly chosen
 * mode is read or written. Best runs and volumes come back with unusable values replaced, while
 * mode, level index and unlocked count come back raw. storeFaults() reports and changes nothing.
 */
#include "flow/progress.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "host/services/preferences.h"

namespace groundworks::progress {

int mode(const host::Preferences& p) { return p.getInt(kMode); }
void setMode(host::Preferences& p, int m) { p.setInt(kMode, m); }

std::string levelKey(const host::Preferences& p) { return "Level" + std::to_string(mode(p)); }
std::string unlockedKey(const host::Preferences& p) {
  return "UnlockedLevels" + std::to_string(mode(p));
}

int levelIndex(const host::Preferences& p) { return p.getInt(levelKey(p)); }
void setLevelIndex(host::Preferences& p, int index) { p.setInt(levelKey(p), index); }
int unlockedCount(const host::Preferences& p) { return p.getInt(unlockedKey(p)); }

bool applyUnlockRule(host::Preferences& p, int completed) {
  const int unlocked = unlockedCount(p);
  // With a count of 3, completing index 3 stores 4, while replaying index 2 changes nothing. The
  // last rise is from 9 to 10. Testing the count before adding also keeps a stored INT_MAX from
  // overflowing.
  if (completed != unlocked || unlocked > kLevelsPerMode - 1) return false;
  p.setInt(unlockedKey(p), unlocked + 1);
  return true;
}

bool tutorialDone(const host::Preferences& p) { return p.getInt(kTutorial) == 1; }
bool tutorialPending(const host::Preferences& p) { return p.getInt(kTutorial) == 0; }
void setTutorialDone(host::Preferences& p) { p.setInt(kTutorial, 1); }

std::string starsKey(int m, int index) {
  return "Stars" + std::to_string(m) + "_" + std::to_string(index);
}
std::string bestTimeKey(int m, int index) {
  return "BestTime" + std::to_string(m) + "_" + std::to_string(index);
}

int bestStars(const host::Preferences& p, int m, int index) {
  const int s = p.getInt(starsKey(m, index));
  return s >= 1 && s <= 3 ? s : 0;
}

float bestTime(const host::Preferences& p, int m, int index) {
  const float t = p.getFloat(bestTimeKey(m, index));
  return std::isfinite(t) && t > 0.0f ? t : 0.0f;
}

// Stars and time are judged apart, so one run may improve just one of them: with 2 stars and 100 s
// stored, a run of 2 stars in 95 s keeps the stars, stores 95 and returns true. Unusable stored
// values read as 0 here, so the next valid run replaces them.
bool recordRun(host::Preferences& p, int m, int index, int stars, float seconds) {
  bool better = false;
  if (stars >= 1 && stars <= 3 && stars > bestStars(p, m, index)) {
    p.setInt(starsKey(m, index), stars);
    better = true;
  }
  const float best = bestTime(p, m, index);
  if (std::isfinite(seconds) && seconds > 0.0f && (best == 0.0f || seconds < best)) {
    p.setFloat(bestTimeKey(m, index), seconds);
    better = true;
  }
  return better;
}

namespace {

// NaN is caught first because std::clamp's comparisons are false for it and would let it through.
float volume(float stored) { return std::isnan(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f); }

std::string shown(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// An int key: absent is fine, a float there is a fault, and so is an int
// outside [low, high].
void checkInt(const host::Preferences& p, const std::string& key, int low, int high,
              std::vector<std::string>& out) {
  // find() rather than getInt(), which reads an absent key as 0 and so could not tell it from a
  // stored 0.
  const host::PrefValue* v = p.find(key);
  if (!v) return;
  const std::string named = "\"" + key + "\" holds ";
  if (const float* f = std::get_if<float>(v)) {
    out.push_back(named + "a float (" + shown(*f) + ") where an int belongs; read as 0");
    return;
  }
  const int i = std::get<int>(*v);
  if (i < low || i > high)
    out.push_back(named + std::to_string(i) + ", outside " + std::to_string(low) + " to " + std::to_string(high));
}

void checkVolume(const host::Preferences& p, const char* key, std::vector<std::string>& out) {
  const host::PrefValue* v = p.find(key);
  if (!v) return;
  const std::string named = std::string("\"") + key + "\" holds ";
  if (const int* i = std::get_if<int>(v)) {
    out.push_back(named + "an int (" + std::to_string(*i) + ") where a float belongs; read as 0");
    return;
  }
  const float f = std::get<float>(*v);
  // The negated form also catches NaN, for which both comparisons are false. A stored 1.5 is
  // reported as read as 1.
  if (!(f >= 0.0f && f <= 1.0f)) out.push_back(named + shown(f) + ", outside 0 to 1; read as " + shown(volume(f)));
}

}  // namespace

float soundVolume(const host::Preferences& p) { return volume(p.getFloat(kSound)); }
float musicVolume(const host::Preferences& p) { return volume(p.getFloat(kMusic)); }

std::vector<std::string> storeFaults(const host::Preferences& p) {
  std::vector<std::string> out;
  checkInt(p, kMode, 0, 3, out);
  const int m = mode(p);
  if (m >= 1 && m <= 3) {
    checkInt(p, levelKey(p), 0, kLevelsPerMode - 1, out);
    checkInt(p, unlockedKey(p), 0, kLevelsPerMode, out);
  }
  checkInt(p, kTutorial, INT_MIN, INT_MAX, out);  // any int is a state; a float is not
  checkVolume(p, kSound, out);
  checkVolume(p, kMusic, out);
  return out;
}

}  // namespace groundworks::progress
