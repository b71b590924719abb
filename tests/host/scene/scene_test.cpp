/*
 * Exercises tags, lookups, scene loading and destruction, mostly on a small tree built afresh for
 * each test: Level holds Truck and Hidden, and Truck holds Sand. Sand and Hidden share a tag and
 * both carry a Marker or a type derived from it, but Hidden is inactive, so a lookup shows whether
 * it passes over inactive objects. What destroy() asks for is done within the next runFrame, so
 * the tests run a frame before they look, while clearForSceneLoad() acts at once. The last test
 * watches the list of roots from inside such a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/engine/engine.h"

namespace host {
namespace {

class Marker : public Component {};
class Special : public Marker {};

// Members are initialised in the order they are declared, so the engine must stay first and each
// parent must stand before its children.
struct SceneTest : ::testing::Test {
  Engine engine;
  SceneObject& level = engine.scene.createObject("Level");
  SceneObject& truck = engine.scene.createObject("Truck", &level);
  SceneObject& sand = engine.scene.createObject("Sand", &truck);
  SceneObject& hidden = engine.scene.createObject("Hidden", &level);
  void SetUp() override {
    truck.setTag("Thrower");
    sand.setTag("PickAble");
    hidden.setTag("PickAble");
    hidden.addComponent<Marker>();
    sand.addComponent<Special>();
    hidden.setActive(false);
  }
};

TEST_F(SceneTest, TagsAreExactAndDefaultToUntagged) {
  EXPECT_EQ(level.tag(), "Untagged");
  EXPECT_TRUE(truck.compareTag("Thrower"));
  // Neither case nor a trailing space is forgiven.
  EXPECT_FALSE(truck.compareTag("thrower"));
  EXPECT_FALSE(truck.compareTag("Thrower "));
}

TEST_F(SceneTest, LookupsSeeOnlyActiveObjectsUnlessAsked) {
  EXPECT_EQ(engine.scene.findAllWithTag("PickAble"), std::vector<SceneObject*>{&sand});
  EXPECT_EQ(engine.scene.findWithTag("Nothing"), nullptr);
  EXPECT_EQ(engine.scene.find("Sand"), &sand);
  EXPECT_EQ(engine.scene.find("Hidden"), nullptr);
  EXPECT_EQ(engine.scene.find("Level/Truck/Sand"), &sand);
  // Sand's Special counts as a Marker, while Hidden's plain Marker is passed over because its
  // object is inactive. Passing true, as below, brings it back and makes the count 2.
  EXPECT_EQ(engine.scene.findObjectOfType<Marker>(), sand.getComponent<Special>());
  EXPECT_EQ(engine.scene.findObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(engine.scene.findObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(SceneTest, ComponentLookupsUpAndDownTheTree) {
  EXPECT_EQ(sand.getComponentInParent<Special>(), sand.getComponent<Special>());
  EXPECT_EQ(level.getComponentInChildren<Special>(), sand.getComponent<Special>());
  EXPECT_EQ(level.getComponentInChildren<Marker>(), sand.getComponent<Special>());
  truck.addComponent<Marker>();
  // The search begins at the object itself, so Sand's own Special is found before the Marker just
  // added to its parent.
  EXPECT_EQ(sand.getComponentInParent<Marker>(), sand.getComponent<Special>());
  EXPECT_EQ(hidden.getComponentInParent<Special>(), nullptr);
}

TEST_F(SceneTest, SceneLoadKeepsOnlySurvivors) {
  SceneObject& keeper = engine.scene.createObject("Analytics");
  keeper.setSurvivesSceneLoad(true);
  // The whole fixture tree hangs under Level and goes with it, so the keeper is the one root left.
  // The fixture's references must not be used after the clear.
  Ref<SceneObject> l(&level), k(&keeper);
  engine.scene.clearForSceneLoad();
  EXPECT_FALSE(l);
  EXPECT_TRUE(k);
  EXPECT_EQ(engine.scene.roots().size(), 1u);
}

TEST_F(SceneTest, DestroyingAComponentAloneKeepsItsObject) {
  // The raw pointer is of no use once the frame has run; the Ref is what can still be asked.
  Special* s = sand.getComponent<Special>();
  Ref<Component> ref(s);
  engine.scene.destroy(*s);
  runFrame(engine, 1.0 / 60.0);
  EXPECT_FALSE(ref);
  EXPECT_EQ(sand.getComponent<Special>(), nullptr);
  EXPECT_TRUE(Ref<SceneObject>(&sand));
}

// A pass that destroys several roots at once, seen from the inside: a
// component's onDestroy sees the roots already gone as gone and the rest in
// their order, and a root it makes there can be found, moved and destroyed.
class Witness : public Component {
 public:
  std::function<void(Witness&)> onDestroyDo;
  void onDestroy() override {
    if (onDestroyDo) onDestroyDo(*this);
  }
};

// Copies the names, so a list taken in the middle of a pass can be compared after its objects are
// gone.
std::vector<std::string> rootNames(const Scene& scene) {
  std::vector<std::string> names;
  for (const auto& r : scene.roots()) names.push_back(r->name());
  return names;
}

TEST(SceneDestroyPass, RootsSeenDuringAndAfterThePassHoldOnlyLiveObjects) {
  Engine engine;
  Scene& scene = engine.scene;
  SceneObject* made[5];
  const char* names[] = {"A", "Keep1", "B", "C", "Keep2"};
  for (int i = 0; i < 5; ++i) made[i] = &scene.createObject(names[i]);
  Ref<SceneObject> a(made[0]);
  std::vector<std::string> seen;
  std::size_t countSeen = 0;
  bool foundA = true;
  // Sits on C, the last of the three to be destroyed, so A and B are already gone when it runs. C
  // itself is still listed during its own hook: Keep1, C and Keep2 make the count of 3, taken
  // before Spawned is created.
  made[3]->addComponent<Witness>().onDestroyDo = [&](Witness& w) {
    seen = rootNames(w.scene());
    countSeen = w.scene().objectCount();
    foundA = a.alive();
    w.scene().createObject("Spawned");
  };
  // After the frame the entries 0, 2 and 3 of made point to dead objects; the code below uses 1
  // and 4 alone.
  for (int i : {0, 2, 3}) scene.destroy(*made[i]);
  runFrame(engine, 1.0 / 60.0);
  EXPECT_EQ(seen, (std::vector<std::string>{"Keep1", "C", "Keep2"}));
  EXPECT_EQ(countSeen, 3u);
  EXPECT_FALSE(foundA) << "an object destroyed earlier in the pass is dead already";
  EXPECT_EQ(rootNames(scene), (std::vector<std::string>{"Keep1", "Keep2", "Spawned"}));

  SceneObject* spawned = scene.find("Spawned");
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->transform().siblingIndex(), 2u);
  // Among the roots Keep1, Keep2, Spawned, taking out the first moves Spawned from index 2 to 1.
  made[1]->transform().setParent(&made[4]->transform());  // a root leaves the list
  EXPECT_EQ(scene.find("Keep2/Keep1"), made[1]);
  EXPECT_EQ(spawned->transform().siblingIndex(), 1u);
  made[1]->transform().setParent(nullptr);  // and comes back last
  scene.destroy(*spawned);
  runFrame(engine, 1.0 / 60.0);
  EXPECT_EQ(rootNames(scene), (std::vector<std::string>{"Keep2", "Keep1"}));
  EXPECT_EQ(made[1]->transform().siblingIndex(), 1u);
  scene.clearForSceneLoad();
  EXPECT_TRUE(scene.roots().empty());
}

}  // namespace
}  // namespace host
