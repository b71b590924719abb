// Scene files that load: every field kind, references by path, events,
// prefabs with overrides and nesting, includes, and the lifecycle order.
#include <gtest/gtest.h>

#include <cmath>

#include "host/content/loader.h"
#include "tests/host/content/content_dir.h"
#include "tests/host/content/loader_kinds.h"

namespace gwtest {
namespace {

// The loader sits behind a pointer because it is built in the constructor body, after the kinds
// are registered. It is declared last, so it is destroyed before the engine whose registry it was
// given and the directory it reads from.
class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() {
    registerTestKinds(engine.registry);
    loader = std::make_unique<SceneLoader>(engine.registry, dir.root());
  }

  // Prepares and builds scenes/Main.json; fails the test on any fault.
  void load(const std::string& text) {
    dir.write("scenes/Main.json", text);
    std::vector<ContentError> errors;
    auto prepared = loader->prepare("Main", errors);
    for (const auto& e : errors) ADD_FAILURE() << e.describe();
    // ASSERT_ macros return only from this helper, so a failed load does not end the test that
    // called it. The lookups below then throw and stop it.
    ASSERT_NE(prepared, nullptr);
    ASSERT_TRUE(loader->instantiate(*prepared, engine.scene, errors));
  }
  SceneObject& object(const std::string& path) {
    SceneObject* o = engine.scene.find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }

  ContentDir dir;
  Engine engine;
  std::unique_ptr<SceneLoader> loader;
};

TEST_F(LoaderTest, ObjectsCarryNameTagFlagsAndPose) {
  load(R"({"objects": [
    {"name": "Level", "tag": "Respawn", "static": true, "position": [1, 2, 3],
     "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "children": [{"name": "Hidden", "active": false}, {"name": "Plain"}]}
  ]})");
  SceneObject& level = object("Level");
  EXPECT_EQ(level.tag(), "Respawn");
  EXPECT_TRUE(level.isStatic());
  EXPECT_EQ(level.transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_NEAR(level.transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(level.transform().localScale(), Vec3(2, 2, 2));
  ASSERT_EQ(level.children().size(), 2u);
  // Inactive objects are fetched by child index in these tests, or by findChild or root index, and
  // not through the path helper.
  EXPECT_FALSE(level.children()[0]->activeSelf());
  EXPECT_EQ(level.children()[1]->tag(), "Untagged");
  EXPECT_FALSE(level.children()[1]->isStatic());
}

TEST_F(LoaderTest, EveryFieldKindIsSet) {
  load(R"({"objects": [
    {"name": "A", "children": [{"name": "Arm", "children": [{"name": "Bucket"}]}],
     "components": [{"kind": "Gauge", "enabled": false, "fields": {
       "on": true, "count": -7, "speed": 2.5, "label": "caf\u00e9 \ud83d\ude9c",
       "offset": [1, 2], "axis": [0, 1, 0], "tint": [0.5, 0.25, 1],
       "target": "Arm/Bucket", "pivot": "Arm", "clip": "dig", "sprite": null,
       "numbers": [1, 2.0, 3e0], "weights": [0.5], "names": ["a", "b"],
       "points": [[1, 1, 1], [2, 2, 2]], "others": ["/A", "Arm", null]}}]}
  ]})");
  Gauge& g = component<Gauge>("A");
  EXPECT_FALSE(g.enabled());
  EXPECT_TRUE(g.on);
  EXPECT_EQ(g.count, -7);
  EXPECT_EQ(g.speed, 2.5f);
  EXPECT_EQ(g.label, "caf\xC3\xA9 \xF0\x9F\x9A\x9C");
  EXPECT_EQ(g.offset, Vec2(1, 2));
  EXPECT_EQ(g.axis, Vec3(0, 1, 0));
  EXPECT_EQ(g.tint, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
  EXPECT_EQ(g.target.get(), &object("A/Arm/Bucket"));
  EXPECT_EQ(g.pivot.get(), &object("A/Arm").transform());
  EXPECT_EQ(g.clip.name, "dig");
  EXPECT_TRUE(g.sprite.empty());
  // 2.0 and 3e0 count as whole numbers, because their values are whole even though they are
  // written as floating point.
  EXPECT_EQ(g.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g.weights, (std::vector<float>{0.5f}));
  EXPECT_EQ(g.names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(g.points, (std::vector<Vec3>{Vec3(1), Vec3(2)}));
  ASSERT_EQ(g.others.size(), 3u);
  // A leading slash starts at the scene's roots, while plain "Arm" starts at the object that holds
  // the component. The null entry keeps its place in the list as an empty reference, so the size
  // stays 3.
  EXPECT_EQ(g.others[0].get(), &object("A"));
  EXPECT_EQ(g.others[1].get(), &object("A/Arm"));
  EXPECT_TRUE(g.others[2].empty());
}

TEST_F(LoaderTest, ReferencesAbsoluteAndRelative) {
  // Paths are walked from Truck, the component's own object: ".." is Site, and "../Crane/Hook"
  // goes up to Site and down again. "./Cab" reaches Truck's own child.
  load(R"({"objects": [
    {"name": "Site", "children": [
      {"name": "Truck", "components": [{"kind": "Gauge", "fields": {"others": [".", "..", "../Crane/Hook", "/Site/Crane", "./Cab"]}}],
       "children": [{"name": "Cab"}]},
      {"name": "Crane", "children": [{"name": "Hook"}]}]}
  ]})");
  const auto& o = component<Gauge>("Site/Truck").others;
  ASSERT_EQ(o.size(), 5u);
  EXPECT_EQ(o[0].get(), &object("Site/Truck"));
  EXPECT_EQ(o[1].get(), &object("Site"));
  EXPECT_EQ(o[2].get(), &object("Site/Crane/Hook"));
  EXPECT_EQ(o[3].get(), &object("Site/Crane"));
  EXPECT_EQ(o[4].get(), &object("Site/Truck/Cab"));
}

