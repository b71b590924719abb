#include <gtest/gtest.h>

#include "host/engine/engine.h"

namespace host {
namespace {

class Marker : public Component {};
class Special : public Marker {};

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
  EXPECT_FALSE(truck.compareTag("thrower"));
  EXPECT_FALSE(truck.compareTag("Thrower "));
}

TEST_F(SceneTest, LookupsSeeOnlyActiveObjectsUnlessAsked) {
  EXPECT_EQ(engine.scene.findAllWithTag("PickAble"), std::vector<SceneObject*>{&sand});
  EXPECT_EQ(engine.scene.findWithTag("Nothing"), nullptr);
  EXPECT_EQ(engine.scene.find("Sand"), &sand);
  EXPECT_EQ(engine.scene.find("Hidden"), nullptr);
  EXPECT_EQ(engine.scene.find("Level/Truck/Sand"), &sand);
  EXPECT_EQ(engine.scene.findObjectOfType<Marker>(), sand.getComponent<Special>());
  EXPECT_EQ(engine.scene.findObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(engine.scene.findObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(SceneTest, ComponentLookupsUpAndDownTheTree) {
  EXPECT_EQ(sand.getComponentInParent<Special>(), sand.getComponent<Special>());
  EXPECT_EQ(level.getComponentInChildren<Special>(), sand.getComponent<Special>());
  EXPECT_EQ(level.getComponentInChildren<Marker>(), sand.getComponent<Special>());
  truck.addComponent<Marker>();
  EXPECT_EQ(sand.getComponentInParent<Marker>(), sand.getComponent<Special>());
  EXPECT_EQ(hidden.getComponentInParent<Special>(), nullptr);
}

TEST_F(SceneTest, SceneLoadKeepsOnlySurvivors) {
  SceneObject& keeper = engine.scene.createObject("Analytics");
  keeper.setSurvivesSceneLoad(true);
  Ref<SceneObject> l(&level), k(&keeper);
  engine.scene.clearForSceneLoad();
  EXPECT_FALSE(l);
  EXPECT_TRUE(k);
  EXPECT_EQ(engine.scene.roots().size(), 1u);
}

TEST_F(SceneTest, DestroyingAComponentAloneKeepsItsObject) {
  Special* s = sand.getComponent<Special>();
  Ref<Component> ref(s);
  engine.scene.destroy(*s);
  runFrame(engine, 1.0 / 60.0);
  EXPECT_FALSE(ref);
  EXPECT_EQ(sand.getComponent<Special>(), nullptr);
  EXPECT_TRUE(Ref<SceneObject>(&sand));
}

}  // namespace
}  // namespace host
