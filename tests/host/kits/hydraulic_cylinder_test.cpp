// A hydraulic cylinder stays between its pins whatever the joints do: the
// barrel on its own pin, aimed at the other, the rod from the barrel's mouth
// to the other pin, and no roll about its length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/kits/hydraulic_cylinder.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// An upper structure placed somewhere in the world, a boom hinged on it about
// x, a pin on the boom, and a cylinder from a pin on the structure to it.
struct Boom {
  SceneObject* body;
  SceneObject* boom;
  SceneObject* pin;
  SceneObject* cylinder;
  SceneObject* rod;
  HydraulicCylinder* hc;
};

// The body stands off the origin and is yawed 35 degrees, so a cylinder that mixed up local and
// world space would miss its pins. The boom hinges at its own origin. No hc.base is set, so the
// barrel's pin is where the cylinder object itself is placed. The returned pointers refer to
// objects in the fixture's scene and are only good while that fixture lives.
Boom makeBoom(KitsFixture& f) {
  SceneObject& body = f.engine.scene.createObject("Body");
  body.transform().setPosition({12, 1.3f, -4});
  body.transform().setEulerAngles({0, 35, 0});
  SceneObject& boom = f.engine.scene.createObject("Boom", &body);
  boom.transform().setLocalPosition({0.3f, 0.4f, 0.8f});
  SceneObject& pin = f.engine.scene.createObject("CylinderPin", &boom);
  pin.transform().setLocalPosition({0, 0.55f, 2.0f});
  SceneObject& cylinder = f.engine.scene.createObject("BoomCylinder", &body);
  cylinder.transform().setLocalPosition({0.3f, -0.1f, 1.1f});
  SceneObject& rod = f.engine.scene.createObject("Rod", &cylinder);
  auto& hc = cylinder.addComponent<HydraulicCylinder>();
  hc.rodEnd = Ref<Transform>(&pin.transform());
  hc.rod = Ref<Transform>(&rod.transform());
  // With the boom at 0 degrees the pin lies (0, 1.05, 1.7) from the cylinder in the body's frame,
  // about 2.0 m away, which leaves about 0.8 m for the rod.
  hc.barrelLength = 1.2f;
  return {&body, &boom, &pin, &cylinder, &rod, &hc};
}

float gap(Vec3 a, Vec3 b) { return glm::length(a - b); }

TEST(HydraulicCylinder, SpansItsPinsAtEveryBoomAngle) {
  KitsFixture f;
  Boom b = makeBoom(f);
  // Read once before any frame runs, so a drift that built up from one angle to the next would
  // show against it.
  const Vec3 base = b.cylinder->transform().position();
  for (float angle : {-40.0f, -25.0f, -10.0f, 0.0f, 15.0f, 30.0f}) {
    b.boom->transform().setLocalEulerAngles({angle, 0, 0});
    // One frame: turning the boom moves the pin at once, but the cylinder catches up only when its
    // component runs.
    f.seconds(1.0 / 60.0);
    const Vec3 pin = b.pin->transform().position();
    const Transform& cyl = b.cylinder->transform();
    const Transform& rod = b.rod->transform();
    EXPECT_LT(gap(cyl.position(), base), 1e-4f) << angle << ": the barrel stays on its pin";
    // A dot product above 0.99999 allows the aim to be off by about a quarter of a degree.
    EXPECT_GT(glm::dot(cyl.forward(), glm::normalize(pin - base)), 0.99999f) << angle << ": aimed at the pin";
    EXPECT_LT(gap(rod.position(), cyl.transformPoint({0, 0, b.hc->barrelLength})), 1e-4f)
        << angle << ": the rod leaves the barrel's mouth";
    // The rod is one unit long along its own z and is stretched by its scale, so local (0, 0, 1)
    // is its far end at any stroke.
    EXPECT_LT(gap(rod.transformPoint({0, 0, 1}), pin), 1e-3f) << angle << ": the rod's end is on the pin";
    EXPECT_NEAR(b.hc->span(), gap(pin, base), 1e-4f) << angle;
    // Cylinder and pin share x = 0.3 in the body's frame, so the aim only tilts about the body's x
    // axis and the two right axes must stay parallel.
    EXPECT_GT(glm::dot(cyl.right(), b.body->transform().right()), 0.99999f) << angle << ": no roll";
  }
}

TEST(HydraulicCylinder, FollowsTheMachineAsAWhole) {
  KitsFixture f;
  Boom b = makeBoom(f);
  b.boom->transform().setLocalEulerAngles({-30, 0, 0});
  f.seconds(1.0 / 60.0);
  // Seen from the cylinder, the pin's place holds both the stroke and the aim, and moving or
  // turning the whole machine must change neither.
  const Vec3 before = b.cylinder->transform().inverseTransformPoint(b.pin->transform().position());
  b.body->transform().setPosition({-50, 3, 20});
  b.body->transform().setEulerAngles({0, -120, 0});
  f.seconds(1.0 / 60.0);
  const Vec3 after = b.cylinder->transform().inverseTransformPoint(b.pin->transform().position());
  EXPECT_LT(gap(before, after), 1e-3f) << "the same stroke wherever the machine stands";
  EXPECT_LT(gap(b.rod->transform().transformPoint({0, 0, 1}), b.pin->transform().position()), 1e-3f);
}

