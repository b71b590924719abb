// The screen reader tells a headless run as a player would see it: settled
// texts once, buttons in brackets with their badges, bare numbers by what
// holds them, scenes, advertisements and unlocked levels from the event log.
#include "app/screen_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/engine/engine.h"
#include "host/scenario/event_log.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace app {
namespace {

struct Screen {
  host::Engine engine;
  host::EventLog events{engine.clock};
  std::ostringstream out;
  ScreenReader reader{engine, events, out};

  Screen() { engine.drawer = &reader; }
  ~Screen() { engine.drawer = nullptr; }

  host::Text& text(const std::string& name, const std::string& words, host::SceneObject* parent = nullptr) {
    host::SceneObject& o = engine.scene.createObject(name, parent);
    host::Text& t = o.addComponent<host::Text>();
    t.setText(words);
    return t;
  }
  host::SceneObject& button(const std::string& name) {
    host::SceneObject& o = engine.scene.createObject(name);
    o.addComponent<host::Button>();
    return o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) host::runFrame(engine, 1.0 / 60.0);
  }
  // What was told, without the time stamps.
  std::vector<std::string> told() const {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(11));
    return lines;
  }
};

TEST(ScreenReader, TellsATextOnceItHoldsStill) {
  Screen s;
  host::Text& briefing = s.text("Briefing", "");
  const std::string words = "Sand pit: dig sand.";
  // Typed out a letter a frame: only the whole sentence is told.
  for (std::size_t n = 1; n <= words.size(); ++n) {
    briefing.setText(words.substr(0, n));
    s.frames(1);
  }
  s.frames(ScreenReader::kSettleFrames + 5);
  EXPECT_EQ(s.told(), std::vector<std::string>{words});
  // Changed, it is told again; hidden and shown again, too.
  briefing.setText("Well done");
  s.frames(ScreenReader::kSettleFrames + 1);
  briefing.object().setActive(false);
  s.frames(2);
  briefing.object().setActive(true);
  s.frames(ScreenReader::kSettleFrames + 1);
  EXPECT_EQ(s.told(), (std::vector<std::string>{words, "Well done", "Well done"}));
}

TEST(ScreenReader, ButtonsShareALineAndNumbersAreNamedByTheirHolder) {
  Screen s;
  s.text("Label", "Next level", &s.button("NextButton"));
  host::SceneObject& level = s.button("Level3");
  s.text("Number", "3", &level);
  host::SceneObject& lock = s.engine.scene.createObject("lock", &level);
  s.text("Badge", "LOCKED", &lock);
  host::SceneObject& meter = s.engine.scene.createObject("Meter");
  s.text("Percent", "35%", &meter);
  host::Text& faded = s.text("Faded", "not seen");
  faded.setAlpha(0.0f);
  s.frames(ScreenReader::kSettleFrames + 1);
  EXPECT_EQ(s.told(), (std::vector<std::string>{"[Next level]  [3 LOCKED]", "Meter: 35%"}));
}

TEST(ScreenReader, ScenesAdvertisementsAndUnlocksFromTheEventLog) {
  Screen s;
  s.events.record("prefs", {{"key", "UnlockedLevels1"}, {"value", 1}});
  s.events.record("scene", {{"name", "mainMenu"}});
  s.events.record("ad", {{"kind", "interstitial"}});
  s.events.record("prefs", {{"key", "Level1"}, {"value", 2}});
  s.events.record("prefs", {{"key", "UnlockedLevels1"}, {"value", 2}});
  s.events.record("prefs", {{"key", "UnlockedLevels1"}, {"value", 2}});
  s.frames(1);
  EXPECT_EQ(s.told(), (std::vector<std::string>{"== mainMenu ==", "(advertisement: interstitial)",
                                                "unlocked: level 3 of mode 1"}));
}

}  // namespace
}  // namespace app
