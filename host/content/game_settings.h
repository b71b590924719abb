#pragma once
// content/game.json: the game's own settings (web addresses, scene names).
//
//   {
//     "webPages": {"developerStore": "https://...", "gameStore": "https://...",
//                  "privacyPolicy": "https://...", "consentPrivacyPolicy": "https://..."},
//     "scenes": {"consent": "Consent", "gameplay": "Gameplay", "first": "Consent"}
//   }
//
// Every key is required but "consentPrivacyPolicy" (the consent dialog's page),
// which is the main privacy page when left out. Addresses must be http(s) with no spaces or control
// characters, since they are handed to the system's page opener; scene names
// are plain names (no '/').
#include <filesystem>
#include <string>
#include <vector>

#include "host/content/loader.h"

namespace host {

class Engine;

struct GameSettings {
  std::string developerStorePage;
  std::string gameStorePage;
  std::string privacyPolicyPage;
  std::string consentPrivacyPolicyPage;
  std::string consentScene;
  std::string gameplayScene;
  std::string firstScene;
};

// False (with the faults in `errors`) when the file is missing or wrong. The
// keys that are right are read all the same; a faulty key is left empty.
bool readGameSettings(const std::filesystem::path& file, GameSettings& out,
                      std::vector<ContentError>& errors);

// Reads the file into Engine::settings, keyed "section.key"
// ("webPages.gameStore" -> its address). Every fault is a warning in the log
// naming its line and key; the keys that are right are taken and a faulty or
// missing one changes nothing, so the game still runs and a page without an
// address is then not opened.
bool loadGameSettings(Engine& engine, const std::filesystem::path& file);

}  // namespace host
