/*
 * Runs the tween helpers for images, rects and texts on a real canvas, frame by frame, and checks
 * that they stop with the object they act on.
 */
#include <gtest/gtest.h>

#include "host/ui/text.h"
#include "host/ui/ui_tweens.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

TEST(UiTweens, FillAlphaAndAnchoredPositionReachTheirEnds) {
  UiFixture f;
  SceneObject& o = f.element("Bar", {400, 300}, {200, 20});
  Image& img = *o.getComponent<Image>();
  img.setFillAmount(0.0f);
  RectTransform& r = *o.getComponent<RectTransform>();
  bool done = false;
  tweenFill(f.engine.tweens, img, 1.0f, 1.0f).ease(Ease::Linear).onComplete([&] { done = true; });
  tweenAlpha(f.engine.tweens, img, 0.0f, 0.5f);
  tweenAnchoredPosition(f.engine.tweens, r, {-100, 50}, 0.5f);
  for (int i = 0; i < 30; ++i) f.frame();
  EXPECT_NEAR(img.fillAmount(), 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(img.alpha(), 0.0f);
  EXPECT_EQ(r.anchoredPosition(), Vec2(-100, 50));
  EXPECT_FALSE(done);
  // One frame more than the second needs, which leaves room for the summed 1/60 steps falling just
  // short.
  for (int i = 0; i < 31; ++i) f.frame();
  EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
  EXPECT_TRUE(done);
}

TEST(UiTweens, ATextIsTypedWithItsTagsWhole) {
  UiFixture f;
  Text& t = f.element("Say", {400, 300}, {300, 50}).addComponent<Text>();
  tweenText(f.engine.tweens, t, "Hi <b>there</b>", 1.0f);
  for (int i = 0; i < 30; ++i) f.frame();
  EXPECT_EQ(t.visibleText().size(), 4u);  // half of 8 letters
  // Holds when no tag is shown yet, as both searches then find nothing, and when the whole tag is
  // shown; a cut "<b" would make them differ.
  EXPECT_EQ(t.text().find("<b"), t.text().find("<b>"));  // no half tag
  for (int i = 0; i < 31; ++i) f.frame();
  EXPECT_EQ(t.text(), "Hi <b>there</b>");
  EXPECT_EQ(t.visibleText(), "Hi there");
}

// The image goes away after one frame. The 60 frames that follow run well past the 0.5 s at which
// the callback would have been due.
TEST(UiTweens, ATweenOfADestroyedImageEndsWithoutItsCallback) {
  UiFixture f;
  SceneObject& o = f.element("Bar", {400, 300}, {200, 20});
  bool done = false;
  tweenFill(f.engine.tweens, *o.getComponent<Image>(), 0.0f, 0.5f).onComplete([&] { done = true; });
  f.frame();
  f.engine.scene.destroy(o);
  for (int i = 0; i < 60; ++i) f.frame();
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace host::test
