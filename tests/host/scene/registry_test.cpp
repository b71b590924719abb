/*
 * Checks the run-time description of component types and the stored calls built on it. A component
 * is registered once under a string name with its fields and operations; the tests then work
 * through the Kind found by that name, writing a field by its address or running an operation with
 * a boxed argument. The event tests put such operations, and ones the registry offers for scene
 * objects themselves, into calls with a target each, and raise them together. Registration has to
 * come before the lookups, since the calls keep the kind and operation pointers they were given.
 */
#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace host {
namespace {

// The empty update() matters: the tests expect a hook mask equal to kHookUpdate, so removing it or
// overriding a second hook here breaks them. The operations cover no argument, int, float and
// string.
class Lamp : public Component {
 public:
  int level = 0;
  float brightness = 1.0f;
  std::string label;
  bool on = false;
  Ref<SceneObject> target;
  std::vector<Ref<SceneObject>> extras;
  Event onSwitch;
  void TurnOn() { on = true; }
  void SetLevel(int l) { level = l; }
  void SetBrightness(float b) { brightness = b; }
  void SetLabel(const std::string& s) { label = s; }
  void update() override {}
};

void registerLamp(Registry& r) {
  r.add<Lamp>("Lamp")
      .field("level", &Lamp::level)
      .field("brightness", &Lamp::brightness)
      .field("target", &Lamp::target, kOptional)
      .field("extras", &Lamp::extras)
      .field("onSwitch", &Lamp::onSwitch)
      .op("TurnOn", &Lamp::TurnOn)
      .op("SetLevel", &Lamp::SetLevel)
      .op("SetBrightness", &Lamp::SetBrightness)
      .op("SetLabel", &Lamp::SetLabel);
}

TEST(Registry, KindsDescribeTheirFieldsAndOperations) {
  Registry r;
  registerLamp(r);
  const Kind* k = r.find("Lamp");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(r.kindOf<Lamp>(), k);
  EXPECT_EQ(k->hookMask, kHookUpdate);
  ASSERT_NE(k->field("target"), nullptr);
  EXPECT_TRUE(k->field("target")->optional);
  EXPECT_EQ(k->field("target")->type.kind, FieldKind::Object);
  EXPECT_TRUE(k->field("extras")->type.list);
  EXPECT_EQ(k->field("onSwitch")->type.kind, FieldKind::Event);
  // An unknown name gives null, so a caller has to test the result before using it.
  EXPECT_EQ(k->field("nope"), nullptr);

  // address() returns an untyped pointer into the instance passed in, so the cast must name the
  // field's exact type.
  auto made = k->make();
  *static_cast<float*>(k->field("brightness")->address(*made)) = 0.25f;
  EXPECT_EQ(static_cast<Lamp&>(*made).brightness, 0.25f);
  EXPECT_EQ(made->hookMask(), kHookUpdate);
}

TEST(Registry, OperationsCheckTheirArgumentType) {
  Registry r;
  registerLamp(r);
  const Kind* k = r.find("Lamp");
  Lamp lamp;
  EXPECT_TRUE(Registry::call(*k->operation("SetLevel"), lamp, OpArg(3)));
  EXPECT_EQ(lamp.level, 3);
  // A float is not narrowed to an int: the call is refused before the operation runs, so level
  // stays 3 and does not become 2.
  EXPECT_FALSE(Registry::call(*k->operation("SetLevel"), lamp, OpArg(2.5f)));
  EXPECT_EQ(lamp.level, 3);
  EXPECT_TRUE(Registry::call(*k->operation("SetLabel"), lamp, OpArg("hi")));
  EXPECT_EQ(lamp.label, "hi");
  // An operation without an argument refuses one too, rather than ignoring it.
  EXPECT_FALSE(Registry::call(*k->operation("TurnOn"), lamp, OpArg(true)));
  EXPECT_FALSE(lamp.on);
}

TEST(Event, RaisesEachCallOnItsTargetAndSkipsDeadOnes) {
  Engine engine;
  registerLamp(engine.registry);
  const Kind* k = engine.registry.find("Lamp");
  SceneObject& a = engine.scene.createObject("A");
  SceneObject& b = engine.scene.createObject("B");
  Lamp& la = a.addComponent<Lamp>();
  Event ev;
  // The first call names a kind because it acts on a component of its target; the second acts on
  // the object itself and so has a null kind.
  ev.calls.push_back({Ref<SceneObject>(&a), k, k->operation("SetBrightness"), OpArg(0.5f)});
  ev.calls.push_back({Ref<SceneObject>(&b), nullptr, engine.registry.objectOperation("SetActive"),
                      OpArg(false)});
  int listened = 0;
  ev.addListener([&] { ++listened; });
  ev.raise();
  EXPECT_EQ(la.brightness, 0.5f);
  EXPECT_FALSE(b.activeSelf());
  EXPECT_EQ(listened, 1);

  // The frame carries out the destruction, after which the Ref in the first call is dead. The
  // listener count still goes from 1 to 2, so a dead target ends its own call and not the whole
  // raise.
  engine.scene.destroy(a);
  runFrame(engine, 1.0 / 60.0);
  ev.raise();  // the dead target is skipped
  EXPECT_EQ(listened, 2);
}


// AttachTo: the target becomes a child of the object given, at its origin
// and turned as it is, keeping its own scale; it then rides with it. No
// object, or one of its own descendants, leaves it where it is.
TEST(Event, AttachToHangsTheTargetOnAnotherObject) {
  Engine engine;
  SceneObject& hook = engine.scene.createObject("Hook");
  SceneObject& point = engine.scene.createObject("LoadPoint", &hook);
  SceneObject& load = engine.scene.createObject("Load");
  SceneObject& strap = engine.scene.createObject("Strap", &load);
  hook.transform().setPosition({4, 20, -3});
  hook.transform().setEulerAngles({0, 90, 0});
  point.transform().setLocalPosition({0, -2, 0});
  load.transform().setPosition({-10, 0, 7});
  load.transform().setLocalScale({2, 1, 3});
  const Operation* attach = engine.registry.objectOperation("AttachTo");
  ASSERT_NE(attach, nullptr);
  EXPECT_EQ(attach->arg, ArgType::Object);

  // Both refusals in one event: an empty reference, and the load's own child, which would close a
  // cycle.
  Event none;
  none.calls.push_back({Ref<SceneObject>(&load), nullptr, attach, OpArg(Ref<SceneObject>())});
  none.calls.push_back({Ref<SceneObject>(&load), nullptr, attach, OpArg(Ref<SceneObject>(&strap))});
  none.raise();
  EXPECT_EQ(load.transform().parent(), nullptr);
  EXPECT_EQ(load.transform().position(), Vec3(-10, 0, 7));

  Event ev;
  ev.calls.push_back({Ref<SceneObject>(&load), nullptr, attach, OpArg(Ref<SceneObject>(&point))});
  ev.raise();
  EXPECT_EQ(load.transform().parent(), &point.transform());
  // The point hangs 2 below the hook at (4, 20, -3), and a turn about Y leaves that offset alone,
  // which gives (4, 18, -3).
  EXPECT_NEAR(glm::length(load.transform().position() - Vec3(4, 18, -3)), 0.0f, 1e-5f);
  // A quaternion and its negative are the same rotation, so the dot product is compared without
  // its sign.
  EXPECT_GT(std::abs(glm::dot(load.transform().rotation(), hook.transform().rotation())), 1.0f - 1e-6f);
  EXPECT_EQ(load.transform().localScale(), Vec3(2, 1, 3));
  hook.transform().setPosition({30, 25, 0});
  EXPECT_NEAR(glm::length(load.transform().position() - Vec3(30, 23, 0)), 0.0f, 1e-5f) << "rides with it";
}

}  // namespace
}  // namespace host
