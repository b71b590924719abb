#pragma once
// Builds a PreparedScene into a Scene (main thread). Returns false and builds
// nothing when a fault is found that prepare could not see.
#include <vector>

#include "host/content/prepared_scene.h"

namespace host::content {

bool buildScene(const PreparedScene& scene, Scene& into, std::vector<ContentError>& errors);

}  // namespace host::content
