// The gameplay scene played from a store the game did not write: the ends of
// the int range, -1, a float where an int belongs, NaN and huge volumes in
// the keys the level flow reads. The game keeps running (under the
// sanitizers too: no overflow on the way), plays no level it cannot name,
// reports no level number it made up, keeps its volumes in 0 to 1, and says
// in the log which key it could not use.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/progress.h"
#include "host/audio/audio_source.h"
#include "tests/flow/gameplay_world.h"

namespace groundworks {
namespace {

using testing_support::GameplayWorld;

struct HostileStore {
  const char* name;
  std::function<void(host::Preferences&)> write;
  const char* logged;  // part of a log line
};

// Test listings show the case by its name.
void PrintTo(const HostileStore& c, std::ostream* os) { *os << c.name; }

auto ints(std::initializer_list<std::pair<const char*, int>> values) {
  std::vector<std::pair<std::string, int>> v(values.begin(), values.end());
  return [v](host::Preferences& p) {
    for (const auto& [key, value] : v) p.setInt(key, value);
  };
}
auto oneFloat(const char* key, float value) {
  return [key, value](host::Preferences& p) { p.setFloat(key, value); };
}

const HostileStore kCases[] = {
    {"LevelAtIntMax", ints({{"Level1", INT_MAX}}), "store: \"Level1\" holds 2147483647, outside 0 to 9"},
    {"LevelAtIntMin", ints({{"Level1", INT_MIN}}), "store: \"Level1\" holds -2147483648, outside 0 to 9"},
    {"LevelMinusOne", ints({{"Level1", -1}}), "store: \"Level1\" holds -1, outside 0 to 9"},
    {"LevelAsFloat", oneFloat("Level1", 2.5f), "store: \"Level1\" holds a float (2.5) where an int belongs"},
    {"LevelAsNaN", oneFloat("Level1", NAN), "store: \"Level1\" holds a float (nan) where an int belongs"},
    {"ModeAtIntMax", ints({{"Mode", INT_MAX}}), "store: \"Mode\" holds 2147483647, outside 0 to 3"},
    {"ModeMinusOne", ints({{"Mode", -1}}), "store: \"Mode\" holds -1, outside 0 to 3"},
    {"ModeAsFloat", oneFloat("Mode", 1.0f), "store: \"Mode\" holds a float (1) where an int belongs"},
    {"UnlockedAtIntMax", ints({{"UnlockedLevels1", INT_MAX}, {"Level1", 9}}),
     "store: \"UnlockedLevels1\" holds 2147483647, outside 0 to 10"},
    {"UnlockedAtIntMin", ints({{"UnlockedLevels1", INT_MIN}}),
     "store: \"UnlockedLevels1\" holds -2147483648, outside 0 to 10"},
    {"TutorialAsFloat", oneFloat("Tutorial", 1.0f), "store: \"Tutorial\" holds a float (1) where an int belongs"},
    {"SoundNaN", oneFloat("Sound", NAN), "store: \"Sound\" holds nan, outside 0 to 1; read as 1"},
    {"MusicHuge", oneFloat("bgMusic", 1e30f), "store: \"bgMusic\" holds 1e+30, outside 0 to 1; read as 1"},
    {"MusicNegativeInfinity", oneFloat("bgMusic", -INFINITY), "store: \"bgMusic\" holds -inf, outside 0 to 1; read as 0"},
    {"SoundAsInt", ints({{"Sound", INT_MIN}}), "store: \"Sound\" holds an int (-2147483648) where a float belongs"},
};

class HostileStores : public ::testing::TestWithParam<HostileStore> {};

// A level event's number ("Level_Start3") is a level of the game: 1 to 10.
bool namesARealLevel(const std::string& event) {
  if (event.rfind("Level_", 0) != 0) return true;
  const std::size_t digits = event.find_first_of("-0123456789");
  if (digits == std::string::npos) return true;
  const std::string number = event.substr(digits);
  return number.size() <= 2 && number[0] != '-' && std::stoi(number) >= 1 && std::stoi(number) <= 10;
}

TEST_P(HostileStores, TheGameplaySceneStillPlaysAndSaysWhichKey) {
  const HostileStore& c = GetParam();
  GameplayWorld w;
  progress::setMode(w.engine.prefs, 1);
  progress::setTutorialDone(w.engine.prefs);
  w.engine.prefs.setFloat(progress::kSound, 0.5f);
  w.engine.prefs.setFloat(progress::kMusic, 0.5f);
  c.write(w.engine.prefs);
  ASSERT_TRUE(w.load());

  // Play it out: a while in the level, its completion, then on to the next.
  w.seconds(1.0);
  auto* gm = w.engine.scene.findObjectOfType<GameManager>();
  ASSERT_TRUE(gm);
  for (const auto& source : {gm->bgSource, gm->audioSource}) {
    ASSERT_TRUE(source);
    EXPECT_GE(source->volume(), 0.0f);
    EXPECT_LE(source->volume(), 1.0f);
  }
  gm->LevelComplete();
  w.seconds(5.0);
  gm->btn_Next();
  w.seconds(2.0);

  // Said once each time the gameplay scene starts, not once a frame.
  const auto starts = std::count(w.sink.scenes.begin(), w.sink.scenes.end(), "Gameplay");
  ASSERT_GE(starts, 1);
  int logged = 0;
  for (const std::string& line : w.lines) logged += line.find(c.logged) != std::string::npos;
  EXPECT_EQ(logged, starts) << "expected a log line with: " << c.logged;
  for (const std::string& event : w.sink.analytics) EXPECT_TRUE(namesARealLevel(event)) << event;
  EXPECT_GE(w.engine.clock.frame(), 8u * 60u) << "the frames kept coming";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileStores, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace groundworks
