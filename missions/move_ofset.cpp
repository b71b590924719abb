#include "missions/move_ofset.h"

#include "host/engine/engine.h"
#include "host/kits/mesh_renderer.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void MoveOfset::start() {
  if (auto* own = object().getComponent<host::MeshRenderer>()) rend = own;
}

void MoveOfset::update() {
  host::MeshRenderer* r = rend.get();
  if (!r) {
    if (!reported_) log("MoveOfset on " + object().path() + ": no renderer to scroll");
    reported_ = true;
    return;
  }
  // The product in the double precision game time is kept in.
  const double u = engine().clock.time() * static_cast<double>(scrollSpeed);
  r->material().setTextureOffset(host::kMainTex, {static_cast<float>(u), 0.0f});
}

}  // namespace groundworks
