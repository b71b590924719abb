/*
 * Finds a page address in the engine's settings, asks the services to open it and reports the
 * result through the scene's PageNote. The note then counts its own time per frame and clears its
 * text.
 */
#include "frontend/front_end_helpers.h"

#include <string>

#include "host/scene/component.h"
#include "host/engine/engine.h"
#include "host/scene/scene.h"
#include "host/services/services.h"
#include "host/ui/text.h"

namespace groundworks::frontend {

void openWebPage(host::Component& from, std::string_view settingKey) {
  const auto& settings = from.engine().settings;
  const auto it = settings.find(settingKey);
  if (it == settings.end() || it->second.empty()) {
    from.log("no web address in the game's settings for \"" + std::string(settingKey) + "\"");
    return;
  }
  host::Services& services = from.engine().services;
  // openUrl stands first, so the request is made even when no opener exists; success needs both to
  // be true.
  const bool opened = services.openUrl(it->second) && services.hasUrlOpener();
  if (PageNote* note = from.scene().findObjectOfType<PageNote>())
    note->say(opened ? "Opening " + it->second + " in your browser"
                     : "No browser opened. The page is " + it->second);
}

void PageNote::say(const std::string& line) {
  if (host::Text* text = object().getComponent<host::Text>()) text->setText(line);
  // Restarting the count gives a new line its full time even if it replaces one still showing.
  shownFor_ = 0.0f;
  if (host::Text* text = object().getComponent<host::Text>()) text->setAlpha(1.0f);
}

void PageNote::update() {
  host::Text* text = object().getComponent<host::Text>();
  if (!text || text->text().empty()) return;
  shownFor_ += engine().clock.unscaledDeltaTime();
  if (shownFor_ > seconds) text->setText("");
}

}  // namespace groundworks::frontend
