#pragma once
// Reads content/game.json into the engine's settings: every text member of
// every section, as "section.key" ("webPages.gameStore" -> its address).
// Addresses of the "webPages" section must be http(s) web addresses, since
// they are handed to the system's page opener; one that is not is left out
// and named in the log. A missing or broken file leaves the settings as they
// were and writes one log line saying why; the game still runs (a page
// without an address is then not opened).
#include <filesystem>

namespace host {
class Engine;
}

namespace groundworks {

bool loadGameSettings(host::Engine& engine, const std::filesystem::path& file);

}  // namespace groundworks
