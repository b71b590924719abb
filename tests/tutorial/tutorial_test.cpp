// Tutorial: stepping through the hints, finishing at the last step, and
// skipping at any step; both finishes store the key and leave for the
// loading screen.
#include "tutorial/tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/content/scene_manager.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

// Scene loads are recorded by name, not built.
class NoScenes final : public host::SceneSource {
 public:
  // An empty but non-null result, together with the true from instantiate, lets a scene change go
  // through without content. The scene's name is then the trace the tests read.
  std::shared_ptr<const Prepared> prepare(const std::string&, std::vector<host::ContentError>&) const override {
    return std::make_shared<Prepared>();
  }
  bool instantiate(const Prepared&, host::Scene&, std::vector<host::ContentError>&) const override {
    return true;
  }
};

// The scene manager is built from the engine and the source, so both must be declared ahead of it.
// Being declared later, it is also destroyed before the engine.
struct Hints {
  host::Engine engine;
  NoScenes source;
  host::SceneManager scenes{engine, source};
  std::vector<std::string> lines;
  std::vector<host::SceneObject*> hints, gestures;
  Tutorial* tutorial = nullptr;

  explicit Hints(int steps) {
    engine.sceneChanger = &scenes;
    engine.log.addSink([this](const host::LogLine& l) { lines.push_back(l.text); });
    // The component is added with empty lists. That works because its start waits for the first
    // frame, by which time the loop below has filled them.
    tutorial = &engine.scene.createObject("Tutorial").addComponent<Tutorial>();
    for (int k = 0; k < steps; ++k) {
      hints.push_back(&engine.scene.createObject("Hint" + std::to_string(k)));
      gestures.push_back(&engine.scene.createObject("Gesture" + std::to_string(k)));
      // Hints and gestures all begin hidden, so whatever is active after the first frame was shown
      // by the tutorial itself.
      hints.back()->setActive(false);
      gestures.back()->setActive(false);
      tutorial->uiElements.emplace_back(hints.back());
      tutorial->gesture.emplace_back(gestures.back());
    }
    frame();  // start: step 0 shows
  }
  // The manager goes before the engine does, so the engine's pointer to it is cleared first and
  // never dangles during teardown.
  ~Hints() { engine.sceneChanger = nullptr; }
  void frame() { host::runFrame(engine, 1.0 / 60.0); }

  // Which steps are showing, hint and gesture alike: "010" is step 1 of 3.
  std::string showing() const {
    // Reading the steps also checks them: a hint and gesture that disagree fail the test with the
    // step's index, while the string follows the hint.
    std::string s;
    for (std::size_t k = 0; k < hints.size(); ++k) {
      EXPECT_EQ(hints[k]->activeSelf(), gestures[k]->activeSelf()) << k;
      s += hints[k]->activeSelf() ? '1' : '0';
    }
    return s;
  }
  // Matches whole lines only, so "load" is not found inside a longer message.
  bool logged(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The scene the frame's end changes to; the hint objects are gone after it.
  std::string sceneAfterFrame() {
    frame();
    return engine.scene.name();
  }
};

TEST(Tutorial, StepsAdvanceAndTheLastOneFinishes) {
  Hints h(3);
  EXPECT_EQ(h.showing(), "100");
  h.tutorial->Increment();
  EXPECT_EQ(h.showing(), "010");
  h.tutorial->Increment();
  EXPECT_EQ(h.showing(), "001");
  EXPECT_EQ(h.engine.prefs.getInt("Tutorial"), 0);
  EXPECT_FALSE(h.logged("load"));
  // The third call is made on the last step, index 2. It finishes the tutorial and leaves the
  // index there instead of moving past the end of the lists.
  h.tutorial->Increment();
  EXPECT_EQ(h.showing(), "001") << "the last step stays while the loading screen comes";
  EXPECT_EQ(h.tutorial->i, 2);
  EXPECT_EQ(h.engine.prefs.getInt("Tutorial"), 1);
  EXPECT_TRUE(h.logged("load"));
  EXPECT_EQ(h.sceneAfterFrame(), "LoadingScene");
}

TEST(Tutorial, ASingleStepFinishesAtTheFirstIncrementAndShowsItsStepAgain) {
  // With one step, index 0 is both the first and the last, so the first call must finish straight
  // away and keep the index at 0.
  Hints h(1);
  EXPECT_EQ(h.showing(), "1");
  h.tutorial->Increment();
  EXPECT_EQ(h.showing(), "1");
  EXPECT_EQ(h.tutorial->i, 0);
  EXPECT_EQ(h.engine.prefs.getInt("Tutorial"), 1);
  EXPECT_TRUE(h.logged("load"));
  EXPECT_EQ(h.sceneAfterFrame(), "LoadingScene");
}

TEST(Tutorial, SkipAtStepZeroStoresTheKeyAndShowsNoLaterStep) {
  Hints h(3);
  h.tutorial->Skip();
  EXPECT_EQ(h.showing(), "100");
  EXPECT_EQ(h.engine.prefs.getInt("Tutorial"), 1);
  EXPECT_FALSE(h.logged("load")) << "\"load\" belongs to finishing the last step";
  EXPECT_EQ(h.sceneAfterFrame(), "LoadingScene");
}

TEST(Tutorial, SkipAtALaterStepLeavesThatStepShown) {
  Hints h(3);
  // Moves to step 1 of 0 to 2, so the skip is tried on a step that is neither first nor last.
  h.tutorial->Increment();
  h.tutorial->Skip();
  EXPECT_EQ(h.showing(), "010");
  EXPECT_EQ(h.engine.prefs.getInt("Tutorial"), 1);
  EXPECT_EQ(h.sceneAfterFrame(), "LoadingScene");
}

TEST(Tutorial, FewerHintsThanGesturesIsLoggedAndTheGestureStillShows) {
  // This fixture's own tutorial has already started with empty lists in the constructor's frame. A
  // second one is needed to start with a gesture in place.
  Hints h(0);
  h.tutorial->gesture.emplace_back(&h.engine.scene.createObject("LoneGesture"));
  h.tutorial->gesture.back()->setActive(false);
  host::SceneObject& o = h.engine.scene.createObject("Tutorial2");
  // The object is inactive while the component is added and its list copied in, so the start, and
  // the count of hints against gestures, comes only after the gesture is there.
  o.setActive(false);
  Tutorial& t = o.addComponent<Tutorial>();
  t.gesture = h.tutorial->gesture;
  o.setActive(true);
  h.frame();
  // The missing hint must not stop the step: the gesture at index 0 is shown although the hint
  // list has no entry 0.
  EXPECT_TRUE(t.gesture[0]->activeSelf());
  EXPECT_TRUE(h.logged("Tutorial: 1 gestures but only 0 hint elements"));
}

}  // namespace
}  // namespace groundworks
