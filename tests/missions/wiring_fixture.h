#pragma once
// Level wiring as a content designer writes it: a content folder of one scene
// (removed afterwards) that `groundworks check` reads and a world loads, and
// the level flow controller a level's calls reach, with its panels and
// effects all on itself or on one inactive panel.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/check_command.h"
#include "host/services/scratch_dir.h"

namespace groundworks::testing_support {

struct OneScene {
  host::ScratchDir dir{"gw-wiring"};
  const std::filesystem::path& root = dir.path();
  explicit OneScene(const std::string& text) {
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Main.json") << text;
  }
  std::string check(int& code) const {
    std::ostringstream out, err;
    code = app::runCheck(root, out, err);
    return out.str() + err.str();
  }
};

inline constexpr const char* kFlow = R"(
  {"name": "Panel", "active": false},
  {"name": "Flow", "components": [
    {"kind": "Image"}, {"kind": "ParticleSystem", "fields": {"emitting": false}}, {"kind": "AudioSource"},
    {"kind": "GameManager", "fields": {
      "loadingAds": "/Panel", "explosions": "/Panel", "execBase": "/Panel", "pnGamePlay": "/Panel",
      "pnPause": "/Panel", "pnGameOver": "/Panel", "pnLevelComplete": "/Panel", "nextButton": "/Panel",
      "moreLevels": "/Panel", "pnPleaseWait": "/Panel", "audioSource": ".", "bgSource": ".",
      "blkScreen": ".", "congratsParticles": "."}}]})";

// A scene of the level flow controller and `objects`.
inline std::string withFlow(const std::string& objects) {
  return std::string(R"({"objects": [)") + kFlow + ", " + objects + "]}";
}

}  // namespace groundworks::testing_support
