// The consent gate: only "agreed" = 1 passes; agree, the page and closing.
#include <gtest/gtest.h>

#include <optional>

#include "flow/progress.h"
#include "frontend/privacy_policy.h"
#include "tests/frontend/front_end_world.h"

namespace groundworks {
namespace {

using testing_support::FrontEndWorld;

// The gate sits on the dialog object itself, so activating the dialog runs the check, and a stored
// answer must be set before that. A stored 1 hides the dialog and leads to SplashScene. Otherwise
// the dialog stays up until Agree stores 1 and moves on, or CloseApp quits.
struct ConsentWorld : FrontEndWorld {
  host::SceneObject& dialog = held("ConsentDialog");
  // Declared after dialog because its initialiser uses it.
  PrivacyPolicy& gate = dialog.addComponent<PrivacyPolicy>();
  ConsentWorld() {
    engine.settings["webPages.consentPrivacyPolicy"] = "https://example.com/consent";
  }
};

// The values 2 and -1 rule out a looser check for non-zero or positive; both keep the dialog up,
// just like an absent key.
TEST(PrivacyPolicy, OnlyAStoredOnePassesStraightToTheSplash) {
  const struct {
    std::optional<int> agreed;
    bool passes;
  } cases[] = {{std::nullopt, false}, {0, false}, {2, false}, {-1, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.agreed ? std::to_string(*c.agreed) : "absent");
    ConsentWorld w;
    if (c.agreed) w.engine.prefs.setInt(progress::kAgreed, *c.agreed);
    w.dialog.setActive(true);
    EXPECT_EQ(w.dialog.activeSelf(), !c.passes);
    w.seconds(0.5);
    EXPECT_EQ(w.sceneChanges(), c.passes ? std::vector<std::string>{"SplashScene"} : std::vector<std::string>{});
  }
}

TEST(PrivacyPolicy, AgreeStoresTheAnswerAndMovesOn) {
  ConsentWorld w;
  w.dialog.setActive(true);
  w.gate.Agree();
  EXPECT_EQ(w.engine.prefs.getInt(progress::kAgreed), 1);
  w.frame();
  EXPECT_EQ(w.sceneChanges(), std::vector<std::string>{"SplashScene"});
}

TEST(PrivacyPolicy, ThePageOpensWithTheDialogLeftUpAndDecliningQuits) {
  ConsentWorld w;
  w.dialog.setActive(true);
  w.gate.PrivacyBtn();
  EXPECT_EQ(w.recorded("url", "url"), std::vector<std::string>{"https://example.com/consent"});
  EXPECT_TRUE(w.dialog.activeSelf());
  EXPECT_EQ(w.quits(), 0);
  w.gate.CloseApp();
  EXPECT_EQ(w.quits(), 1);
  // Quitting leaves no agreement behind, so the next run would ask again.
  EXPECT_EQ(w.engine.prefs.getInt(progress::kAgreed), 0);
}

}  // namespace
}  // namespace groundworks
