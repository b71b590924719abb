#include "host/content/scene_manager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "host/engine/engine.h"

namespace host {
namespace {

// A held load reports at most this much until its activation is released.
constexpr float kHeldProgress = 0.9f;

}  // namespace

SceneManager::SceneManager(Engine& engine, const SceneSource& source, SceneManagerOptions options)
    : engine_(engine), source_(source), options_(options) {}

SceneManager::~SceneManager() {
  // A caller may still hold a load after the manager is gone, so the workers are joined here. They
  // read source_ by reference, so the source must outlive this object.
  for (auto& load : loads_) load->join();
}

SceneManager* SceneManager::of(Engine& engine) {
  return dynamic_cast<SceneManager*>(engine.sceneChanger);
}

std::string SceneManager::sceneNameOf(const std::string& nameOrPath) {
  const std::filesystem::path p(nameOrPath);
  // Other dots stay part of the name: "level.v2" comes back whole.
  if (p.extension() == ".json") return p.stem().string();
  return nameOrPath;
}

void SceneManager::loadScene(std::string nameOrPath) { requested_ = std::move(nameOrPath); }

bool SceneManager::loadSceneNow(const std::string& nameOrPath) {
  std::vector<ContentError> errors;
  auto prepared = source_.prepare(nameOrPath, errors);
  if (!prepared) {
    report(nameOrPath, std::move(errors));
    return false;
  }
  return replaceScene(nameOrPath, *prepared);
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string nameOrPath) {
  // The constructor is private and open to SceneManager as a friend, which std::make_shared is
  // not.
  std::shared_ptr<SceneLoad> load(new SceneLoad(std::move(nameOrPath), source_));
  loads_.push_back(load);
  return load;
}

void SceneManager::endOfFrame() {
  bool changed = false;
  if (requested_) {
    const std::string name = std::move(*requested_);
    // Cleared before the load runs, so a request made while the new scene is being built is kept
    // for the next frame.
    requested_.reset();
    changed = loadSceneNow(name);
  }
  // Index loop, by value: a new scene's awake() may start further loads.
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    std::shared_ptr<SceneLoad> load = loads_[i];
    if (!load->prepared_ && !load->done_) advance(*load);
    // One change per frame: a direct request this frame goes first.
    if (load->prepared_ && load->allowActivation_ && !load->done_ && !changed) {
      changed = replaceScene(load->name_, *load->result_->prepared);
      load->done_ = true;
      // The branch is entered only with changed false, so by now it holds this load's own outcome.
      load->failed_ = !changed;
      if (changed) load->progress_ = 1.0f;
    }
  }
  std::erase_if(loads_, [](const std::shared_ptr<SceneLoad>& l) { return l->done_; });
}

void SceneManager::advance(SceneLoad& load) {
  const bool headless = options_.headlessSharePerFrame > 0.0f;
  // Without threads the file is prepared by join() below, on this thread.
  const bool finished = load.result_->finished.load(std::memory_order_acquire) || !Worker::threaded();
  if (headless) {
    ++load.frames_;
    const float share = std::min(kHeldProgress, load.frames_ * options_.headlessSharePerFrame);
    // The worker is met at the fixed point where the share reaches 0.9.
    if (share < kHeldProgress) {
      load.progress_ = share;
      return;
    }
  } else if (!finished) {
    return;  // progress says only what is done: nothing until the file is ready
  }
  load.join();
  if (!load.result_->prepared) {
    load.done_ = true;
    load.failed_ = true;
    report(load.name_, std::move(load.result_->errors));
    return;
  }
  load.prepared_ = true;
  load.progress_ = kHeldProgress;
}

bool SceneManager::replaceScene(const std::string& nameOrPath,
                                const SceneSource::Prepared& prepared) {
  Scene& scene = engine_.scene;
  scene.clearForSceneLoad();
  std::vector<ContentError> errors;
  if (!source_.instantiate(prepared, scene, errors)) {
    report(nameOrPath, std::move(errors));
    return false;
  }
  const std::string name = sceneNameOf(nameOrPath);
  scene.setName(name);
  if (engine_.events) engine_.events->record("scene", nlohmann::json{{"name", name}});
  return true;
}

void SceneManager::report(const std::string& nameOrPath, std::vector<ContentError> errors) {
  // Errors: the scene the game asked for is not there, so the terminal says why.
  for (const ContentError& e : errors) engine_.log.error(e.describe());
  engine_.log.error("Scene \"" + sceneNameOf(nameOrPath) + "\" not loaded: " +
                    std::to_string(errors.size()) + " content error" +
                    (errors.size() == 1 ? "" : "s"));
  lastErrors_ = std::move(errors);
}

}  // namespace host
