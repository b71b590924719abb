// Copies of live objects: children, components and fields copied; references
// inside the copy point to the copy's own parts, references outside stay.
#include <gtest/gtest.h>

#include "host/content/instantiate_copy.h"
#include "tests/host/content/loader_kinds.h"

namespace gwtest {
namespace {

// A component the registry knows nothing about, so the copier has no kind to copy it by.
struct Unregistered : Component {};

// Builds a small tree, Sand with its child Grain, next to a separate Truck. The references between
// them cover each case the copier must tell apart: to the copied root, to its child, to a
// component or transform inside, and to an object outside. Tests copy sand and compare with the
// pointers kept here.
class CopyTest : public ::testing::Test {
 protected:
  CopyTest() {
    // Has to come first: the event call below looks up Receiver in the registry and uses the
    // result at once.
    registerTestKinds(engine.registry);
    outside = &engine.scene.createObject("Truck");
    sand = &engine.scene.createObject("Sand");
    sand->setTag("PickAble");
    grain = &engine.scene.createObject("Grain", sand);
    grain->transform().setLocalPosition(Vec3(0, 1, 0));
    gauge = &sand->addComponent<Gauge>();
    gauge->count = 4;
    gauge->label = "wet";
    gauge->points = {Vec3(1)};
    gauge->target = Ref<SceneObject>(grain);
    gauge->pivot = Ref<Transform>(&grain->transform());
    // One list holds both an outside object and the root itself, so the choice must be made entry
    // by entry.
    gauge->others = {Ref<SceneObject>(outside), Ref<SceneObject>(sand)};
    receiver = &grain->addComponent<Receiver>();
    // Both the call's target (Grain) and its argument (Sand) lie inside the tree, so both are up
    // for remapping.
    gauge->onDone.calls.push_back({Ref<SceneObject>(grain), engine.registry.find("Receiver"),
                                   engine.registry.find("Receiver")->operation("SetTarget"),
                                   OpArg(Ref<SceneObject>(sand))});
    base = &grain->addComponent<Derived>();
    holder = &sand->addComponent<Holder>();
    holder->target = Ref<SceneObject>(outside);
    // Held as a Base but really a Derived: the copy has to match the component through its base
    // type.
    holder->base = Ref<Base>(base);
    holder->gauge = Ref<Gauge>(gauge);
    sand->addComponent<Unregistered>();
  }

  Engine engine;
  SceneObject* outside;
  SceneObject* sand;
  SceneObject* grain;
  Gauge* gauge;
  Receiver* receiver;
  Derived* base;
  Holder* holder;
};

TEST_F(CopyTest, CopiesTreeFieldsAndPose) {
  SceneObject& copy = instantiateCopy(*sand, Vec3(3, 0, 0), quatFromEuler(Vec3(0, 90, 0)), outside);
  EXPECT_EQ(copy.parent(), outside);
  EXPECT_EQ(copy.name(), "Sand");
  EXPECT_EQ(copy.tag(), "PickAble");
  // The pose is compared within a tolerance, since the rotation goes through a quaternion and back
  // to angles.
  EXPECT_NEAR(glm::distance(copy.transform().position(), Vec3(3, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(copy.transform().eulerAngles().y, 90.0f, 1e-3f);
  ASSERT_EQ(copy.children().size(), 1u);
  SceneObject& copyGrain = *copy.children()[0];
  // Only the root takes the pose passed in; a child keeps its place relative to its parent.
  EXPECT_EQ(copyGrain.transform().localPosition(), Vec3(0, 1, 0));
  Gauge* g = copy.getComponent<Gauge>();
  ASSERT_NE(g, nullptr);
  // Same values, but a component of its own.
  EXPECT_NE(g, gauge);
  EXPECT_EQ(g->count, 4);
  EXPECT_EQ(g->label, "wet");
  EXPECT_EQ(g->points, gauge->points);
}

TEST_F(CopyTest, ReferencesInsideAreRemappedOutsideStay) {
  SceneObject& copy = instantiateCopy(*sand, Vec3(0), identityQuat());
  SceneObject& copyGrain = *copy.children()[0];
  Gauge& g = *copy.getComponent<Gauge>();
  // Compared by address, because the copies carry the same names as the originals.
  EXPECT_EQ(g.target.get(), &copyGrain);
  EXPECT_EQ(g.pivot.get(), &copyGrain.transform());
  ASSERT_EQ(g.others.size(), 2u);
  // Truck is not part of the copied tree, so the copy shares it with the original.
  EXPECT_EQ(g.others[0].get(), outside);
  EXPECT_EQ(g.others[1].get(), &copy);
  Holder& h = *copy.getComponent<Holder>();
  EXPECT_EQ(h.target.get(), outside);
  EXPECT_EQ(h.base.get(), copyGrain.getComponent<Derived>());
  EXPECT_EQ(h.gauge.get(), &g);
  // The original is untouched.
  EXPECT_EQ(gauge->target.get(), grain);
  EXPECT_EQ(holder->base.get(), base);
}

TEST_F(CopyTest, EventCallsAreRemapped) {
  SceneObject& copy = instantiateCopy(*sand, Vec3(0), identityQuat());
  // Raised on the copy alone. Both roots are called Sand, so what tells them apart is which
  // receiver recorded the call: the copy's has one entry, the original's none.
  copy.getComponent<Gauge>()->onDone.raise();
  Receiver* copied = copy.children()[0]->getComponent<Receiver>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->calls, (std::vector<std::string>{"SetTarget Sand"}));
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_EQ(copied->calls.size(), 1u);
}

TEST_F(CopyTest, AwakeRunsWithReferencesInPlaceAndUnregisteredKindsAreLeftOut) {
  std::vector<std::string> lines;
  engine.log.addSink([&](const LogLine& l) { lines.push_back(l.text); });
  SceneObject& copy = instantiateCopy(*sand, Vec3(0), identityQuat());
  Holder& h = *copy.getComponent<Holder>();
  // Awake must run once, and only after the references are filled in, since Holder notes what it
  // could see at that moment.
  EXPECT_EQ(h.awakes, 1);
  EXPECT_TRUE(h.sawTarget);
  EXPECT_TRUE(h.sawBase);
  // The rest of the tree is still copied; the component is skipped with one line in the log.
  EXPECT_EQ(copy.getComponent<Unregistered>(), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "instantiateCopy: Sand: left out a component of an unregistered kind");
}

TEST_F(CopyTest, InactiveOriginalGivesInactiveCopy) {
  // Switched off before copying, so the copy starts inactive and its components are not woken.
  sand->setActive(false);
  SceneObject& copy = instantiateCopy(*sand, Vec3(0), identityQuat());
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.getComponent<Holder>()->awakes, 0);
}

}  // namespace
}  // namespace gwtest
