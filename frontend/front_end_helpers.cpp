#include "frontend/front_end_helpers.h"

#include <string>

#include "host/scene/component.h"
#include "host/engine/engine.h"

namespace groundworks::frontend {

void openWebPage(host::Component& from, std::string_view settingKey) {
  const auto& settings = from.engine().settings;
  const auto it = settings.find(settingKey);
  if (it == settings.end() || it->second.empty()) {
    from.log("no web address in the game's settings for \"" + std::string(settingKey) + "\"");
    return;
  }
  from.engine().services.openUrl(it->second);
}

}  // namespace groundworks::frontend
