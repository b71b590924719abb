// The scene manager: loads now and at the end of the frame, objects that
// survive scene loads, scenes with errors refused, background loads held at 0.9.
#include <gtest/gtest.h>

#include "host/content/loader.h"
#include "host/scenario/scenario_fields.h"
#include "tests/host/scenario/scenario_test_support.h"

namespace host {
namespace {

using testing_support::Harness;

// Gives back a builder that the source runs later, when the scene loads; the names are therefore
// captured by value, as the caller's list is gone by then. The objects become roots in the order
// of the list, and one survive flag goes for them all.
std::function<void(Scene&)> sceneWith(std::vector<std::string> names, bool survive = false) {
  return [names, survive](Scene& s) {
    for (const std::string& n : names) s.createObject(n).setSurvivesSceneLoad(survive);
  };
}

// Lists the roots in the scene's own order and leaves out children, so a comparison with it checks
// order as well as presence.
std::vector<std::string> rootNames(const Scene& s) {
  std::vector<std::string> out;
  for (const auto& r : s.roots()) out.push_back(r->name());
  return out;
}

// Picks the "scene" records out of the log and returns their names in the order sent. Records of
// other types are passed over, so they can't upset a comparison.
std::vector<std::string> sceneEvents(const EventLog& log) {
  std::vector<std::string> out;
  for (const auto& r : log.records())
    if (r.type == "scene") out.push_back(r.data["name"].get<std::string>());
  return out;
}

TEST(SceneManager, LoadNowNamesTheSceneAndSendsAnEvent) {
  Harness h;
  h.source.scenes["menu"] = sceneWith({"Canvas", "Camera"});
  ASSERT_TRUE(h.scenes.loadSceneNow("menu"));
  EXPECT_EQ(h.engine.scene.name(), "menu");
  EXPECT_EQ(rootNames(h.engine.scene), (std::vector<std::string>{"Canvas", "Camera"}));
  EXPECT_EQ(sceneEvents(h.events), std::vector<std::string>{"menu"});
}

TEST(SceneManager, ARequestedChangeHappensAtTheEndOfTheFrame) {
  Harness h;
  h.source.scenes["a"] = sceneWith({"A"});
  h.source.scenes["b"] = sceneWith({"B"});
  ASSERT_TRUE(h.scenes.loadSceneNow("a"));
  // The call merely files the request: the name is still "a" on the next line, and the frame below
  // makes the change.
  h.scenes.loadScene("b");
  EXPECT_EQ(h.engine.scene.name(), "a");
  h.frame();
  EXPECT_EQ(h.engine.scene.name(), "b");
  EXPECT_EQ(rootNames(h.engine.scene), std::vector<std::string>{"B"});
}

TEST(SceneManager, SurvivorsStayAcrossTwoLoadsAndTheRestGoes) {
  Harness h;
  h.source.scenes["first"] = [](Scene& s) {
    // Keeper alone carries the flag; Level, made beside it, shows that an unmarked object of the
    // same scene goes.
    s.createObject("Keeper").setSurvivesSceneLoad(true);
    s.createObject("Level");
  };
  h.source.scenes["second"] = sceneWith({"Menu"});
  h.source.scenes["third"] = sceneWith({"Game"});
  ASSERT_TRUE(h.scenes.loadSceneNow("first"));
  // Refs are taken before the loads because they can still be asked alive() after the object is
  // destroyed, where a plain pointer would dangle.
  Ref<SceneObject> keeper(h.engine.scene.find("Keeper"));
  Ref<SceneObject> level(h.engine.scene.find("Level"));
  ASSERT_TRUE(h.scenes.loadSceneNow("second"));
  Ref<SceneObject> menu(h.engine.scene.find("Menu"));
  // The second load matters: Keeper was carried over once already and must still count as a
  // survivor, while Menu, which came with the load between, goes.
  ASSERT_TRUE(h.scenes.loadSceneNow("third"));
  EXPECT_TRUE(keeper.alive());
  EXPECT_FALSE(level.alive());
  EXPECT_FALSE(menu.alive());
  // Survivors stand ahead of the new scene's own roots.
  EXPECT_EQ(rootNames(h.engine.scene), (std::vector<std::string>{"Keeper", "Game"}));
}

TEST(SceneManager, ASceneWithErrorsIsNotLoadedAndTheOldOneStays) {
  Harness h;
  h.source.scenes["good"] = sceneWith({"Good"});
  // An entry in broken makes the load of that name fail with the given message.
  h.source.broken["bad"] = "expected an int";
  ASSERT_TRUE(h.scenes.loadSceneNow("good"));
  Ref<SceneObject> good(h.engine.scene.find("Good"));

  // A deferred request has no result to return, so the refusal shows after the frame, in
  // lastErrors() and in the event log.
  h.scenes.loadScene("bad");
  h.frame();
  EXPECT_TRUE(good.alive());
  EXPECT_EQ(h.engine.scene.name(), "good");
  ASSERT_EQ(h.scenes.lastErrors().size(), 1u);
  EXPECT_EQ(h.scenes.lastErrors()[0].message, "expected an int");
  // The refused load sends no "scene" event.
  EXPECT_EQ(sceneEvents(h.events), std::vector<std::string>{"good"});
  // The game says what went wrong, where.
  const std::string& text = h.events.text();
  EXPECT_NE(text.find(h.scenes.lastErrors()[0].describe()), std::string::npos) << text;
  // The log's text is JSON, so the quotes round the scene's name appear in it as backslash and
  // quote; the pattern has to hold both characters.
  EXPECT_NE(text.find("Scene \\\"bad\\\" not loaded: 1 content error"), std::string::npos) << text;
}

TEST(SceneManager, HeadlessBackgroundLoadRisesHoldsAtNineTenthsThenActivates) {
  // The argument is the progress gained per frame. At 0.25 the fourth frame would give 1.0, but
  // the load is held at 0.9 until activation is allowed.
  Harness h(0.25f);
  h.source.scenes["loading"] = sceneWith({"Bar"});
  h.source.scenes["game"] = sceneWith({"Level"});
  ASSERT_TRUE(h.scenes.loadSceneNow("loading"));
  auto load = h.scenes.loadSceneAsync("game");
  EXPECT_FALSE(load->allowActivation());
  EXPECT_EQ(load->progress(), 0.0f);
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    h.frame();
    seen.push_back(load->progress());
  }
  // Exact comparison works here: multiples of 0.25 have no rounding error in a float, and the held
  // value is 0.9f itself.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(h.engine.scene.name(), "loading");
  // The source notes the thread it prepared the scene on, which must not be the thread that runs
  // the frames.
  EXPECT_NE(h.source.lastPrepareThread.load(), std::this_thread::get_id());

