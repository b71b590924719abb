#pragma once
// KeyRemap: the keys panel of the settings. Row i is the action `actions[i]`
// ("Throttle+" is the axis Throttle's positive key, "execBody-" its
// negative one, "hoistUp" a held button) named `names[i]`; its button's
// label (`labels[i]`) shows the name and the key. Listen(i) waits for the
// next key: it becomes the action's key, the player's keys are written to
// the config folder (Input::savePlayerKeys) and the row shows it; Escape
// gives up waiting and keeps the key.
#include <string>
#include <vector>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class Text;
}

namespace groundworks {

class KeyRemap : public host::Component {
 public:
  std::vector<std::string> actions;
  std::vector<std::string> names;
  std::vector<host::Ref<host::Text>> labels;
  host::Ref<host::Text> status;

  int listening = -1;  // the row waiting for a key (read back by tests)

  void onEnable() override;
  void update() override;
  void Listen(int row);

 private:
  void showRows();
};

// "Throttle+" -> ("Throttle", +1); "hoistUp" -> ("hoistUp", 0).
std::pair<std::string, int> actionSide(const std::string& action);

}  // namespace groundworks
