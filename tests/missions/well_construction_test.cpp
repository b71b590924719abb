// Well construction: a structure tagged "Well" touching the heap is built
// piece by piece from copies of the template, the heap shrinking as it goes;
// the level completes 0.1 s after the last piece, or early at level indices
// 5 and 6, again at every later step. Also: a structure of no pieces, a
// second contact, a contact while not allowed, the "Blinking" marker, the
// camera, and a structure destroyed or broken during the build.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/kits/free_look_rig.h"
#include "host/kits/mesh_renderer.h"
#include "host/kits/register.h"
#include "missions/well_construction.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;
using W = WellConstruction;

// The heap at the origin with its template; a structure of `pieces` cubes
// and cylinders in a column 20 m away, each with a size and colour of its
// own and its mesh switched off (the copies draw them).
struct Site : MachineWorld {
  host::SceneObject& heapObject = held("Heap");
  host::MeshRenderer& heapLook = heapObject.addComponent<host::MeshRenderer>();
  W& well = heapObject.addComponent<W>();
  host::SceneObject& prefab = engine.scene.createObject("Brick");
  host::SceneObject& rigObject = engine.scene.createObject("Rig");
  host::FreeLookCameraRig& rig = rigObject.addComponent<host::FreeLookCameraRig>();
  host::SceneObject& camA = engine.scene.createObject("CamA");
  host::SceneObject& camB = engine.scene.createObject("CamB");
  host::SceneObject* structureObject = nullptr;

  Site(int pieces, int level = 3) : MachineWorld(level, 3) {
    host::registerKitKinds(engine.registry);  // the copies' renderers
    heapObject.transform().setLocalScale({4, 2, 4});
    prefab.addComponent<host::MeshRenderer>();
    prefab.transform().setLocalScale({0.2f, 0.2f, 0.2f});
    well.placingPrefab = &prefab;
    well.level5NewCamTarget = &camA.transform();
    well.level6NewCamTarget = &camB.transform();
    well.isAllow = true;
    structureObject = &makeStructure("Ring", pieces);
    heapObject.setActive(true);
    frame();
  }

  host::SceneObject& makeStructure(const std::string& name, int pieces) {
    host::SceneObject& s = engine.scene.createObject(name);
    s.setTag("Well");
    s.transform().setPosition({20, 0, 0});
    for (int i = 0; i < pieces; ++i) {
      host::SceneObject& p = held("Piece" + std::to_string(i), &s);
      p.transform().setLocalPosition({0, 0.5f * i, 0});
      p.transform().setLocalEulerAngles({0, 10.0f * i, 0});
      p.transform().setLocalScale({1.0f + 0.01f * i, 0.5f, 1.0f});
      auto& r = p.addComponent<host::MeshRenderer>();
      r.mesh = i % 2 ? "cylinder(segments=12)" : "box";
      r.color = {0.1f * (i % 10), 0.5f, 0.2f, 1.0f};
      p.setActive(true);
      r.setEnabled(false);
    }
    return s;
  }

  host::SceneObject& structure() { return *structureObject; }
  void touch(host::SceneObject& s) { well.onTriggerEnter(s); }
  int completions() const { return analyticsCount("Level_Complete" + std::to_string(levelIndex + 1)); }
  int built() const { return well.current(); }
  int levelIndex = 3;
};

TEST(WellConstruction, TenPiecesTakeTenFlightsThenTheLevelCompletes) {
  Site s(10);
  s.touch(s.structure());
  EXPECT_EQ(s.well.total(), 10);
  s.seconds(4.9);
  EXPECT_EQ(s.built(), 9);
  EXPECT_EQ(s.completions(), 0);
  s.seconds(0.15);
  EXPECT_EQ(s.built(), 10);
  EXPECT_FALSE(s.heapLook.enabled()) << "the heap is used up";
  EXPECT_EQ(s.completions(), 0) << "0.1 s after the last piece";
  s.seconds(0.15);
  EXPECT_EQ(s.completions(), 1);
  const float share = s.heapObject.transform().localScale().x / 4.0f;
  EXPECT_NEAR(share, std::pow(0.9f, 10.0f), 1e-3);
  EXPECT_FALSE(s.prefab.activeSelf());
}

