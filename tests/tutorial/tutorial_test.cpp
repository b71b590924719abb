#include "tutorial/tutorial.h"

#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace groundworks {
namespace {

struct TutorialTest : ::testing::Test {
  host::Engine engine;
  std::vector<std::string> lines;
  std::vector<host::SceneObject*> hints, gestures;
  Tutorial* tutorial = nullptr;

  void SetUp() override {
    engine.log.addSink([this](const host::LogLine& l) { lines.push_back(l.text); });
    for (int k = 0; k < 3; ++k) {
      hints.push_back(&engine.scene.createObject("Hint" + std::to_string(k)));
      gestures.push_back(&engine.scene.createObject("Gesture" + std::to_string(k)));
      hints.back()->setActive(false);
      gestures.back()->setActive(false);
    }
    tutorial = &engine.scene.createObject("Tutorial").addComponent<Tutorial>();
    for (int k = 0; k < 3; ++k) {
      tutorial->uiElements.emplace_back(hints[k]);
      tutorial->gesture.emplace_back(gestures[k]);
    }
    runFrame(engine, 1.0 / 60.0);  // start
  }
  // Which steps are showing, hint and gesture alike.
  std::string showing() const {
    std::string s;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(hints[k]->activeSelf(), gestures[k]->activeSelf()) << k;
      s += hints[k]->activeSelf() ? '1' : '0';
    }
    return s;
  }
};

TEST_F(TutorialTest, StepsAdvanceAndTheLastOneFinishes) {
  EXPECT_EQ(showing(), "100");
  tutorial->Increment();
  EXPECT_EQ(showing(), "010");
  tutorial->Increment();
  EXPECT_EQ(showing(), "001");
  EXPECT_EQ(engine.prefs.getInt("Tutorial"), 0);
  tutorial->Increment();
  EXPECT_EQ(showing(), "001") << "the last step stays while the loading screen comes";
  EXPECT_EQ(engine.prefs.getInt("Tutorial"), 1);
  EXPECT_EQ(tutorial->i, 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "load");
}

TEST_F(TutorialTest, SkipFinishesAtAnyStep) {
  tutorial->Increment();
  tutorial->Skip();
  EXPECT_EQ(engine.prefs.getInt("Tutorial"), 1);
  EXPECT_EQ(showing(), "010");
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "load") == lines.end());
}

}  // namespace
}  // namespace groundworks
