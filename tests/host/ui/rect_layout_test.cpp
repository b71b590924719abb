// Layout of a rect in its parent's rect.
#include <gtest/gtest.h>

#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

// Neither rect sets an anchored position, so both rely on its default placing the pivot at the
// anchors. Y grows upwards: the corner hangs 50 to the right of and 20 below the panel's top-left
// (200, 400), giving x 200 to 250 and y 380 to 400.
TEST(RectLayout, AnElementWithoutAnAnchoredPositionSitsAtItsAnchors) {
  UiFixture f;
  SceneObject& panel = f.element("Panel", {400.0f, 300.0f}, {400.0f, 200.0f});  // x 200..600, y 200..400
  SceneObject& corner = f.engine.scene.createObject("Corner", &panel);
  RectTransform& r = corner.addComponent<RectTransform>();
  r.setAnchorMin({0.0f, 1.0f});
  r.setAnchorMax({0.0f, 1.0f});
  r.setPivot({0.0f, 1.0f});
  r.setSizeDelta({50.0f, 20.0f});
  const Rect2 b = r.worldBounds();
  EXPECT_FLOAT_EQ(b.min.x, 200.0f);  // the panel's top-left corner
  EXPECT_FLOAT_EQ(b.max.y, 400.0f);
  EXPECT_FLOAT_EQ(b.max.x, 250.0f);
  EXPECT_FLOAT_EQ(b.min.y, 380.0f);

  SceneObject& fill = f.engine.scene.createObject("Fill", &panel);
  RectTransform& s = fill.addComponent<RectTransform>();
  s.setAnchorMin({0.0f, 0.0f});
  s.setAnchorMax({1.0f, 1.0f});
  // With the anchors spread over the parent, the size is added to the anchored span, so zero means
  // exactly as large as the panel.
  s.setSizeDelta({0.0f, 0.0f});
  const Rect2 fb = s.worldBounds();
  EXPECT_FLOAT_EQ(fb.min.x, 200.0f);
  EXPECT_FLOAT_EQ(fb.max.x, 600.0f);
  EXPECT_FLOAT_EQ(fb.min.y, 200.0f);
  EXPECT_FLOAT_EQ(fb.max.y, 400.0f);
}

}  // namespace
}  // namespace host::test
