#include "missions/change_animation.h"

#include "host/kits/animation_player.h"
#include "host/scene/scene_object.h"

namespace groundworks {

void ChangeAnimation::Anim(const std::string& animName) {
  auto* player = object().getComponent<host::AnimationPlayer>();
  if (!player) {
    log("ChangeAnimation on " + object().path() + ": no AnimationPlayer to play \"" + animName + "\"");
    return;
  }
  player->play(animName);  // logs a name it has no clip for
}

}  // namespace groundworks
