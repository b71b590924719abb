// Star ratings: the rule, the best kept in the store, and the level
// content's star times checked when a file is read.
#include "flow/level_stars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flow/progress.h"
#include "flow/register.h"
#include "host/content/loader.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/services/preferences.h"
#include "tests/support/doc_examples.h"

namespace groundworks {
namespace {

// Tests star ratings from the bare rule up to loaded content. The rule and the stored bests are
// checked without an engine, on plain numbers and a host::Preferences. The content tests register
// the flow kinds on an engine, then pass JSON text through the loader's prepareText and
// instantiate, which add to one shared error list. The last test takes its JSON from the
// documentation page, so the example there has to stay loadable.
TEST(LevelStars, RatingByTime) {
  struct Case {
    double seconds;
    int stars;
  };
  // Targets 90 s for three stars, 180 s for two; the limits belong to the
  // better rating.
  const Case cases[] = {{0.0, 3}, {89.9, 3}, {90.0, 3}, {90.01, 2}, {180.0, 2}, {180.5, 1}, {5000.0, 1}};
  for (const Case& c : cases) EXPECT_EQ(starsForTime(c.seconds, 90.0f, 180.0f), c.stars) << c.seconds;
  EXPECT_EQ(starsForTime(60.0, 60.0f, 60.0f), 3) << "equal targets leave no two-star band";
  // With both targets at 60, a time of 60.5 misses both limits and drops straight from three stars
  // to one.
  EXPECT_EQ(starsForTime(60.5, 60.0f, 60.0f), 1);
}

TEST(LevelStars, TheBestRunIsKeptPerModeAndLevel) {
  struct Run {
    int stars;
    float seconds;
    // What recordRun returns: true when the stars or the time improved, even if the other got
    // worse.
    bool better;
    int bestStars;
    float bestTime;
  };
  // One level's runs in order: the stars only rise, the time only falls.
  const Run runs[] = {
      {2, 150.0f, true, 2, 150.0f},
      {1, 200.0f, false, 2, 150.0f},
      {1, 140.0f, true, 2, 140.0f},  // a faster run on other targets
      {3, 145.0f, true, 3, 140.0f},
      {3, 0.0f, false, 3, 140.0f},  // a run of no time is no time
  };
  // One store serves all the rows, so each row's expected bests build on the rows before it. The
  // 140 s run improves the time but keeps 2 stars; the 145 s run then raises the stars to 3 and
  // leaves the time at 140.
  host::Preferences p;
  for (const Run& r : runs) {
    EXPECT_EQ(progress::recordRun(p, 2, 4, r.stars, r.seconds), r.better) << r.stars << " " << r.seconds;
    EXPECT_EQ(progress::bestStars(p, 2, 4), r.bestStars);
    EXPECT_FLOAT_EQ(progress::bestTime(p, 2, 4), r.bestTime);
  }
  // Reads the raw keys, mode first and then level index, because saved bests are found again only
  // under these names.
  EXPECT_EQ(p.getInt("Stars2_4"), 3);
  EXPECT_FLOAT_EQ(p.getFloat("BestTime2_4"), 140.0f);
  EXPECT_EQ(progress::bestStars(p, 2, 5), 0) << "levels apart";
  EXPECT_EQ(progress::bestStars(p, 1, 4), 0) << "modes apart";
  EXPECT_FALSE(p.hasKey("Level2")) << "no key of the progress changes";
  EXPECT_FALSE(p.hasKey("UnlockedLevels2"));
}

TEST(LevelStars, ADamagedStoreReadsAsNoRun) {
  struct Case {
    // Picks the type the value is stored as: 2 is a valid star count, but not when stored as a
    // float.
    bool asInt;
    float value;
  };
  const Case stars[] = {{true, 7}, {true, -1}, {false, 2.0f}};
  for (const Case& c : stars) {
    host::Preferences p;
    if (c.asInt) p.setInt("Stars1_0", static_cast<int>(c.value));
    else p.setFloat("Stars1_0", c.value);
    EXPECT_EQ(progress::bestStars(p, 1, 0), 0) << c.value;
    EXPECT_TRUE(progress::recordRun(p, 1, 0, 1, 100.0f));
    // If the stored 7 counted as a best, one star could not replace it.
    EXPECT_EQ(progress::bestStars(p, 1, 0), 1);
  }
  // Lower times win, so -5 would beat every real run if it were accepted, and a plain comparison
  // with NaN is false, so 100 would never replace it.
  const float times[] = {-5.0f, NAN, INFINITY};
  for (float t : times) {
    host::Preferences p;
    p.setFloat("BestTime1_0", t);
    EXPECT_EQ(progress::bestTime(p, 1, 0), 0.0f) << t;
    progress::recordRun(p, 1, 0, 1, 100.0f);
    EXPECT_FLOAT_EQ(progress::bestTime(p, 1, 0), 100.0f) << t;
  }
}

// Wraps the given fields, pasted in as raw JSON, in a small level and returns the errors of both
// loading steps. Instantiation is skipped when preparing gives no scene.
std::vector<host::ContentError> loadStars(host::Engine& engine, const std::string& fields) {
  host::SceneLoader loader(engine.registry, GW_CONTENT_DIR);
  std::vector<host::ContentError> errors;
  const std::string text = R"({"objects": [{"name": "Level", "children": [{"name": "Stars",
      "components": [{"kind": "LevelStars", "fields": {)" + fields + "}}]}]}]}";
  if (auto scene = loader.prepareText(text, "levels/M9_L0_Test.json", errors))
    loader.instantiate(*scene, engine.scene, errors);
  return errors;
}