TEST_F(LoaderTest, SameNamedSiblingsAreFineWhenNoReferencePassesThem) {
  load(R"({"objects": [{"name": "Cone"}, {"name": "Cone"},
    {"name": "Sign", "components": [{"kind": "Gauge", "fields": {"target": "/Sign"}}]}]})");
  // Two roots share the name Cone, which would make a path through them ambiguous. The only path
  // in the file is /Sign, so all three roots are built.
  EXPECT_EQ(engine.scene.roots().size(), 3u);
}

TEST_F(LoaderTest, ComponentReferencesAcceptSubclassesAndPickByIndex) {
  load(R"({"objects": [
    {"name": "Two", "components": [{"kind": "Unrelated"}, {"kind": "Derived"}, {"kind": "Base"}]},
    {"name": "H", "components": [{"kind": "Gauge"}, {"kind": "Holder", "fields": {
      "target": "/Two", "base": "/Two", "bases": [{"path": "/Two", "index": 1}, "/Two"], "gauge": "."}}]}
  ]})");
  Holder& h = component<Holder>("H");
  const auto& comps = object("Two").components();
  EXPECT_EQ(h.base.get(), comps[1].get());  // the Derived: first that is a Base
  ASSERT_EQ(h.bases.size(), 2u);
  // The index counts only components that fit the reference's type. Two holds Unrelated, Derived
  // and Base; for a Ref<Base> Derived is 0 and Base is 1, so index 1 gives comps[2] and not
  // comps[1].
  EXPECT_EQ(h.bases[0].get(), comps[2].get());
  EXPECT_EQ(h.bases[1].get(), comps[1].get());
  EXPECT_EQ(h.gauge.get(), object("H").getComponent<Gauge>());
}

TEST_F(LoaderTest, AwakeSeesEveryReferenceAndInactiveObjectsWait) {
  // Late comes last in the file, after both objects that refer to it. Its component must therefore
  // exist, and the references be set, before the first awake() runs.
  load(R"({"objects": [
    {"name": "H", "components": [{"kind": "Holder", "fields": {"target": "/Late", "base": "/Late", "bases": []}}]},
    {"name": "Off", "active": false, "components": [{"kind": "Holder", "fields": {"target": "/Late", "base": "/Late", "bases": []}}]},
    {"name": "Late", "components": [{"kind": "Base"}]}
  ]})");
  Holder& h = component<Holder>("H");
  EXPECT_EQ(h.awakes, 1);
  EXPECT_TRUE(h.sawTarget);
  EXPECT_TRUE(h.sawBase);
  Holder* off = engine.scene.roots()[1]->getComponent<Holder>();
  ASSERT_NE(off, nullptr);
  // awake() of an inactive object waits for setActive(true); by then its references are in place,
  // as sawBase shows.
  EXPECT_EQ(off->awakes, 0);
  engine.scene.roots()[1]->setActive(true);
  EXPECT_EQ(off->awakes, 1);
  EXPECT_TRUE(off->sawBase);
}