// Each copy sits on its piece: the piece's place, rotation, scale, mesh and
// colour, and it hangs under the structure behind the pieces.
TEST(WellConstruction, EachCopyTakesItsPiecesPlaceShapeAndLook) {
  Site s(4);
  s.touch(s.structure());
  s.seconds(2.5);
  host::Transform& st = s.structure().transform();
  ASSERT_EQ(st.childCount(), 8u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    host::Transform& piece = st.child(i);
    host::Transform& copy = st.child(4 + i);
    EXPECT_NEAR(glm::length(copy.position() - piece.position()), 0.0f, 1e-4);
    EXPECT_NEAR(std::fabs(glm::dot(copy.rotation(), piece.rotation())), 1.0f, 1e-4);
    EXPECT_NEAR(glm::length(copy.localScale() - piece.localScale()), 0.0f, 1e-4);
    auto* look = copy.object().getComponent<host::MeshRenderer>();
    auto* shape = piece.object().getComponent<host::MeshRenderer>();
    ASSERT_TRUE(look && shape);
    EXPECT_EQ(look->shapeName(), shape->shapeName());
    EXPECT_EQ(look->material().color, shape->material().color);
    EXPECT_TRUE(look->enabled());
  }
}

TEST(WellConstruction, APieceFliesFromTheHeapWhileTheHeapShrinks) {
  Site s(5);
  s.touch(s.structure());
  s.seconds(0.25);
  host::Transform& copy = s.structure().transform().child(5);
  const float x = copy.position().x;
  EXPECT_GT(x, 0.5f) << "on its way from the heap";
  EXPECT_LT(x, 19.5f) << "not yet at its place";
  const float heap = s.heapObject.transform().localScale().x;
  EXPECT_LT(heap, 4.0f);
  EXPECT_GT(heap, 4.0f * 0.8f);
}

TEST(WellConstruction, AStructureOfNoPiecesFinishesAtOnce) {
  Site s(0);
  s.touch(s.structure());
  EXPECT_FALSE(s.heapLook.enabled());
  EXPECT_FALSE(s.prefab.activeSelf());
  s.frame();
  EXPECT_EQ(s.completions(), 0);
  s.seconds(0.12);
  EXPECT_EQ(s.completions(), 1);
  EXPECT_FLOAT_EQ(s.heapObject.transform().localScale().x, 4.0f) << "nothing taken from the heap";
}

// At level index 5 the completion starts at the step for piece 176 (after
// 88 s at the default speed) and at every step after it, each 0.1 s later;
// at 6 from piece 159. The copies made from then on are inactive with their
// template.
TEST(WellConstruction, LargeStructuresCompleteEarlyAndAgainAtEveryLaterStep) {
  const struct {
    int level, pieces, early;
  } cases[] = {{5, 200, 176}, {6, 180, 159}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.level);
    Site s(k.pieces, k.level);
    s.levelIndex = k.level;
    s.touch(s.structure());
    const double early = 0.5 * k.early;
    s.seconds(early - 0.2);
    EXPECT_EQ(s.built(), k.early - 1);
    EXPECT_TRUE(s.prefab.activeSelf());
    s.seconds(0.25);  // the step for piece `early` has begun
    EXPECT_EQ(s.built(), k.early);
    EXPECT_FALSE(s.prefab.activeSelf());
    EXPECT_EQ(s.completions(), 0) << "0.1 s after that step";
    s.seconds(0.25);
    EXPECT_EQ(s.completions(), 1);
    s.seconds(1.0);  // two more steps, each completing again
    EXPECT_EQ(s.built(), k.early + 2);
    EXPECT_EQ(s.completions(), 3);
    host::Transform& st = s.structure().transform();
    EXPECT_TRUE(st.child(k.pieces + k.early - 1).object().activeSelf()) << "made before";
    EXPECT_FALSE(st.child(k.pieces + k.early).object().activeSelf()) << "made with the template off";
  }
}

