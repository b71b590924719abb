// The wheel loader's load mesh: drawn in the bucket from the taking of a
// stone to its placing, and left drawn when the zone has no slot for it
// (the stone stays in the bucket then).
#include <gtest/gtest.h>

#include "host/kits/mesh_collider.h"
#include "host/physics/rigidbody.h"
#include "machines/front_loader.h"
#include "tests/machines/machine_world.h"

namespace groundworks {
namespace {

using testing_support::MachineWorld;

struct LoadWorld : MachineWorld {
  host::SceneObject& loader = held("WheelLoader");
  host::SceneObject& bucket = engine.scene.createObject("Bucket", &loader);
  host::SceneObject& load = engine.scene.createObject("BucketLoad", &bucket);
  host::SceneObject& zone = engine.scene.createObject("DropZone");
  FrontLoader& fl = bucket.addComponent<FrontLoader>();

  explicit LoadWorld(int slots) : MachineWorld(7) {
    loader.addComponent<host::Rigidbody>();
    zone.setTag("position1");
    for (int i = 0; i < slots; ++i) engine.scene.createObject("Slot" + std::to_string(i), &zone);
    load.setActive(false);
    fl.front = &bucket;
    fl.Loader = &loader;
    fl.load = &load;
    addMission().fl = &fl;
    loader.setActive(true);
    frame();
  }

  host::SceneObject& stone() {
    host::SceneObject& s = engine.scene.createObject("Stone");
    s.setTag("PickAble");
    s.addComponent<host::MeshCollider>().isTrigger = true;
    return s;
  }
};

TEST(BucketLoad, ShowsFromTakingAStoneToPlacingIt) {
  LoadWorld w(5);
  EXPECT_FALSE(w.load.activeSelf());
  w.fl.onTriggerEnter(w.stone());
  EXPECT_TRUE(w.load.activeSelf());
  w.seconds(2.1);
  EXPECT_TRUE(w.load.activeSelf()) << "carried";
  w.fl.onTriggerEnter(w.zone);
  EXPECT_EQ(w.fl.count, 1);
  EXPECT_FALSE(w.load.activeSelf()) << "tipped out";
  w.seconds(2.1);
  w.fl.onTriggerExit(w.zone);
  w.seconds(0.6);
  EXPECT_FALSE(w.load.activeSelf());
}

TEST(BucketLoad, StaysWhileTheZoneHasNoSlotForTheStone) {
  LoadWorld w(0);
  w.fl.onTriggerEnter(w.stone());
  w.seconds(2.1);
  w.fl.onTriggerEnter(w.zone);
  EXPECT_EQ(w.fl.count, 0);
  EXPECT_TRUE(w.load.activeSelf());
}

}  // namespace
}  // namespace groundworks
