#pragma once
// A scene being loaded in the background with its activation held back, as
// the loading screen uses it: the file is read and prepared on a worker
// thread while progress() rises; a held load stops at 0.9 until
// setAllowActivation(true), and the scene takes over at the end of the frame
// in which it is both prepared and allowed (progress() 1, isDone() true).
//
// A load whose scene has content errors ends failed: isDone() and failed()
// are true, progress() stays below 0.9 and the current scene is kept.
// Main-thread object; only the worker's result crosses threads. Where there
// are no threads (the browser) the file is prepared on the main thread when
// the load is met at the end of a frame (host/core/worker.h).
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/content/scene_source.h"
#include "host/core/worker.h"

namespace host {

class SceneLoad {
 public:
  ~SceneLoad();
  SceneLoad(const SceneLoad&) = delete;
  SceneLoad& operator=(const SceneLoad&) = delete;

  const std::string& sceneName() const { return name_; }
  float progress() const { return progress_; }
  bool allowActivation() const { return allowActivation_; }
  void setAllowActivation(bool allow) { allowActivation_ = allow; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }

 private:
  friend class SceneManager;
  // What the worker hands back; shared so it outlives whichever side ends first.
  struct Result {
    std::atomic<bool> finished{false};
    std::shared_ptr<const SceneSource::Prepared> prepared;
    std::vector<ContentError> errors;
  };

  SceneLoad(std::string name, const SceneSource& source);
  // Waits for the worker and takes its result (main thread).
  void join();

  std::string name_;
  std::shared_ptr<Result> result_ = std::make_shared<Result>();
  Worker worker_;
  int frames_ = 0;
  float progress_ = 0.0f;
  bool allowActivation_ = false;
  bool prepared_ = false;  // worker joined, scene ready to build
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace host
