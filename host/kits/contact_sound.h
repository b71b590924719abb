#pragma once
// A sound where things are set down: plays `clip` once through the
// AudioSource beside it when a contact with its object begins (a log laid on
// the rack, a stone dropped in the zone, a wreck into the crusher), only for
// objects tagged `tag` when one is given, and not in the first second after
// it is switched on, when what starts in it is only being placed.
#include <string>

#include "host/scene/asset_ref.h"
#include "host/scene/component.h"

namespace host {

class ContactSound : public Component {
 public:
  ClipRef clip{"thud"};
  std::string tag;  // empty: any object

  void onEnable() override;
  void onTriggerEnter(SceneObject& other) override;
  void onCollisionEnter(SceneObject& other) override;

 private:
  void heard(SceneObject& other);
  double enabledAt_ = 0.0;
};

}  // namespace host
