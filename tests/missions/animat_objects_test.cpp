// AnimatObjects: the blink loop's first target and its materials, a second
// loop beside the first, the pointing and up-down loops, and loops whose
// object is missing or goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/kits/material.h"
#include "host/kits/mesh_renderer.h"
#include "missions/animat_objects.h"
#include "tests/missions/motion_world.h"

namespace groundworks {
namespace {

using testing_support::MotionWorld;

// Steps AnimatObjects frame by frame, at 60 frames a second, and samples scale, position, material
// colour and the number of live tweens. A component is configured while its object is inactive,
// and activating the object starts the loops its flags select. BlinkWorld prepares the blink loop,
// while the pointing and up-down tests switch blinking off and build on MotionWorld directly. The
// two colours differ so that a sample tells which material is on the renderer.
constexpr host::Color kMat1{0, 1, 0, 1};
constexpr host::Color kMat2{1, 0, 0, 1};

struct BlinkWorld : MotionWorld {
  host::SceneObject& materials = engine.scene.createObject("Materials");
  host::MaterialAsset& mat1 = materials.addComponent<host::MaterialAsset>();
  host::MaterialAsset& mat2 = materials.addComponent<host::MaterialAsset>();
  host::SceneObject& marker = held("Marker");
  host::MeshRenderer& renderer = marker.addComponent<host::MeshRenderer>();
  AnimatObjects& anim = marker.addComponent<AnimatObjects>();

