#pragma once
// Where the scene manager gets its scenes: prepare (any thread, touches no
// Scene) and instantiate (main thread). LoaderSceneSource serves scene files
// through the SceneLoader; tests serve scenes built in code.
#include <memory>
#include <string>
#include <vector>

#include "host/content/loader.h"

namespace host {

class Scene;

class SceneSource {
 public:
  // A scene ready to build, as the source prepared it.
  struct Prepared {
    virtual ~Prepared() = default;
  };

  virtual ~SceneSource() = default;
  // Must be safe to call from a worker thread. nullptr when there are errors.
  virtual std::shared_ptr<const Prepared> prepare(const std::string& nameOrPath,
                                                  std::vector<ContentError>& errors) const = 0;
  virtual bool instantiate(const Prepared& prepared, Scene& scene,
                           std::vector<ContentError>& errors) const = 0;
};

class LoaderSceneSource final : public SceneSource {
 public:
  explicit LoaderSceneSource(const SceneLoader& loader) : loader_(loader) {}
  std::shared_ptr<const Prepared> prepare(const std::string& nameOrPath,
                                          std::vector<ContentError>& errors) const override;
  bool instantiate(const Prepared& prepared, Scene& scene,
                   std::vector<ContentError>& errors) const override;
  const SceneLoader& loader() const { return loader_; }

 private:
  const SceneLoader& loader_;
};

}  // namespace host
