/*
 * Adapts a SceneLoader to the SceneSource interface: prepare() wraps the loader's result in a type
 * callers hold only by its base, and instantiate() unwraps it again.
 */
#include "host/content/scene_source.h"

namespace host {
namespace {

struct LoaderPrepared final : SceneSource::Prepared {
  std::shared_ptr<const PreparedScene> scene;
};

}  // namespace

std::shared_ptr<const SceneSource::Prepared> LoaderSceneSource::prepare(
    const std::string& nameOrPath, std::vector<ContentError>& errors) const {
  auto scene = loader_.prepare(nameOrPath, errors);
  // A wrapper around null would pass the caller's null test as success.
  if (!scene) return nullptr;
  auto p = std::make_shared<LoaderPrepared>();
  p->scene = std::move(scene);
  return p;
}

bool LoaderSceneSource::instantiate(const Prepared& prepared, Scene& scene,
                                    std::vector<ContentError>& errors) const {
  // Only this source's own preparations come back here.
  const auto& p = static_cast<const LoaderPrepared&>(prepared);
  return loader_.instantiate(*p.scene, scene, errors);
}

}  // namespace host
