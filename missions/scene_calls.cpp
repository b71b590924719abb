/*
 * Looks up the scene's ProgressBar or GameManager on each call and forwards to it, falling back to
 * a single log line through logOnce when there is none.
 */
#include "missions/scene_calls.h"

#include <string>

#include "flow/game_manager.h"
#include "host/scene/scene.h"
#include "missions/progress_bar.h"

namespace groundworks {

// The flag belongs to the caller and is set here by reference, so two different messages sharing
// one flag would show only the first.
void logOnce(const host::Component& from, std::string_view what, bool& said) {
  if (said) return;
  said = true;
  from.log(std::string(from.kindName()) + " on \"" + from.object().path() + "\": " + std::string(what));
}

void progressOnSceneBar(host::Component& from, int completeValue, bool& said) {
  if (ProgressBar* bar = from.scene().findObjectOfType<ProgressBar>()) {
    bar->Progress(completeValue);
    return;
  }
  logOnce(from, "the scene has no ProgressBar; the objective is not counted", said);
}

void gameOverOnSceneController(host::Component& from, bool& said) {
  if (GameManager* gm = findGameManager(from.scene())) {
    gm->GameOver();
    return;
  }
  logOnce(from, "the scene has no GameManager; the level cannot fail", said);
}

}  // namespace groundworks
