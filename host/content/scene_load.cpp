#include "host/content/scene_load.h"

namespace host {

SceneLoad::SceneLoad(std::string name, const SceneSource& source) : name_(std::move(name)) {
  // The worker touches only the source (read-only) and its own result.
  worker_ = Worker([result = result_, &source, name = name_] {
    std::vector<ContentError> errors;
    auto prepared = source.prepare(name, errors);
    result->prepared = std::move(prepared);
    result->errors = std::move(errors);
    result->finished.store(true, std::memory_order_release);
  });
}

SceneLoad::~SceneLoad() = default;

void SceneLoad::join() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace host