  // Permission alone changes nothing; the next frame swaps the scene and takes progress from 0.9
  // to 1.
  load->setAllowActivation(true);
  h.frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(h.engine.scene.name(), "game");
  EXPECT_EQ(rootNames(h.engine.scene), std::vector<std::string>{"Level"});
}

TEST(SceneManager, FreeRunningProgressSaysNothingUntilTheFileIsReady) {
  // With a step of 0 the frames add no progress of their own, so five of them leave it at 0 while
  // the gate is shut.
  Harness h(0.0f);
  h.source.scenes["game"] = sceneWith({"Level"});
  // The gate must be shut before the load starts, or the worker could finish ahead of the checks
  // below.
  h.source.closeGate();
  auto load = h.scenes.loadSceneAsync("game");
  load->setAllowActivation(true);
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(load->progress(), 0.0f);
  EXPECT_FALSE(load->isDone());
  h.source.openGate();
  // The worker finishes on its own time; the frame that sees it activates.
  for (int i = 0; i < 100000 && !load->isDone(); ++i) {
    // Yielding gives the worker a chance to run. The loop's bound turns a load that never finishes
    // into a failed check, not a hang.
    std::this_thread::yield();
    h.frame();
  }
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(h.engine.scene.name(), "game");
}

TEST(SceneManager, ABackgroundLoadWithErrorsFailsAndKeepsTheScene) {
  Harness h(0.5f);
  h.source.scenes["loading"] = sceneWith({"Bar"});
  h.source.broken["game"] = "dangling reference";
  ASSERT_TRUE(h.scenes.loadSceneNow("loading"));
  auto load = h.scenes.loadSceneAsync("game");
  // Activation is allowed from the start, so nothing but the errors can keep the new scene out.
  load->setAllowActivation(true);
  // At 0.5 a frame, four frames are more than enough to reach the hold at 0.9. Progress staying
  // below it shows that a failed load ends without counting as ready.
  for (int i = 0; i < 4; ++i) h.frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->failed());
  EXPECT_LT(load->progress(), 0.9f);
  EXPECT_EQ(h.engine.scene.name(), "loading");
  EXPECT_NE(h.scenes.lastErrors().empty(), true);
}

