// The level flow controller: outcomes, the unlock rule, panel sequences and
// the buttons of the panels.
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/audio/audio_listener.h"
#include "tests/flow/game_world.h"

namespace groundworks {
namespace {

using testing_support::GameWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// gtest builds a new Controller for each TEST_F, so tests share no world. A test writes its stored
// values with store() before startScene(), because the level and the volumes are taken from the
// store at scene start.
struct Controller : ::testing::Test, GameWorld {};

// A new GameWorld is built per case, since a started scene keeps its controller, its outcome and
// its log lines.
TEST(ControllerTable, TheUnlockRuleThroughLevelComplete) {
  struct Case {
    int level, unlocked, after;
    bool prefsLine, nextShown;
  };
  // The count rises only when the completed index equals it: completing index 4 with 4 stored
  // gives 5, while the same level with 7 stored leaves 7. The next button depends on the index
  // alone, so index 9 hides it even when the count rises to 10.
  const Case cases[] = {
      {0, 0, 1, true, true},    // fresh install
      {4, 4, 5, true, true},
      {4, 7, 7, false, true},   // replaying a passed level
      {8, 8, 9, true, true},    // index 8 still offers the next level
      {9, 9, 10, true, false},  // the tenth level opens everything
      {9, 10, 10, false, false},
  };
  for (const Case& c : cases) {
    GameWorld w;
    w.store(2, c.level, c.unlocked);
    w.startScene();
    w.gm->LevelComplete();
    EXPECT_EQ(w.engine.prefs.getInt("UnlockedLevels2"), c.after) << c.level << "/" << c.unlocked;
    EXPECT_EQ(w.count("prefs"), c.prefsLine ? 1 : 0);
    // activeSelf is read because both buttons are children of the complete panel, which is still
    // inactive right after the call; activeInHierarchy would be false for either.
    EXPECT_EQ(w.nextButton.activeSelf(), c.nextShown);
    EXPECT_EQ(w.moreLevels.activeSelf(), !c.nextShown);
    EXPECT_EQ(w.engine.prefs.getInt("UnlockedLevels1"), 0) << "other modes untouched";
  }
}

TEST_F(Controller, TheCompletionLogLinesComeInOrder) {
  store(1, 3, 5);
  startScene();
  // Drops the start-up lines so that ElementsAre can match the whole log.
  lines.clear();
  gm->LevelComplete();
  // The unlocked count (5) is logged before the level index (3). They differ, so the count does
  // not rise and no "prefs" line joins the list.
  EXPECT_THAT(lines, ElementsAre("levelcomplete", "5", "3"));
}

TEST_F(Controller, TwoLevelCompletesRaiseOnceShowOnceAndReportTwice) {
  store(3, 2, 2);
  startScene();
  gm->LevelComplete();
  seconds(1.0);
  // One second in, the first panel sequence is still running, so a second sequence would show up
  // as another ad.
  gm->LevelComplete();
  seconds(5.0);
  EXPECT_EQ(engine.prefs.getInt("UnlockedLevels3"), 3);
  EXPECT_EQ(count("levelcomplete"), 1);
  EXPECT_EQ(interstitials(), 1) << "one panel sequence";
  EXPECT_TRUE(pnLevelComplete.activeSelf());
  // The analytics event is not held back on the second call, unlike the log line and the panels.
  // Event numbers are the index plus one: index 2 reports as 3.
  EXPECT_THAT(sink.analytics, ElementsAre("Level_Start3", "Level_Complete3", "Level_Complete3"));
}

TEST_F(Controller, TwoGameOversActOnce) {
  store(2, 5, 5);
  startScene();
  gm->GameOver();
  gm->GameOver();
  seconds(1.0);
  EXPECT_EQ(count("Game Over Fun"), 1);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_TRUE(pnGameOver.activeSelf());
  EXPECT_FALSE(pnGamePlay.activeSelf());
  EXPECT_FALSE(loadingAds.activeSelf());
  EXPECT_THAT(sink.analytics, ElementsAre("Level_Start6", "Level_Failed6"));
}

TEST_F(Controller, GameOverAfterCompletionOnlyLogs) {
  store(2, 1, 1);
  startScene();
  gm->LevelComplete();
  gm->GameOver();
  // Six seconds outlast the whole completion sequence, so a late game-over panel would have
  // appeared by now.
  seconds(6.0);
  EXPECT_EQ(count("Game Over Fun"), 1);
  EXPECT_FALSE(pnGameOver.activeSelf());
  EXPECT_THAT(sink.analytics, ElementsAre("Level_Start2", "Level_Complete2"));
  EXPECT_TRUE(pnLevelComplete.activeSelf());
}

TEST_F(Controller, CompletionAfterGameOverIsStillHonoured) {
  store(2, 1, 1);
  startScene();
  gm->GameOver();
  seconds(1.0);
  gm->LevelComplete();
  seconds(5.0);
  EXPECT_TRUE(pnGameOver.activeSelf()) << "the complete panel comes on top of it";
  EXPECT_TRUE(pnLevelComplete.activeSelf());
  EXPECT_EQ(engine.prefs.getInt("UnlockedLevels2"), 2);
  EXPECT_THAT(sink.analytics, ElementsAre("Level_Start2", "Level_Failed2", "Level_Complete2"));
}

TEST_F(Controller, TheLevelCompleteSequenceStepByStep) {
  store(1, 4, 0);
  startScene();
  // The first subscript is the mode minus one, so this is index 4 of mode 1.
  host::SceneObject& root = *roots[0][4];
  host::SceneObject& machine = *root.child(0);
  // The root stands at (4, 0, 5) and the machine at local (1, 0, 0), so its world position is (5,
  // 0, 5). Detaching must keep that; carrying the local position over would move it to (1, 0, 0).
  const host::Vec3 machineAt = machine.transform().position();
  gm->LevelComplete();
  EXPECT_TRUE(explosions.activeSelf()) << "at once";
  // The checks sit about 0.05 s either side of a step, three frames at 60 per second, so rounding
  // to whole frames cannot flip them: 0.45 s is 27 frames and the next 0.1 s makes 33.
  seconds(0.45);
  EXPECT_TRUE(root.activeSelf());
  EXPECT_FALSE(congrats.activeSelf());
  seconds(0.1);  // 0.55 s
  EXPECT_FALSE(root.activeSelf()) << "mode 1: the level goes";
  EXPECT_EQ(machine.parent(), nullptr) << "its first child stays in the world";
  EXPECT_TRUE(machine.activeInHierarchy());
  EXPECT_NEAR(machine.transform().position().x, machineAt.x, 1e-5);
  EXPECT_NEAR(machine.transform().position().z, machineAt.z, 1e-5);
  EXPECT_TRUE(congrats.activeSelf());
  seconds(2.9);  // 3.45 s
  EXPECT_FALSE(loadingAds.activeSelf());
  seconds(0.1);  // 3.55 s
  EXPECT_TRUE(loadingAds.activeSelf());
  EXPECT_FALSE(pnLevelComplete.activeSelf());
  seconds(0.5);  // 4.05 s
  EXPECT_TRUE(pnLevelComplete.activeSelf());
  EXPECT_EQ(interstitials(), 1);
  seconds(0.2);  // 4.25 s
  EXPECT_FALSE(loadingAds.activeSelf());
}

TEST_F(Controller, OutsideModeOneTheLevelStays) {
  store(3, 4, 0);
  startScene();
  gm->LevelComplete();
  seconds(1.0);
  EXPECT_TRUE(roots[2][4]->activeSelf());
  // The machine is still the first child, so it was not detached as in mode 1.
  EXPECT_EQ(roots[2][4]->child(0)->name(), "Machine");
  EXPECT_TRUE(congrats.activeSelf());
}

TEST_F(Controller, CompletingALevelOutsideTheRosterChangesNoLevel) {
  // Index 12 lies past the ten roots of the mode. It does not match the stored count of 3 either,
  // so the count stays.
  store(1, 12, 3);
  startScene();
  gm->LevelComplete();
  seconds(5.0);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(roots[0][i]->activeSelf());
  EXPECT_EQ(engine.prefs.getInt("UnlockedLevels1"), 3);
  EXPECT_TRUE(pnLevelComplete.activeSelf()) << "the player still gets a way out";
  EXPECT_TRUE(moreLevels.activeSelf());
}

TEST_F(Controller, PauseAndResume) {
  store(2, 0);
  startScene();
  engine.clock.setTimeScale(0.3f);
  gm->btn_pause();
  EXPECT_FALSE(pnGamePlay.activeSelf());
  EXPECT_TRUE(loadingAds.activeSelf());
  EXPECT_FALSE(pnPause.activeSelf());
  // Dividing by the time scale turns game seconds into frame time: 0.55 / 0.3 is about 1.83 s, or
  // 110 frames of 0.005 game seconds each.
  seconds(0.55 / 0.3);
  EXPECT_TRUE(pnPause.activeSelf());
  EXPECT_EQ(interstitials(), 1);
  seconds(0.25 / 0.3);
  EXPECT_FALSE(loadingAds.activeSelf());
  EXPECT_FLOAT_EQ(engine.clock.timeScale(), 0.3f) << "pausing leaves game time alone";
  gm->btn_resume();
  // Resuming sets the scale to 1 and does not bring back the 0.3 from before the pause.
  EXPECT_FLOAT_EQ(engine.clock.timeScale(), 1.0f);
  EXPECT_TRUE(pnGamePlay.activeSelf());
  EXPECT_FALSE(pnPause.activeSelf());
}

TEST_F(Controller, PauseAfterCompletionDoesNothing) {
  store(2, 0);
  startScene();
  gm->LevelComplete();
  gm->btn_pause();
  seconds(1.0);
  EXPECT_TRUE(pnGamePlay.activeSelf());
  EXPECT_FALSE(pnPause.activeSelf());
}

TEST(ControllerTable, NextStaysInsideTheModesList) {
  struct Case {
    int mode, level, listLength, after;
  };
  // The index moves on only if the next one lies inside the list: 5 of 7 gives 6, 3 of 4 stays 3.
  // From -1 the next index is 0, which is valid, while -5 would give -4 and is left alone.
  const Case cases[] = {{1, 0, 10, 1}, {2, 8, 10, 9}, {3, 9, 10, 9}, {2, 3, 4, 3}, {1, 5, 7, 6},
                        // a damaged store never leads further outside the list
                        {1, 14, 10, 14}, {2, -5, 10, -5}, {3, -1, 10, 0}};
  for (const Case& c : cases) {
    GameWorld w;
    w.store(c.mode, c.level);
    auto* lists = std::array{&w.roster->Levels1, &w.roster->Levels2, &w.roster->Levels3}[c.mode - 1];
    // The list is resized before the scene starts, so the limit is the length of the list and not
    // a fixed ten.
    lists->resize(c.listLength);
    w.startScene();
    // Stands for a paused game; the button has to restore the scale before the load.
    w.engine.clock.setTimeScale(0.0f);
    w.gm->btn_Next();
    EXPECT_EQ(w.engine.prefs.getInt("Level" + std::to_string(c.mode)), c.after)
        << c.mode << "/" << c.level;
    EXPECT_FLOAT_EQ(w.engine.clock.timeScale(), 1.0f);
    // The load happens in the next frame and clears the scene, so the checks after it use the sink
    // and not the controller or its panels.
    w.frame();
    EXPECT_THAT(w.sink.scenes, ElementsAre("LoadingScene"));
  }
}

TEST_F(Controller, ReplayReloadsTheSameLevel) {
  store(1, 6, 9);
  startScene();
  gm->btn_Replay();
  frame();
  EXPECT_THAT(sink.scenes, ElementsAre("LoadingScene"));
  EXPECT_EQ(engine.prefs.getInt("Level1"), 6);
  EXPECT_THAT(sink.analytics, ElementsAre("Level_Start7", "Level_Replayed7"));
}

TEST_F(Controller, MainMenuWaitsHalfASecond) {
  store(1, 6, 9);
  startScene();
  // With the scale left at 0 a wait in game time would never end, so the button must set it back
  // to 1 first.
  engine.clock.setTimeScale(0.0f);
  gm->btn_MainMenu();
  EXPECT_TRUE(pnPleaseWait.activeSelf());
  EXPECT_FLOAT_EQ(engine.clock.timeScale(), 1.0f);
  seconds(0.45);
  EXPECT_THAT(sink.scenes, IsEmpty());
  seconds(0.1);
  EXPECT_THAT(sink.scenes, ElementsAre("mainMenu"));
}

TEST_F(Controller, StartAppliesTheStoredVolumesToActiveSources) {
  engine.prefs.setFloat(progress::kSound, 0.4f);
  engine.prefs.setFloat(progress::kMusic, 0.7f);
  inactiveSource.setVolume(0.9f);
  store(2, 0);
  startScene();
  EXPECT_FLOAT_EQ(sfxSource.volume(), 0.4f);
  EXPECT_FLOAT_EQ(musicSource.volume(), 0.7f);
  EXPECT_FLOAT_EQ(inactiveSource.volume(), 0.9f) << "only sources on active objects";
  // Just the music and effects sources are collected; the inactive one is not.
  EXPECT_EQ(gm->sounds.size(), 2u);
}

// No volume has been stored here, and an absent preference reads as 0.
TEST_F(Controller, BeforeTheSettingsEverRanEverySourcePlaysAtZero) {
  sfxSource.setVolume(0.8f);
  musicSource.setVolume(0.8f);
  store(2, 0);
  startScene();
  EXPECT_FLOAT_EQ(sfxSource.volume(), 0.0f);
  EXPECT_FLOAT_EQ(musicSource.volume(), 0.0f);
}

TEST_F(Controller, StartUnpausesTheAudioAndResumeSwitchesTheListenerOn) {
  host::SceneObject& ears = held("Listener");
  host::AudioListener& listener = ears.addComponent<host::AudioListener>();
  // Switched off while its object is still inactive, so that a later enabled() can only come from
  // the resume button.
  listener.setEnabled(false);
  ears.setActive(true);
  engine.audio.mixer.setPaused(true);
  store(2, 0);
  startScene();
  EXPECT_FALSE(engine.audio.mixer.paused());
  gm->btn_pause();
  seconds(1.0);
  EXPECT_FALSE(listener.enabled()) << "pausing leaves the listener alone";
  gm->btn_resume();
  EXPECT_TRUE(listener.enabled());
}

TEST_F(Controller, TheMoreFunAndRateButtonsOnlyClick) {
  store(2, 0);
  startSceneWith([](GameManager& g) { g.buttonClick = {"click"}; });
  for (void (GameManager::*button)() : {&GameManager::btn_moreFun, &GameManager::btn_rate_Now}) {
    // Silences the source on each pass, so that isPlaying() proves this button's click and not the
    // previous one's.
    sfxSource.stop();
    (gm->*button)();
    EXPECT_TRUE(sfxSource.isPlaying());
    EXPECT_EQ(sfxSource.clip().name, "") << "a one-shot, the source's own clip unchanged";
  }
  // Scene loads take effect in a frame, so one has to run before their absence means anything.
  frame();
  EXPECT_THAT(sink.scenes, IsEmpty());
  EXPECT_EQ(interstitials(), 0);
}

TEST_F(Controller, TheStartFadeClearsTheBlackOverlay) {
  store(2, 0);
  startScene();
  EXPECT_TRUE(black.activeSelf());
  EXPECT_FLOAT_EQ(blk.alpha(), 1.0f);
  seconds(0.45);
  EXPECT_FLOAT_EQ(blk.alpha(), 1.0f) << "held for half a second";
  seconds(0.55);  // 1.0 s
  // The hold ends at 0.5 s and the fade lasts one second, so at 1.0 s it is half done. The
  // tolerance of 0.05 covers three frames of fading.
  EXPECT_NEAR(blk.alpha(), 0.5f, 0.05f);
  seconds(0.55);  // 1.55 s
  EXPECT_FALSE(black.activeSelf());
  EXPECT_FLOAT_EQ(blk.alpha(), 0.0f);
}

TEST_F(Controller, TheBlackPulseDarkensThenClears) {
  store(2, 0);
  startScene();
  // Lets the start fade finish at 1.5 s, so that it does not write the same alpha during the
  // pulse.
  seconds(2.0);
  gm->blackScreen();
  EXPECT_TRUE(black.activeSelf());
  EXPECT_FLOAT_EQ(blk.alpha(), 0.0f);
  seconds(1.05);
  EXPECT_FLOAT_EQ(blk.alpha(), 1.0f);
  seconds(0.45);  // inside the half-second hold
  EXPECT_FLOAT_EQ(blk.alpha(), 1.0f);
  // One second of darkening, half a second of hold and one second of clearing make 2.5 s; this
  // check comes at 2.6 s.
  seconds(1.1);
  EXPECT_FALSE(black.activeSelf());
}

TEST_F(Controller, TheInstanceAndTheRosterAreFound) {
  store(2, 0);
  startScene();
  EXPECT_EQ(GameManager::instance.get(), gm);
  EXPECT_EQ(findGameManager(engine.scene), gm);
  // startSceneWith leaves levelManager unset, so the controller has to find the roster in the
  // scene itself.
  EXPECT_EQ(gm->levelManager.get(), roster) << "looked up when not set";
}

}  // namespace
}  // namespace groundworks
