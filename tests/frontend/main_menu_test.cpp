// The main menu's start and buttons, and the mode panel's sequence.
#include <gtest/gtest.h>

#include "flow/progress.h"
#include "frontend/main_menu_ui.h"
#include "frontend/mode_selection.h"
#include "host/audio/audio_listener.h"
#include "host/audio/audio_source.h"
#include "tests/frontend/front_end_world.h"

namespace groundworks {
namespace {

using testing_support::FrontEndWorld;

// Puts MainMenuUI and ModeSelection on one object and wires both to the same main menu and mode
// panel, so a press on one can be followed by a step of the other. Results are read from the
// panels' active states and from the event log's ads, addresses, analytics names and quits. The
// menu does its start work in the first frame after activation, so the tests run a frame before
// they press anything.
struct MenuWorld : FrontEndWorld {
  host::SceneObject& mainMenu = engine.scene.createObject("MainMenu");
  host::SceneObject& modePanel = held("ModePanel");
  host::SceneObject& levelPanel = held("LevelPanel");
  host::SceneObject& exitPanel = held("ExitPanel");
  host::SceneObject& settingsPanel = held("SettingsPanel");
  host::SceneObject& overlay = held("LoadingAds");
  MainMenuUI* menu = nullptr;
  ModeSelection* modes = nullptr;

