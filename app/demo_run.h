#pragma once
// `groundworks` where no window can open: the game plays the road of one
// level by itself through its real scenes (the splash, the menus, the
// loading screen, the level with its briefing and meter, the completion,
// the unlock, the next level) and tells as it goes what a player would see
// (app/screen_reader.h). It plays on a private store, so the player's own
// progress is never touched; the log goes to the usual log file.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/options.h"

namespace app {

// `why`: what kept the window from opening, said first.
int runDemo(const Options& options, const std::string& why, std::ostream& out, std::ostream& err);

// The play-through it follows: the installed one beside the content, else
// the checkout's tests/scenarios/excavator_road_of_level_1.json.
std::filesystem::path demoScenario();

}  // namespace app