TEST(WellConstruction, AtOtherLevelsEveryPieceIsBuilt) {
  Site s(180, 3);
  s.touch(s.structure());
  s.seconds(0.5 * 180 - 0.2);
  EXPECT_EQ(s.completions(), 0);
  s.seconds(0.5);
  EXPECT_EQ(s.built(), 180);
  EXPECT_EQ(s.completions(), 1);
}

TEST(WellConstruction, OnlyAnAllowedWellStartsABuildAndOnlyOnce) {
  {
    Site s(3);
    s.well.isAllow = false;
    s.touch(s.structure());
    EXPECT_EQ(s.count("Trigger entered with: Ring"), 1);
    EXPECT_FALSE(s.well.building());
    EXPECT_EQ(s.structure().tag(), "Well");
  }
  {
    Site s(3);
    host::SceneObject& rock = s.engine.scene.createObject("Rock");
    s.touch(rock);
    EXPECT_FALSE(s.well.building());
    EXPECT_EQ(s.count("Trigger entered with: Rock"), 1);
  }
  {
    Site s(3);
    s.touch(s.structure());
    EXPECT_EQ(s.structure().tag(), "Untagged");
    s.seconds(0.7);
    s.touch(s.structure());  // a second contact of the same structure
    EXPECT_EQ(s.count("Trigger entered with: Ring"), 2);
    s.seconds(2.0);
    EXPECT_EQ(s.structure().transform().childCount(), 6u) << "one copy per piece, once";
    EXPECT_EQ(s.completions(), 1);
  }
}

TEST(WellConstruction, TheBlinkingMarkerGoesOffIfThereIsOne) {
  for (bool marker : {true, false}) {
    SCOPED_TRACE(marker);
    Site s(2);
    host::SceneObject& blink = s.engine.scene.createObject("Marker");
    if (marker) blink.setTag("Blinking");
    s.touch(s.structure());
    EXPECT_EQ(blink.activeSelf(), !marker);
    EXPECT_TRUE(s.well.building());
  }
}

TEST(WellConstruction, TheCameraLooksAtTheNewTargetAtLevelsFourAndFive) {
  const struct {
    int level;
    const char* target;
  } cases[] = {{4, "CamA"}, {5, "CamB"}, {3, nullptr}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.level);
    Site s(2, k.level);
    s.touch(s.structure());
    if (k.target) {
      ASSERT_TRUE(s.rig.target) << "retargeted";
      EXPECT_EQ(s.rig.target->object().name(), k.target);
    } else {
      EXPECT_FALSE(s.rig.target);
    }
    EXPECT_FLOAT_EQ(s.rig.closestDistance, 40.0f);
  }
}

// Destroyed while a piece is on its way, or with pieces taken away, the
// structure ends the build with a line in the log: nothing is read from
// what is gone and the level does not complete.
TEST(WellConstruction, ABrokenStructureEndsTheBuild) {
  {
    Site s(6);
    s.touch(s.structure());
    s.seconds(1.2);
    s.engine.scene.destroy(s.structure());
    s.seconds(4.0);
    EXPECT_EQ(s.completions(), 0);
  }
  {
    Site s(6);
    s.touch(s.structure());
    s.seconds(1.2);
    for (int i = 5; i >= 2; --i) s.engine.scene.destroy(s.structure().transform().child(i).object());
    s.seconds(4.0);
    EXPECT_FALSE(s.well.building());
    EXPECT_EQ(s.completions(), 0);
    bool said = false;
    for (const std::string& l : s.lines) said |= l.find("the structure lost pieces") != std::string::npos;
    EXPECT_TRUE(said);
  }
}

}  // namespace
}  // namespace groundworks