  MenuWorld() {
    engine.settings["webPages.developerStore"] = "https://example.com/dev";
    engine.settings["webPages.gameStore"] = "https://example.com/game";
    engine.settings["webPages.privacyPolicy"] = "https://example.com/privacy";
    addAnalytics();
    engine.services.pump();  // analytics ready before the menu starts
    engine.scene.createObject("Listener").addComponent<host::AudioListener>();
    // The object stays inactive until both components have their references, because activating it
    // sets them going.
    host::SceneObject& o = held("Menu");
    menu = &o.addComponent<MainMenuUI>();
    menu->BtnClickClip = {"click"};
    menu->MainMenu = &mainMenu;
    menu->panelMode = &modePanel;
    menu->exit_Panel = &exitPanel;
    menu->settings_Panel = &settingsPanel;
    modes = &o.addComponent<ModeSelection>();
    modes->mainMenu = &mainMenu;
    modes->panelMode = &modePanel;
    modes->panelLevels = &levelPanel;
    modes->loadingAds = &overlay;
    o.setActive(true);
  }
};

TEST(MainMenu, StartShowsTheBannerUnpausesAtNormalSpeedAndReportsTheMenu) {
  MenuWorld w;
  // Clock and mixer are paused after activation but before the first frame, so it is the menu's
  // start that has to undo both.
  w.engine.clock.setTimeScale(0.0f);
  w.engine.audio.mixer.setPaused(true);
  w.frame();
  EXPECT_EQ(w.recorded("ad", "position"), std::vector<std::string>{"top-right"});
  EXPECT_FALSE(w.engine.audio.mixer.paused());
  EXPECT_FLOAT_EQ(w.engine.clock.timeScale(), 1.0f);
  // MenuWorld gives the menu a clip but adds no audio source, so a source found here was set up by
  // the menu itself.
  ASSERT_NE(w.menu->clickSource(), nullptr);
  EXPECT_EQ(w.analytics(), std::vector<std::string>{"At_Main_Menu"});
}

struct ButtonCase {
  const char* name;
  void (MainMenuUI::*op)();
  bool clicks;
  const char* url;  // nullptr: no page
};

// A fresh world for each case keeps one button's sound or address from counting towards the next.
// Silence and opening a page are independent: privacy opens a page without a click, and settings
// does neither.
TEST(MainMenu, EachButtonClicksOrNotAndDoesItsOneThing) {
  const ButtonCase cases[] = {
      {"play", &MainMenuUI::btn_Play, true, nullptr},
      {"more fun", &MainMenuUI::btn_More_Fun, true, "https://example.com/dev"},
      {"rate", &MainMenuUI::btn_RateUs, true, "https://example.com/game"},
      {"privacy", &MainMenuUI::btn_Pricavy, false, "https://example.com/privacy"},
      {"settings", &MainMenuUI::btn_Settings, false, nullptr},
      {"exit", &MainMenuUI::btn_Exit, true, nullptr},
      {"exit no", &MainMenuUI::btn_Exit_No, true, nullptr},
      {"exit yes", &MainMenuUI::btn_Exit_Yes, true, nullptr},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    w.frame();
    (w.menu->*c.op)();
    // No frame runs between the press and this check, so the click has to be playing as soon as
    // the button's method returns.
    EXPECT_EQ(w.menu->clickSource()->isPlaying(), c.clicks);
    const auto urls = w.recorded("url", "url");
    EXPECT_EQ(urls, c.url ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

// One world lasts through the whole test, so each press starts from the panels the previous one
// left. Play and Back swap the main menu and the mode panel, while settings leaves the menu
// showing beneath it.
TEST(MainMenu, PanelsReplaceOneAnother) {
  MenuWorld w;
  w.frame();
  w.menu->btn_Play();
  EXPECT_FALSE(w.mainMenu.activeSelf());
  EXPECT_TRUE(w.modePanel.activeSelf());
  w.modes->Back();
  EXPECT_TRUE(w.mainMenu.activeSelf());
  EXPECT_FALSE(w.modePanel.activeSelf());
  w.menu->btn_Settings();
  EXPECT_TRUE(w.settingsPanel.activeSelf());
  EXPECT_TRUE(w.mainMenu.activeSelf());  // over the menu
  w.menu->btn_Exit();
  EXPECT_TRUE(w.exitPanel.activeSelf());
  w.menu->btn_Exit_No();
  EXPECT_FALSE(w.exitPanel.activeSelf());
  EXPECT_TRUE(w.mainMenu.activeSelf());
  // Opening the exit panel and answering no must not quit; only the yes below does.
  EXPECT_EQ(w.quits(), 0);
  w.menu->btn_Exit_Yes();
  EXPECT_EQ(w.quits(), 1);
  EXPECT_TRUE(w.engine.quitRequested());
}

// With no entry for its key, the button records no address and logs the key it looked for instead
// of failing silently.
TEST(MainMenu, APageWithoutAnAddressIsNotOpenedAndSaysWhichSetting) {
  MenuWorld w;
  w.engine.settings.clear();
  w.frame();
  w.menu->btn_RateUs();
  EXPECT_TRUE(w.recorded("url", "url").empty());
  const auto lines = w.logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "no web address in the game's settings for \"webPages.gameStore\""),
            lines.end());
}

// Times count from SelectMode: the overlay is up at once, the ad comes between 0.45 and 0.55 s,
// and by 0.75 s the level panel has replaced both overlay and mode panel. The mode has to be
// stored before that panel opens, because LevelSelection picks its unlocked count by the stored
// mode.
TEST(ModeSelection, StoresTheModeAtOnceThenShowsAnAdAndOpensTheLevelPanel) {
  MenuWorld w;
  progress::setMode(w.engine.prefs, 1);
  w.frame();
  w.modes->SelectMode(2);
  EXPECT_EQ(progress::mode(w.engine.prefs), 2);  // while the overlay is up
  EXPECT_TRUE(w.overlay.activeSelf());
  w.seconds(0.45);
  EXPECT_EQ(w.adsOf("interstitial"), 0);
  w.seconds(0.1);
  EXPECT_EQ(w.adsOf("interstitial"), 1);
  EXPECT_FALSE(w.levelPanel.activeSelf());
  w.seconds(0.2);
  EXPECT_FALSE(w.overlay.activeSelf());
  EXPECT_TRUE(w.levelPanel.activeSelf());
  EXPECT_FALSE(w.modePanel.activeSelf());
  const auto events = w.analytics();
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was
  // reported.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "Mode_2");
}

}  // namespace
}  // namespace groundworks