TEST(LevelStars, StarTimesAreCheckedWhenTheLevelIsRead) {
  struct Case {
    const char* fields;
    const char* fault;  // "" when the file loads
  };
  const Case cases[] = {
      {R"("starTimes": [60, 150])", ""},
      {R"("starTimes": [60, 60])", ""},
      {R"("starTimes": [150, 60])", "three-star time must not be longer"},
      {R"("starTimes": [0, 60])", "positive"},
      {R"("starTimes": [-10, 60])", "positive"},
      {R"("starTimes": [60])", "expected"},
      {R"("starTimes": "fast")", "expected"},
  };
  for (const Case& c : cases) {
    // A new engine for each row keeps objects of one case out of the next.
    host::Engine engine;
    registerFlowKinds(engine.registry);
    const auto errors = loadStars(engine, c.fields);
    if (c.fault[0] == '\0') {
      // The message is built only when the check fails, so errors[0] is not read on an empty list.
      EXPECT_TRUE(errors.empty()) << c.fields << ": " << errors[0].describe();
      continue;
    }
    // Stops the test unless there is exactly one error, since the checks below read errors[0].
    ASSERT_EQ(errors.size(), 1u) << c.fields;
    EXPECT_EQ(errors[0].file, "levels/M9_L0_Test.json");
    EXPECT_EQ(errors[0].objectPath, "Level/Stars");
    EXPECT_EQ(errors[0].component, "LevelStars");
    EXPECT_EQ(errors[0].field, "starTimes");
    EXPECT_NE(errors[0].message.find(c.fault), std::string::npos) << errors[0].describe();
  }
}

TEST(LevelStars, TheDocumentedExampleLoadsWithItsTimes) {
  const std::string page = testing_support::readDoc(GW_SOURCE_DIR, "levels.md");
  std::vector<std::string> stars;
  for (const std::string& block : testing_support::jsonBlocks(page))
    if (block.find("LevelStars") != std::string::npos) stars.push_back(block);
  ASSERT_EQ(stars.size(), 1u) << "docs/levels.md shows one example of star times";
  host::Engine engine;
  registerFlowKinds(engine.registry);
  host::SceneLoader loader(engine.registry, GW_CONTENT_DIR);
  std::vector<host::ContentError> errors;
  auto scene = loader.prepareText(stars[0], "docs/levels.md", errors);
  ASSERT_NE(scene, nullptr) << errors[0].describe();
  ASSERT_TRUE(loader.instantiate(*scene, engine.scene, errors));
  const LevelStars* s = engine.scene.find("Stars")->getComponent<LevelStars>();
  ASSERT_NE(s, nullptr);
  // Together these pin the example's limits: three stars end somewhere from 90 to below 120 s, two
  // stars from 120 to below 181 s.
  EXPECT_EQ(s->starsFor(90.0), 3);
  EXPECT_EQ(s->starsFor(120.0), 2);
  EXPECT_EQ(s->starsFor(181.0), 1);
}

}  // namespace
}  // namespace groundworks
