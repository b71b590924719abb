#pragma once
// The scene manager: loads scenes by name, now or in the background, and
// carries out a requested change at the end of the frame (phase 10).
//
// A change clears the scene (objects marked to survive scene loads stay),
// builds the new one, records its name on the engine's Scene and sends a
// "scene" event. A scene with content errors is not loaded: every error goes
// to the debug log and the current scene stays, so a bad file is reported by
// the game instead of ending it.
//
// Background loads: on the desktop, progress follows the worker thread. In
// headless runs nothing may depend on how fast that thread is, so progress
// rises by a set share per frame and the worker is waited for when it would
// pass 0.9; a replay of the same steps loads on the same frame every time.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/content/scene_load.h"
#include "host/content/scene_source.h"
#include "host/engine/systems.h"

namespace host {

class Engine;

struct SceneManagerOptions {
  // > 0: headless pacing, this share of progress per frame. 0: free-running.
  float headlessSharePerFrame = 0.0f;
};

class SceneManager final : public SceneChanger {
 public:
  SceneManager(Engine& engine, const SceneSource& source, SceneManagerOptions options = {});
  ~SceneManager() override;
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The manager installed as `engine.sceneChanger`, or nullptr.
  static SceneManager* of(Engine& engine);

  // Replaces the current scene at the end of this frame; the last request wins.
  void loadScene(std::string nameOrPath);
  // Replaces the current scene at once (start-up, between frames). False when
  // it had content errors: they are logged and the current scene stays.
  bool loadSceneNow(const std::string& nameOrPath);
  // Starts a background load with its activation held back.
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string nameOrPath);

  void endOfFrame() override;

  // Errors of the last load that failed (kept until the next failure).
  const std::vector<ContentError>& lastErrors() const { return lastErrors_; }

  // The scene name recorded for a name or a file path ("a/b/level.json" -> "level").
  static std::string sceneNameOf(const std::string& nameOrPath);

 private:
  void advance(SceneLoad& load);
  bool replaceScene(const std::string& nameOrPath, const SceneSource::Prepared& prepared);
  void report(const std::string& nameOrPath, std::vector<ContentError> errors);

  Engine& engine_;
  const SceneSource& source_;
  SceneManagerOptions options_;
  std::optional<std::string> requested_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<ContentError> lastErrors_;
};

}  // namespace host