TEST_F(LoaderTest, EventsCallTheirOperationsWithArguments) {
  load(R"({"objects": [
    {"name": "Button", "components": [{"kind": "Gauge", "fields": {"onDone": [
      {"target": "/Panel", "component": "Receiver", "operation": "Ping"},
      {"target": "/Panel", "component": "Receiver", "operation": "SetCount", "arg": 3},
      {"target": "/Panel", "component": "Receiver", "operation": "SetSpeed", "arg": 0.5},
      {"target": "/Panel", "component": "Receiver", "operation": "SetLabel", "arg": "go"},
      {"target": "/Panel", "component": "Receiver", "operation": "SetFlag", "arg": true},
      {"target": "/Panel", "component": "Receiver", "operation": "SetTarget", "arg": "/Button"},
      {"target": "/Panel/Child", "operation": "SetActive", "arg": false},
      {"target": "/Panel", "component": "SceneObject", "operation": "SetActive", "arg": true}]}}]},
    {"name": "Panel", "components": [{"kind": "Receiver"}], "children": [{"name": "Child"}]}
  ]})");
  Receiver& r = component<Receiver>("Panel");
  // Loading only binds the calls; none runs until raise().
  EXPECT_TRUE(r.calls.empty());
  component<Gauge>("Button").onDone.raise();
  // Calls run in file order. std::to_string prints a float with six decimals, which is why 0.5
  // reads 0.500000.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"Ping", "SetCount 3", "SetSpeed 0.500000", "SetLabel go",
                                               "SetFlag true", "SetTarget Button"}));
  // SetActive belongs to the object itself, so its entry can leave out "component" or name
  // SceneObject, as the last two entries do.
  EXPECT_FALSE(object("Panel").children()[0]->activeSelf());
}

TEST_F(LoaderTest, PrefabInstancesTakeOverridesAndNest) {
  // Inside this file ".." has nothing to point at, since Wheel is the root. It gets its meaning
  // where the prefab is placed: under Truck, and so Red in the final scene.
  dir.write("prefabs/wheel.json", R"({"objects": [{"name": "Wheel", "components": [{"kind": "Gauge", "fields": {"speed": 1, "target": ".."}}]}]})");
  dir.write("prefabs/truck.json", R"({"objects": [{"name": "Truck", "tag": "Vehicle", "children": [
    {"name": "Cab", "components": [{"kind": "Gauge", "fields": {"label": "cab", "count": 1}}]},
    {"name": "Front", "prefab": "prefabs/wheel.json"},
    {"name": "Back", "prefab": "prefabs/wheel.json", "overrides": [{"components": [{"kind": "Gauge", "fields": {"speed": 2}}]}]}]}]})");
  // The instance's own keys, such as name, position and components, apply to the prefab's root;
  // overrides reach objects inside it by path relative to that root.
  load(R"({"objects": [
    {"name": "Red", "prefab": "prefabs/truck.json", "position": [5, 0, 0], "active": true,
     "overrides": [
       {"path": "Cab", "tag": "Driver", "components": [{"kind": "Gauge", "fields": {"label": "red cab"}}]},
       {"path": "Front", "active": false, "position": [0, 0, 1]}],
     "components": [{"kind": "Receiver"}],
     "children": [{"name": "Flag"}]},
    {"name": "Blue", "prefab": "prefabs/truck.json", "active": false}
  ]})");
  EXPECT_EQ(object("Red").tag(), "Vehicle");
  EXPECT_EQ(object("Red").transform().localPosition(), Vec3(5, 0, 0));
  EXPECT_NE(object("Red").getComponent<Receiver>(), nullptr);
  EXPECT_EQ(object("Red/Cab").tag(), "Driver");
  EXPECT_EQ(component<Gauge>("Red/Cab").label, "red cab");
  EXPECT_EQ(component<Gauge>("Red/Cab").count, 1);  // fields not overridden stay
  EXPECT_NE(engine.scene.find("Red/Flag"), nullptr);
  // The wheel file says 1; truck.json's override has no path and so lands on the wheel's root,
  // giving 2. Front, without that override, keeps 1.
  EXPECT_EQ(component<Gauge>("Red/Back").speed, 2.0f);
  EXPECT_EQ(component<Gauge>("Red/Back").target.get(), &object("Red"));
  SceneObject* front = object("Red").findChild("Front");
  ASSERT_NE(front, nullptr);
  EXPECT_FALSE(front->activeSelf());
  EXPECT_EQ(front->transform().localPosition(), Vec3(0, 0, 1));
  EXPECT_EQ(front->getComponent<Gauge>()->speed, 1.0f);
  SceneObject* blue = engine.scene.roots()[1].get();
  EXPECT_EQ(blue->name(), "Blue");
  EXPECT_FALSE(blue->activeSelf());
  // Blue is built from the same file as Red, yet keeps "cab": overrides belong to one instance and
  // do not alter the shared prefab.
  EXPECT_EQ(blue->findChild("Cab")->getComponent<Gauge>()->label, "cab");
}