TEST(SceneManager, ADirectRequestGoesFirstAndTheHeldLoadFollowsNextFrame) {
  // A step of 1 lets the background load become ready within the first frame, so both changes
  // compete for the end of that frame.
  Harness h(1.0f);
  h.source.scenes["a"] = sceneWith({"A"});
  h.source.scenes["b"] = sceneWith({"B"});
  auto load = h.scenes.loadSceneAsync("b");
  load->setAllowActivation(true);
  // "a" is asked for after "b" and still goes first; "b" is put off by one frame, not dropped.
  h.scenes.loadScene("a");
  h.frame();
  EXPECT_EQ(h.engine.scene.name(), "a");
  EXPECT_FALSE(load->isDone());
  h.frame();
  EXPECT_EQ(h.engine.scene.name(), "b");
  EXPECT_EQ(sceneEvents(h.events), (std::vector<std::string>{"a", "b"}));
}

TEST(SceneManager, SceneNamesOfPaths) {
  // A bare name comes back unchanged; a path loses its folders and its extension.
  EXPECT_EQ(SceneManager::sceneNameOf("mainMenu"), "mainMenu");
  EXPECT_EQ(SceneManager::sceneNameOf("tests/scenarios/scenes/demo.json"), "demo");
}

}  // namespace
}  // namespace host

// The same, through the real loader and scene files.
namespace host {
namespace {

#ifndef GW_SOURCE_DIR
// Without the build's definition the scene files are looked up from the working directory, so the
// tests must then run from the top of the source tree.
#define GW_SOURCE_DIR "."
#endif

// The members are built in the order declared, each from one before it: the loader needs the
// engine's registry, the source the loader, the manager the engine and the source. Reordering them
// would hand out references to members not yet built.
struct FileHarness {
  FileHarness()
      : loader(engine.registry, std::string(GW_SOURCE_DIR) + "/tests/scenarios/exit_codes/broken_content"),
        source(loader),
        scenes(engine, source, {0.3f}) {
    // runFrame() is given the engine alone, so this pointer is its way to the manager.
    engine.sceneChanger = &scenes;
  }
  // The manager is destroyed before the engine, being declared after it; clearing the pointer
  // first keeps the engine from holding a dead one.
  ~FileHarness() { engine.sceneChanger = nullptr; }
  Engine engine;
  SceneLoader loader;
  LoaderSceneSource source;
  SceneManager scenes;
};

TEST(SceneManagerFiles, ABrokenFileIsRefusedAndTheSceneStays) {
  FileHarness h;
  ASSERT_TRUE(h.scenes.loadSceneNow("fine"));
  Ref<SceneObject> desk(findObjectByPath(h.engine.scene, "Office/Desk"));
  ASSERT_TRUE(desk.alive());
  EXPECT_FALSE(h.scenes.loadSceneNow("broken"));
  EXPECT_TRUE(desk.alive());
  EXPECT_EQ(h.engine.scene.name(), "fine");
  ASSERT_FALSE(h.scenes.lastErrors().empty());
  // The error carries the component kind at fault in a field of its own, apart from the message.
  EXPECT_EQ(h.scenes.lastErrors()[0].component, "NoSuchKind");
}

TEST(SceneManagerFiles, AHeldBackgroundLoadOfAFile) {
  FileHarness h;
  // Made straight in the engine's scene, with no scene file loaded before; it must outlast the
  // activation below.
  h.engine.scene.createObject("Keeper").setSurvivesSceneLoad(true);
  auto load = h.scenes.loadSceneAsync("fine");
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    runFrame(h.engine, 1.0 / 60.0);
    seen.push_back(load->progress());
  }
  // Sums of 0.3f are rounded, hence the tolerance. From the third frame the hold gives 0.9f
  // itself, which can be compared exactly.
  EXPECT_NEAR(seen[0], 0.3f, 1e-6f);
  EXPECT_NEAR(seen[1], 0.6f, 1e-6f);
  EXPECT_EQ(std::vector<float>(seen.begin() + 2, seen.end()), std::vector<float>(3, 0.9f));
  // While the load is held, nothing of the prepared scene may be found in the live one.
  EXPECT_EQ(findObjectByPath(h.engine.scene, "Office"), nullptr);
  load->setAllowActivation(true);
  runFrame(h.engine, 1.0 / 60.0);
  EXPECT_TRUE(load->isDone());
  EXPECT_NE(findObjectByPath(h.engine.scene, "Office/Desk"), nullptr);
  EXPECT_NE(findObjectByPath(h.engine.scene, "Keeper"), nullptr);
}

}  // namespace
}  // namespace host
