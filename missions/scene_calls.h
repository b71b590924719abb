#pragma once
// The calls the material and contact scripts make on the scene's single
// ProgressBar (one objective done) and GameManager (the level failed). Each
// is found by kind at the moment of the call and no copy is kept, so the bar
// of the level being played is the one that counts.
//
// A scene without one is a fault of the level's setup, but contacts repeat
// every step: the caller keeps a `said` flag so the fault is one log line
// naming the caller, then the call does nothing.
#include <string_view>

namespace host {
class Component;
}

namespace groundworks {

// Progress(completeValue) on the scene's ProgressBar.
void progressOnSceneBar(host::Component& from, int completeValue, bool& said);

// GameOver on the scene's GameManager.
void gameOverOnSceneController(host::Component& from, bool& said);

// Logs "<kind> on \"<path>\": <what>" the first time only.
void logOnce(const host::Component& from, std::string_view what, bool& said);

}  // namespace groundworks