// The prefab's A is followed by B in the file, so fields the override adds to
// A's Gauge join those A already had without touching B's.
TEST_F(LoaderTest, AnOverrideAddsFieldsThePrefabLeftUnset) {
  dir.write("prefabs/pair.json", R"({"objects": [{"name": "Pair", "children": [
    {"name": "A", "components": [{"kind": "Gauge", "fields": {"label": "a"}}]},
    {"name": "B", "components": [{"kind": "Gauge", "fields": {"label": "b", "count": 2}}]}]}]})");
  load(R"({"objects": [{"name": "P", "prefab": "prefabs/pair.json", "overrides": [
    {"path": "A", "components": [{"kind": "Gauge", "fields": {"count": 5, "speed": 3}}]},
    {"path": "A", "components": [{"kind": "Gauge", "fields": {"label": "a2"}}]}]}]})");
  const Gauge& a = component<Gauge>("P/A");
  // Overrides for one path apply in order and merge by field: the first sets count 5 and speed 3,
  // the second changes only label from "a" to "a2".
  EXPECT_EQ(a.label, "a2");
  EXPECT_EQ(a.count, 5);
  EXPECT_EQ(a.speed, 3.0f);
  const Gauge& b = component<Gauge>("P/B");
  EXPECT_EQ(b.label, "b");
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(b.speed, Gauge().speed);
}

TEST_F(LoaderTest, IncludesPlaceAFilesObjectsUnderTheObject) {
  dir.write("levels/one.json", R"({"objects": [
    {"name": "Pit", "components": [{"kind": "Gauge", "fields": {"target": "/Gameplay/Shared", "others": ["../Ramp"]}}]},
    {"name": "Ramp"}]})");
  load(R"({"objects": [{"name": "Gameplay", "children": [
    {"name": "Shared"},
    {"name": "Level1", "include": "levels/one.json", "active": false}]}]})");
  SceneObject& level = *object("Gameplay").findChild("Level1");
  EXPECT_FALSE(level.activeSelf());
  // The included file's two roots become children of Level1. That is why "../Ramp" from Pit
  // reaches its neighbour, while "/Gameplay/Shared" still starts at the roots of the whole scene
  // and not of the included file.
  ASSERT_EQ(level.children().size(), 2u);
  Gauge* g = level.children()[0]->getComponent<Gauge>();
  EXPECT_EQ(g->target.get(), &object("Gameplay/Shared"));
  EXPECT_EQ(g->others[0].get(), level.children()[1].get());
}

TEST_F(LoaderTest, APreparedSceneBuildsAgainAndAgain) {
  dir.write("scenes/Main.json", R"({"objects": [{"name": "A", "components": [{"kind": "Gauge", "fields": {"target": "."}}]}]})");
  std::vector<ContentError> errors;
  auto prepared = loader->prepare("Main", errors);
  ASSERT_NE(prepared, nullptr);
  // One prepared scene is built twice into the same scene. Both roots are named A, and each "."
  // must lead to its own copy and not to the first one.
  ASSERT_TRUE(loader->instantiate(*prepared, engine.scene, errors));
  ASSERT_TRUE(loader->instantiate(*prepared, engine.scene, errors));
  ASSERT_EQ(engine.scene.roots().size(), 2u);
  for (const auto& root : engine.scene.roots())
    EXPECT_EQ(root->getComponent<Gauge>()->target.get(), root.get());
}