// A tool's own cylinder: it lives under the tool, which turns on the arm,
// while its barrel hinges on a pin of the arm.
TEST(HydraulicCylinder, UnderTheToolItMovesItsBarrelStaysOnItsBase) {
  KitsFixture f;
  SceneObject& arm = f.engine.scene.createObject("Arm");
  arm.transform().setPosition({3, 2, 5});
  arm.transform().setEulerAngles({40, 20, 0});
  SceneObject& hinge = f.engine.scene.createObject("CylinderBase", &arm);
  hinge.transform().setLocalPosition({0, 0.4f, 0.5f});
  SceneObject& tool = f.engine.scene.createObject("Bucket", &arm);
  tool.transform().setLocalPosition({0, 0, 3});
  SceneObject& link = f.engine.scene.createObject("LinkPin", &tool);
  link.transform().setLocalPosition({0, 0.45f, -0.2f});
  // Left at its default place under the tool: the base pin below decides where the barrel sits,
  // and has to win over the tool carrying its child along.
  SceneObject& cylinder = f.engine.scene.createObject("BucketCylinder", &tool);
  SceneObject& rod = f.engine.scene.createObject("Rod", &cylinder);
  auto& hc = cylinder.addComponent<HydraulicCylinder>();
  hc.rodEnd = Ref<Transform>(&link.transform());
  hc.base = Ref<Transform>(&hinge.transform());
  hc.rod = Ref<Transform>(&rod.transform());
  hc.barrelLength = 1.0f;
  for (float angle : {-50.0f, -10.0f, 20.0f, 40.0f}) {
    tool.transform().setLocalEulerAngles({angle, 0, 0});
    f.seconds(1.0 / 60.0);
    EXPECT_LT(gap(cylinder.transform().position(), hinge.transform().position()), 1e-4f) << angle;
    EXPECT_LT(gap(rod.transform().transformPoint({0, 0, 1}), link.transform().position()), 1e-3f) << angle;
    // The tool turns about the arm's x axis and both pins lie at x = 0 in the arm's frame, so the
    // arm's right axis is the reference for roll.
    EXPECT_GT(glm::dot(cylinder.transform().right(), arm.transform().right()), 0.99999f) << angle;
  }
}

TEST(HydraulicCylinder, PinsNearerThanTheBarrelLeaveASliverOfRod) {
  KitsFixture f;
  Boom b = makeBoom(f);
  // Longer than the roughly 2.0 m between the pins. Span minus barrel would be about -3 m, and a
  // scale taken straight from that would turn the rod inside out, so a small positive length is
  // expected instead.
  b.hc->barrelLength = 5.0f;
  f.seconds(1.0 / 60.0);
  const float rodScale = b.rod->transform().localScale().z;
  EXPECT_GT(rodScale, 0.0f);
  EXPECT_LT(rodScale, 0.05f);
  const Vec3 toPin = glm::normalize(b.pin->transform().position() - b.cylinder->transform().position());
  EXPECT_GT(glm::dot(b.cylinder->transform().forward(), toPin), 0.99999f) << "still aimed at the pin";
}

TEST(HydraulicCylinder, PinsOnTopOfEachOtherKeepThePose) {
  KitsFixture f;
  Boom b = makeBoom(f);
  // With both pins at one point there is no direction to aim along, and normalizing a zero vector
  // gives NaN. The last rotation has to be kept.
  b.pin->transform().setPosition(b.cylinder->transform().position());
  const Quat before = b.cylinder->transform().localRotation();
  f.seconds(1.0 / 60.0);
  const Quat after = b.cylinder->transform().localRotation();
  EXPECT_FALSE(std::isnan(after.w));
  // The absolute value is needed because q and -q are the same rotation.
  EXPECT_GT(std::abs(glm::dot(before, after)), 0.99999f);
}

TEST(HydraulicCylinder, ARodElsewhereIsLeftAloneAndNamed) {
  KitsFixture f;
  Boom b = makeBoom(f);
  // The rod is now a sibling of the cylinder, so a pose worked out in the barrel's frame would put
  // it in the wrong place.
  b.rod->transform().setParent(&b.body->transform());
  // Set after the change of parent, so the local position to compare with is known exactly.
  b.rod->transform().setLocalPosition({7, 7, 7});
  std::vector<std::string> lines;
  f.engine.log.addSink([&](const LogLine& l) {
    if (l.text.find("HydraulicCylinder") != std::string::npos) lines.push_back(l.text);
  });
  // Three frames, so a message repeated each frame would be counted three times.
  f.seconds(3.0 / 60.0);
  EXPECT_EQ(b.rod->transform().localPosition(), Vec3(7, 7, 7));
  ASSERT_EQ(lines.size(), 1u) << "said once, not every frame";
  EXPECT_NE(lines[0].find("BoomCylinder"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("Rod"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace host::testing
