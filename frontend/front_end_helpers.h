#pragma once
// Small steps every front-end screen takes: showing a panel that may be
// missing from a scene's setup, leaving for another scene, opening one of the
// game's web pages. A setup fault (no panel, no scene manager, no address)
// writes a log line naming it and does nothing else.
#include <string>
#include <string_view>

#include "host/scene/component.h"

#include "flow/scene_steps.h"

namespace host {
class Component;
}  // namespace host

namespace groundworks::frontend {

// Settings keys of the web pages (content/game.json, "webPages" section).
inline constexpr std::string_view kDeveloperStorePage = "webPages.developerStore";
inline constexpr std::string_view kGameStorePage = "webPages.gameStore";
inline constexpr std::string_view kMenuPrivacyPage = "webPages.privacyPolicy";
inline constexpr std::string_view kConsentPrivacyPage = "webPages.consentPrivacyPolicy";

// Showing a panel and leaving for another scene are the game's own steps.
using groundworks::loadScene;
using groundworks::show;

// PageNote: a line of text that says, for `seconds`, what became of the
// last web page a button asked for.
class PageNote : public host::Component {
 public:
  float seconds = 5.0f;
  void say(const std::string& line);
  void update() override;

 private:
  float shownFor_ = 0.0f;
};

// Opens the page whose address the game's settings hold under `settingKey`,
// and says on screen (the scene's PageNote) where it points, or that no
// browser opened and where the page is.
void openWebPage(host::Component& from, std::string_view settingKey);

}  // namespace groundworks::frontend
