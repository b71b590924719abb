// firstLevel: the conversation's typewriter timing, its restart while typing,
// and what starts it.
#include "tutorial/first_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/text.h"

namespace groundworks {
namespace {

// Each simulated frame advances the engine by a fixed 1/60 s, so every timing below is a whole
// number of frames and repeats exactly.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 3 * kFrame;  // the lead-in meets the frames at their edges
const std::string kMessage = "Knock that wall down";  // 20 visible characters

// The engine is declared first because the panel and text initialisers create their objects in its
// scene. The text is a child of the panel, so it goes on and off screen with it.
struct Talk {
  host::Engine engine;
  std::vector<std::string> lines;
  host::SceneObject& panel = engine.scene.createObject("Panel");
  host::Text& text = engine.scene.createObject("Text", &panel).addComponent<host::Text>();
  firstLevel& talk;

  explicit Talk(bool startOnOwn = false, std::string message = kMessage)
      : talk(engine.scene.createObject("Talk").addComponent<firstLevel>()) {
    // The sink keeps `this`, so a Talk must stay where it was built for as long as its engine
    // logs.
    engine.log.addSink([this](const host::LogLine& l) { lines.push_back(l.text); });
    panel.setActive(false);
    // The placeholder tells text that was never touched ("...") apart from text that was wiped
    // ("").
    text.setText("...");
    talk.conversationPenal1 = &panel;
    talk.ownerTxt = &text;
    talk.write = std::move(message);
    // 4 s over the 20 visible characters gives 0.2 s a character, the beat the tests below reckon
    // with.
    talk.timeofAnim = 4.0f;
    talk.startOnOwn = startOnOwn;
  }
  void frame() { host::runFrame(engine, kFrame); }
  // Adding 0.5 before the cast rounds to the nearest frame, so a quotient a hair under a whole
  // number loses none: 3.1 s is 186 frames.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) frame();
  }
  // Counts what the player sees, without markup. It is a byte count, which equals characters only
  // while the messages are plain ASCII.
  std::size_t shown() const { return text.visibleText().size(); }
};

TEST(FirstLevelTyping, OneMoreCharacterEveryTimeOfAnimOverLengthAfterTheLeadIn) {
  Talk t;
  t.frame();
  const double opened = t.engine.clock.time();
  t.talk.StartAnim();
  // The time each count of characters first shows, from the opening.
  std::vector<double> firstSeen(kMessage.size() + 1, -1.0);
  // 7 s of frames outlast the 2.1 s lead-in and 4 s of typing, which end at 6.1 s.
  for (int i = 0; i < 7 * 60; ++i) {
    t.frame();
    const double at = t.engine.clock.time() - opened;
    // The stretch from 1.99 to 2.2 s is left unchecked, since the wipe falls there. The second
    // window closes at 2.29 s, just before the first character is due at 2.3 s.
    if (at < 1.99) {
      EXPECT_EQ(t.text.text(), "...") << "the authored text stays while the panel opens";
    } else if (at > 2.2 && at < 2.29) {
      EXPECT_EQ(t.text.text(), "") << "wiped before typing";
    }
    const std::size_t n = t.shown();
    // Frames before 2.2 s are skipped because the placeholder's three dots would be recorded as
    // the first sight of three characters.
    if (at > 2.2 && firstSeen[n] < 0) firstSeen[n] = at;
  }
  EXPECT_EQ(t.text.text(), kMessage);
  ASSERT_GT(firstSeen[1], 0.0);
  EXPECT_NEAR(firstSeen[1], 2.1 + 0.2, kSlack);
  for (std::size_t k = 2; k <= kMessage.size(); ++k) {
    ASSERT_GT(firstSeen[k], 0.0) << k << " characters never showed alone";
    // Each gap is checked by itself with one frame of tolerance, since a 0.2 s beat can land a
    // frame early or late. A skipped count would have stayed at -1 and stopped the test above.
    EXPECT_NEAR(firstSeen[k] - firstSeen[k - 1], 0.2, kFrame + 1e-6) << k;
  }
  EXPECT_NEAR(firstSeen[kMessage.size()], 2.1 + 4.0, kSlack);
}

TEST(FirstLevelTyping, MarkupTagsTakeNoTimeAndStayWhole) {
  Talk t(false, "Knock <b>that</b> wall down");
  t.talk.StartAnim();
  // 3.8 s in all, halfway between the eighth character at 3.7 s and the ninth at 3.9 s, so a frame
  // of drift cannot change the count.
  t.seconds(2.1 + 0.2 * 8 + 0.1);  // eight visible characters in: "Knock th"
  EXPECT_EQ(t.text.visibleText(), "Knock th");
  EXPECT_EQ(t.text.text(), "Knock <b>th");
  t.seconds(2.5);
  EXPECT_EQ(t.text.text(), "Knock <b>that</b> wall down");
}

TEST(FirstLevelTyping, StartingAgainWhileTypingRestartsAfterTheNewLeadIn) {
  Talk t;
  t.talk.StartAnim();
  // Typing since 2.1 s: five characters. Half a character's time off the
  // 0.2 s beat, so the two typings would show in different frames.
  t.seconds(3.1);
  const std::size_t before = t.shown();
  ASSERT_GE(before, 3u);
  t.talk.StartAnim();
  // 5.05 s after the first start, so the first typing, which would end at 6.1 s, is still under
  // way and has characters left to add.
  t.seconds(1.95);
  EXPECT_GT(t.shown(), before) << "the first typing goes on through the new 2 s wait";
  EXPECT_EQ(t.text.text(), kMessage.substr(0, t.shown()));
  // 2.2 s after the restart lies between the wipe at about 2.1 s and the first new character at
  // 2.3 s.
  t.seconds(0.25);
  EXPECT_LE(t.shown(), 1u) << "then the text is wiped and typed anew";
  // Only the new typing writes from here: the text grows one way, never
  // jumping to the earlier typing's end.
  std::size_t last = t.shown();
  // 250 frames run from 2.2 s to about 6.4 s after the restart, past both the new typing's end and
  // the moment the first would have finished.
  for (int i = 0; i < 4 * 60 + 10; ++i) {
    t.frame();
    ASSERT_GE(t.shown(), last) << "frame " << i;
    ASSERT_EQ(t.text.text(), kMessage.substr(0, t.shown()));
    last = t.shown();
  }
  EXPECT_EQ(t.text.text(), kMessage);
}

TEST(FirstLevelStart, StartAnimSetsTheTimeScaleToOneBeforeAnythingElse) {
  Talk t;
  t.engine.clock.setTimeScale(0.0f);
  t.talk.StartAnim();
  EXPECT_FLOAT_EQ(t.engine.clock.timeScale(), 1.0f);
  EXPECT_TRUE(t.panel.activeSelf());
  t.seconds(6.5);
  EXPECT_EQ(t.text.text(), kMessage) << "the paused game's talk runs at full speed";
}

TEST(FirstLevelStart, StartFieldOpensBeforeTheFirstFrameOtherwiseNothingHappens) {
  for (const bool startOnOwn : {false, true}) {
    Talk t(startOnOwn);
    // One frame is enough to tell the cases apart: the panel is already open when the field is set
    // and still closed when it is not.
    t.frame();
    EXPECT_EQ(t.panel.activeSelf(), startOnOwn) << startOnOwn;
    t.seconds(6.5);
    EXPECT_EQ(t.text.text(), startOnOwn ? kMessage : "...") << startOnOwn;
  }
}

TEST(FirstLevelStart, WithoutATextThePanelOpensAndTheFaultIsLogged) {
  Talk t;
  t.talk.ownerTxt = {};
  t.talk.StartAnim();
  // Just past the 2.1 s lead-in, when typing would begin and the missing text is noticed.
  t.seconds(2.2);
  EXPECT_TRUE(t.panel.activeSelf());
  // The exact count also shows that the fault is reported once and that nothing else was logged on
  // the way.
  ASSERT_EQ(t.lines.size(), 1u);
  EXPECT_EQ(t.lines[0], "firstLevel on \"Talk\": no text to type into");
}

}  // namespace
}  // namespace groundworks