TEST_F(LoaderTest, KindsRegisteredAfterTheLoaderAreCheckedAtBuild) {
  struct LateBase : Base {};
  // The loader was built in the fixture before this kind existed, so a LateBase can only be
  // accepted if the registry is consulted later than that.
  engine.registry.add<LateBase>("LateBase");
  dir.write("scenes/Main.json", R"({"objects": [
    {"name": "L", "components": [{"kind": "LateBase"}]},
    {"name": "H", "components": [{"kind": "Holder", "fields": {"target": ".", "base": "/L", "bases": []}}]}]})");
  std::vector<ContentError> errors;
  auto prepared = loader->prepare("Main", errors);
  ASSERT_NE(prepared, nullptr);
  ASSERT_TRUE(loader->instantiate(*prepared, engine.scene, errors));
  EXPECT_EQ(component<Holder>("H").base.get(), object("L").getComponent<LateBase>());

  struct LateOther : Component {};
  engine.registry.add<LateOther>("LateOther");
  dir.write("scenes/Main.json", R"({"objects": [
    {"name": "L", "components": [{"kind": "LateOther"}]},
    {"name": "H", "components": [{"kind": "Holder", "fields": {"target": ".", "base": "/L", "bases": []}}]}]})");
  // The same file name now holds other text, so prepare has to read it afresh. It passes, since
  // both kinds are known; the mismatch between LateOther and Ref<Base> shows up in instantiate.
  prepared = loader->prepare("Main", errors);
  ASSERT_NE(prepared, nullptr);
  const std::size_t before = engine.scene.roots().size();
  EXPECT_FALSE(loader->instantiate(*prepared, engine.scene, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].field, "base");
  EXPECT_EQ(engine.scene.roots().size(), before);  // nothing built
}

}  // namespace
}  // namespace gwtest

namespace gwtest {
namespace {

TEST(LoaderExample, TheFixtureSceneLoadsWithNestedPrefabsAndIncludes) {
  Engine engine;
  registerTestKinds(engine.registry);
  SceneLoader loader(engine.registry, GW_CONTENT_FIXTURES);
  std::vector<ContentError> errors;
  auto prepared = loader.prepare(std::string(GW_CONTENT_FIXTURES) + "/scenes/Example.json", errors);
  for (const auto& e : errors) ADD_FAILURE() << e.describe();
  ASSERT_NE(prepared, nullptr);
  ASSERT_TRUE(loader.instantiate(*prepared, engine.scene, errors));
  SceneObject* truck = engine.scene.find("Gameplay/Level1/Truck");
  ASSERT_NE(truck, nullptr);
  EXPECT_EQ(truck->getComponent<Holder>()->base.get(), truck->findChild("Bed")->getComponent<Derived>());
  EXPECT_EQ(truck->findChild("Cab")->getComponent<Gauge>()->label, "level one");
  Gauge* button = engine.scene.find("Gameplay/Level1/Button")->getComponent<Gauge>();
  // One raise() has both effects checked below: it switches Truck off and sends SetCount 2 to
  // Panel. The truck pointer stays valid after that, as the object is only inactive.
  button->onDone.raise();
  EXPECT_FALSE(truck->activeSelf());
  EXPECT_EQ(engine.scene.find("Gameplay/Panel")->getComponent<Receiver>()->calls,
            (std::vector<std::string>{"SetCount 2"}));
  // The second copy of the level is built but waits, inactive.
  SceneObject* level2 = engine.scene.roots()[0]->findChild("Level2");
  ASSERT_NE(level2, nullptr);
  EXPECT_EQ(level2->findChild("Truck")->getComponent<Holder>()->awakes, 0);
}

}  // namespace
}  // namespace gwtest

namespace gwtest {
namespace {

TEST(LoaderText, TextInMemoryLoadsWithIncludesFromTheContentRoot) {
  Engine engine;
  registerTestKinds(engine.registry);
  SceneLoader loader(engine.registry, GW_CONTENT_FIXTURES);
  std::vector<ContentError> errors;
  // The second argument is not opened as a file; it is the name errors carry, as the last line
  // shows. The prefab path is looked up under the content root given to the loader.
  auto prepared = loader.prepareText(R"({"objects": [{"name": "Panel", "components": [{"kind": "Receiver"}]},
    {"name": "Truck", "prefab": "prefabs/truck.json"}]})", "typed.json", errors);
  ASSERT_NE(prepared, nullptr);
  ASSERT_TRUE(loader.instantiate(*prepared, engine.scene, errors));
  EXPECT_NE(engine.scene.find("Truck/Bed"), nullptr);
  EXPECT_EQ(loader.prepareText("{\"objects\": [1]}", "typed.json", errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  // Line and column count from 1: in {"objects": [1]} the bracket is column 13 and the 1 is column
  // 14.
  EXPECT_EQ(errors[0].describe(), "typed.json:1:14: expected an object, found an integer");
}

}  // namespace
}  // namespace gwtest