  // Leaves the blinking flag alone: the blink tests rely on it being on by default.
  BlinkWorld() {
    mat1.color = kMat1;
    mat2.color = kMat2;
    anim.mat1 = &mat1;
    anim.mat2 = &mat2;
  }
  // The scale has to be set before activation, because the loop returns to the scale the object
  // had when it started.
  void begin(host::Vec3 scale = host::Vec3(1.0f)) {
    marker.transform().setLocalScale(scale);
    marker.setActive(true);
  }
  float scaleX() const { return marker.transform().localScale().x; }
};

TEST(AnimatObjectsBlink, FirstShrinksToUnitScaleThenReturnsToItsOwnAndKeepsIt) {
  BlinkWorld w;
  w.begin({2, 2, 2});
  std::vector<float> trace;  // x scale after each frame
  for (int i = 0; i < 60; ++i) {
    w.frame();
    trace.push_back(w.scaleX());
  }
  const auto lowest = std::min_element(trace.begin(), trace.end());
  EXPECT_FLOAT_EQ(*lowest, 1.0f) << "the first tween goes to (1, 1, 1)";
  // min_element gives the first of equal minima, and adding 1 turns its index into a frame count.
  // 0.2 s is 12 frames; 13 allows for one frame of delay at the start.
  const int lowestFrame = static_cast<int>(lowest - trace.begin()) + 1;
  EXPECT_GE(lowestFrame, 12);
  EXPECT_LE(lowestFrame, 13) << "reached at 0.2 s";
  EXPECT_TRUE(std::is_sorted(trace.begin(), lowest, std::greater<float>())) << "shrinking all the way";
  // Shrinking and returning take 0.4 s, or 24 frames. From frame 27 on the scale must hold at 2,
  // although the loop itself goes on.
  for (int i = 26; i < 60; ++i) EXPECT_FLOAT_EQ(trace[i], 2.0f) << "frame " << i + 1;
  EXPECT_EQ(w.anim.blinkScale(), host::Vec3(2.0f));
}

TEST(AnimatObjectsBlink, MaterialAlternatesEveryFifthOfASecondSecondMaterialFirst) {
  BlinkWorld w;
  w.begin();
  std::vector<std::pair<int, host::Color>> changes;  // frame, colour after it
  // Read before the first frame, so a change on that frame would be recorded as well.
  host::Color last = w.renderer.material().color;
  for (int i = 1; i <= 60; ++i) {
    w.frame();
    const host::Color now = w.renderer.material().color;
    if (!(now == last)) changes.emplace_back(i, now);
    last = now;
  }
  ASSERT_EQ(changes.size(), 5u) << "at 0.2, 0.4, 0.6, 0.8 and 1 s";
  for (std::size_t k = 0; k < changes.size(); ++k) {
    // Change k is due at frame 12 * (k + 1): 12 for the first, 60 for the fifth, which is also the
    // last frame sampled.
    EXPECT_NEAR(changes[k].first, 12 * (k + 1), 2) << "change " << k;
    EXPECT_EQ(changes[k].second, k % 2 == 0 ? kMat2 : kMat1) << "change " << k;
  }
}

TEST(AnimatObjectsBlink, CallingItWhileRunningStartsASecondLoopBesideTheFirst) {
  BlinkWorld w;
  w.begin();
  w.frames(6);
  EXPECT_EQ(w.engine.tweens.size(), 1u);
  // The call neither replaces the running loop nor is refused by it, so the tween count goes from
  // 1 to 2 and stays there.
  w.anim.BlinkingObject();
  w.frame();
  EXPECT_EQ(w.engine.tweens.size(), 2u);
  w.seconds(2.0);
  EXPECT_EQ(w.engine.tweens.size(), 2u) << "both loops still running";
}

TEST(AnimatObjectsBlink, OffStartsNothingAndStopsARunningLoopAtItsEnd) {
  BlinkWorld w;
  w.anim.blinking = false;
  w.begin({3, 3, 3});
  w.frames(30);
  EXPECT_EQ(w.engine.tweens.size(), 0u);
  EXPECT_FLOAT_EQ(w.scaleX(), 3.0f);

  BlinkWorld running;
  running.begin();
  running.frames(3);
  // Cleared 3 frames into a cycle of 0.4 s. The cycle still runs out, which the 0.5 s below
  // covers, and only then does the loop stop.
  running.anim.blinking = false;
  running.seconds(0.5);
  EXPECT_EQ(running.engine.tweens.size(), 0u);
  EXPECT_EQ(running.renderer.material().color, kMat1) << "the loop ends on its first material";
}

TEST(AnimatObjectsBlink, EndsWithTheComponent) {
  BlinkWorld w;
  w.begin();
  w.frames(3);
  // Destroys the component alone; the marker object lives on, so the tween has to end because of
  // its owner and not its target.
  w.engine.scene.destroy(w.anim);
  w.seconds(1.0);
  EXPECT_EQ(w.engine.tweens.size(), 0u);
}

TEST(AnimatObjectsPointing, ScalesTheAreaBetweenOneAndItsValueForEver) {
  MotionWorld w;
  host::SceneObject& area = w.engine.scene.createObject("Area");
  // Lies outside the range of 0.6 to 1, so the 0.25 s skipped below is needed: sampling from the
  // start would record 0.5 as the lowest.
  area.transform().setLocalScale(host::Vec3(0.5f));
  host::SceneObject& o = w.held("Hint");
  auto& anim = o.addComponent<AnimatObjects>();
  anim.blinking = false;
  anim.animatPointingArea = true;
  anim.animateArea = &area;
  anim.animateValue = 0.6f;
  o.setActive(true);
  // Start values beyond the range on either side, so the first sample replaces both.
  float lowest = 10.0f, highest = 0.0f;
  w.seconds(0.25);
  for (int i = 0; i < 150; ++i) {  // 2.5 s: six cycles
    w.frame();
    const host::Vec3 s = area.transform().localScale();
    ASSERT_FLOAT_EQ(s.x, s.z) << "uniform";
    lowest = std::min(lowest, s.x), highest = std::max(highest, s.x);
  }
  EXPECT_FLOAT_EQ(highest, 1.0f);
  EXPECT_FLOAT_EQ(lowest, 0.6f);
}

TEST(AnimatObjectsUpDown, RisesToItsValueOverOneAndAHalfSecondsThenDropsAtOnce) {
  MotionWorld w;
  host::SceneObject& o = w.held("Hint");
  host::SceneObject& arrow = w.engine.scene.createObject("Arrow", &o);
  // Non-zero x and z show that the loop changes y alone.
  arrow.transform().setLocalPosition({3, 0, 4});
  auto& anim = o.addComponent<AnimatObjects>();
  anim.blinking = false;
  anim.animatUpDown = true;
  anim.animateObject = &arrow;
  anim.moveValue = 0.5f;
  o.setActive(true);
  std::vector<float> ys;
  for (int i = 0; i < 200; ++i) {
    w.frame();
    ys.push_back(arrow.transform().localPosition().y);
  }
  const auto top = std::max_element(ys.begin(), ys.end());
  EXPECT_FLOAT_EQ(*top, 0.5f);
  const int topFrame = static_cast<int>(top - ys.begin()) + 1;
  EXPECT_NEAR(topFrame, 90, 1) << "1.5 s";
  // topFrame counts from 1 and ys from 0, so this index is already the following frame: a top at
  // index 89 gives topFrame 90, and ys[90] is frame 91.
  EXPECT_EQ(ys[topFrame], 0.0f) << "dropped the next frame";
  EXPECT_GT(ys[topFrame + 20], 0.0f) << "and rising again";
  EXPECT_EQ(arrow.transform().localPosition().x, 3.0f);
  EXPECT_EQ(arrow.transform().localPosition().z, 4.0f);
}

TEST(AnimatObjectsLoops, AMissingObjectLogsOnceAndAnObjectThatGoesEndsItsLoop) {
  MotionWorld w;
  host::SceneObject& o = w.held("Hint");
  auto& anim = o.addComponent<AnimatObjects>();
  anim.blinking = false;
  anim.animatPointingArea = true;
  anim.animatUpDown = true;
  o.setActive(true);
  // Enough frames for a message repeated every frame or every cycle to show up in the count.
  w.frames(30);
  EXPECT_EQ(w.count("AnimatObjects on Hint: no animateArea to point with"), 1);
  EXPECT_EQ(w.engine.tweens.size(), 0u);

  MotionWorld gone;
  host::SceneObject& area = gone.engine.scene.createObject("Area");
  host::SceneObject& hint = gone.held("Hint");
  auto& pointing = hint.addComponent<AnimatObjects>();
  pointing.blinking = false;
  pointing.animatPointingArea = true;
  pointing.animateArea = &area;
  hint.setActive(true);
  gone.frames(5);
  // Destroyed in mid-tween while the hint stays active. The loop must end by itself and, unlike
  // the case above, without logging.
  gone.engine.scene.destroy(area);
  gone.seconds(1.0);
  EXPECT_EQ(gone.engine.tweens.size(), 0u);
  EXPECT_TRUE(gone.lines.empty());
}

}  // namespace
}  // namespace groundworks
