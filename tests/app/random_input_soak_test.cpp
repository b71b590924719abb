// A random player, for a bounded run through the real game from its first
// scene: taps, holds and drags anywhere on the screen with up to three
// fingers, keys from the bindings file and from the rest of the keyboard,
// gamepad sticks at random deflections. Whatever is pressed, the game keeps
// running, logs no error, and leaves a store that opens whole. Under the
// asan preset this is the sanitizers' soak.
//
// GW_SOAK_SECONDS bounds the wall time (default 60), GW_SOAK_SEED picks the
// run (default 1); the seed is printed so a failure can be played again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "host/services/preferences.h"
#include "host/services/scratch_dir.h"

namespace {

double envNumber(const char* name, double fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atof(v) : fallback;
}

std::vector<std::string> keysOf(const host::Bindings& b) {
  std::vector<std::string> keys = {"Escape", "Return", "P", "F1", "Space", "Tab", "Z", "1"};
  for (const auto& a : b.axes) {
    keys.insert(keys.end(), a.negative.begin(), a.negative.end());
    keys.insert(keys.end(), a.positive.begin(), a.positive.end());
  }
  for (const auto& button : b.buttons) keys.insert(keys.end(), button.keys.begin(), button.keys.end());
  return keys;
}

TEST(RandomInputSoak, TheGameKeepsRunningWhateverIsPressed) {
  const auto seed = static_cast<unsigned>(envNumber("GW_SOAK_SEED", 1));
  const double seconds = envNumber("GW_SOAK_SECONDS", 60);
  std::printf("soak: seed %u for %.0f s\n", seed, seconds);
  host::ScratchDir data("gw-soak");
  app::GameSetup setup;
  setup.contentRoot = GW_CONTENT_DIR;
  setup.dataDir = data.path();
  setup.headless = true;
  auto game = std::make_unique<app::Game>(setup);
  ASSERT_EQ(game->setupError(), "");
  std::vector<std::string> errors;
  game->engine.log.addSink([&](const host::LogLine& l) {
    if (l.level == host::LogLevel::Error) errors.push_back(l.text);
  });
  const std::string first = game->engine.settings["scenes.first"];
  ASSERT_TRUE(game->scenes.loadSceneNow(first));

  std::mt19937 rng(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const std::vector<std::string> keys = keysOf(game->ui->input.bindings());
  const std::vector<std::string> sticks = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
  bool down[3] = {false, false, false};
  host::Vec2 at[3] = {};
  std::uint64_t frames = 0;
  int quits = 0;
  std::string lastScene;
  std::map<std::string, int> visits;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    host::Input& input = game->ui->input;  // a restart makes a new one
    // Most touches are taps (a few pixels of wobble), some are drags.
    for (int f = 0; f < 3; ++f) {
      if (!down[f] && chance(f == 0 ? 0.08 : 0.02)) {
        at[f] = {uniform(0, 1920), uniform(0, 1080)};
        input.pointerDown(at[f], f);
        down[f] = true;
      } else if (down[f] && chance(0.3)) {
        at[f] = chance(0.1) ? host::Vec2{uniform(0, 1920), uniform(0, 1080)}
                            : at[f] + host::Vec2{uniform(-3, 3), uniform(-3, 3)};
        input.pointerMove(at[f], f);
      } else if (down[f] && chance(0.2)) {
        input.pointerUp(at[f], f);
        down[f] = false;
      }
    }
    if (chance(0.1)) {
      const std::string& k = keys[rng() % keys.size()];
      chance(0.5) ? input.keyDown(k) : input.keyUp(k);
    }
    if (chance(0.05)) input.gamepadAxis(sticks[rng() % sticks.size()], uniform(-1, 1));
    host::runFrame(game->engine, 1.0 / 60.0);
    ++frames;
    ASSERT_FALSE(game->engine.scene.name().empty()) << "no scene after frame " << frames;
    if (game->engine.scene.name() != lastScene) {
      lastScene = game->engine.scene.name();
      ++visits[lastScene];
    }
    if (game->engine.quitRequested()) {
      // The player found Exit: start the game again on the same store, as a
      // player would, and go on.
      ++quits;
      game->engine.prefs.flush();
      game.reset();
      game = std::make_unique<app::Game>(setup);
      ASSERT_EQ(game->setupError(), "");
      game->engine.log.addSink([&](const host::LogLine& l) {
        if (l.level == host::LogLevel::Error) errors.push_back(l.text);
      });
      ASSERT_TRUE(game->scenes.loadSceneNow(first));
    }
  }
  std::printf("soak: %llu frames, %d restarts\n", static_cast<unsigned long long>(frames), quits);
  for (const auto& [scene, n] : visits) std::printf("soak: scene %s %d times\n", scene.c_str(), n);
  for (const std::string& e : errors) ADD_FAILURE() << "logged an error: " << e;
  EXPECT_GT(frames, 600u) << "the run did not get far enough to mean anything";
  ASSERT_TRUE(game->engine.prefs.flush());
  game.reset();
  host::Log log;
  std::vector<std::string> lines;
  log.addSink([&](const host::LogLine& l) { lines.push_back(l.text); });
  host::Preferences reopened;
  EXPECT_TRUE(reopened.open(data.path() / "config", log));
  for (const std::string& l : lines) EXPECT_EQ(l.find("damaged"), std::string::npos) << l;
}

}  // namespace
