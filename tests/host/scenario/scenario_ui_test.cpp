#include <gtest/gtest.h>

#include "host/ui/button.h"
#include "host/scenario/scenario_ui.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

TEST(ScenarioUi, AClickByPathGoesThroughTheNextInputPhase) {
  UiFixture f;
  SceneObject& o = f.element("Play", {400, 300}, {200, 80});
  Button& b = o.addComponent<Button>();
  int clicks = 0;
  b.onClick.addListener([&] { ++clicks; });
  PointerScenarioUi finger(f.engine, f.input);
  std::string error;
  ASSERT_TRUE(finger.click("Canvas/Play", error)) << error;
  EXPECT_EQ(clicks, 0);
  f.frame();
  EXPECT_EQ(clicks, 1);
  b.setInteractable(false);
  ASSERT_TRUE(finger.click("Canvas/Play", error));
  f.frame();
  EXPECT_EQ(clicks, 1);  // the finger went down; the button ignored it
}

TEST(ScenarioUi, BadStepsSayWhy) {
  UiFixture f;
  f.element("Panel", {400, 300}, {200, 80}).setActive(false);
  f.engine.scene.createObject("Plain", f.canvas);
  PointerScenarioUi finger(f.engine, f.input);
  std::string error;
  EXPECT_FALSE(finger.click("Canvas/Panel", error));
  EXPECT_EQ(error, "no active object at Canvas/Panel");
  EXPECT_FALSE(finger.press("Canvas/Plain", error));
  EXPECT_EQ(error, "Canvas/Plain is not a UI element (no RectTransform)");
  EXPECT_FALSE(finger.setAxis("execArm", 1.5f, error));
  EXPECT_TRUE(finger.setAxis("execArm", -1.0f, error));
  f.frame();
  EXPECT_FLOAT_EQ(f.input.axis("execArm"), -1.0f);
}

}  // namespace
}  // namespace host::test
