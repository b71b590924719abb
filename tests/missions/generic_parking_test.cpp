// GenericParking: an arrival with the spot's tag logs "reached", freezes the
// car when fixrigidbody is set and raises completion, at every arrival;
// other tags do nothing; a freeze asked for without a car is said once.
#include <gtest/gtest.h>

#include "host/physics/rigidbody.h"
#include "missions/generic_parking.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

struct ParkingWorld : ContactWorld {
  GenericParking& spot = add<GenericParking>("Spot");
  host::SceneObject& machine = engine.scene.createObject("Machine");
  host::Rigidbody& body = machine.addComponent<host::Rigidbody>();
  int raised = 0;

  explicit ParkingWorld(bool fix) : ContactWorld(1) {
    machine.setTag("Player");
    spot.Tag = "Player";
    spot.fixrigidbody = fix;
    spot.car = &body;
    spot.completion.addListener([this] { ++raised; });
  }
};

TEST(GenericParking, AnArrivalLogsFreezesWhenAskedAndRaisesCompletion) {
  for (bool fix : {false, true}) {
    SCOPED_TRACE(fix ? "fixrigidbody" : "no fixrigidbody");
    ParkingWorld w(fix);
    w.spot.onTriggerEnter(w.machine);
    EXPECT_EQ(w.count("reached"), 1);
    EXPECT_EQ(w.body.isKinematic, fix);
    EXPECT_EQ(w.raised, 1);
    w.spot.onTriggerEnter(w.machine);
    EXPECT_EQ(w.count("reached"), 2) << "every arrival repeats it all";
    EXPECT_EQ(w.raised, 2);
  }
}

TEST(GenericParking, OtherTagsDoNothing) {
  ParkingWorld w(true);
  for (const char* tag : {"player", "Untagged", "Parking"}) {
    host::SceneObject& o = w.engine.scene.createObject(tag);
    o.setTag(tag);
    w.spot.onTriggerEnter(o);
  }
  EXPECT_EQ(w.count("reached"), 0);
  EXPECT_FALSE(w.body.isKinematic);
  EXPECT_EQ(w.raised, 0);
}

TEST(GenericParking, AFreezeWithoutACarIsSaidOnceAndTheArrivalStillCounts) {
  ParkingWorld w(true);
  w.spot.car = {};
  w.spot.onTriggerEnter(w.machine);
  w.spot.onTriggerEnter(w.machine);
  EXPECT_EQ(w.raised, 2);
  EXPECT_EQ(w.count("GenericParking on \"Spot\": fixrigidbody is set but car is not; nothing is frozen"), 1);
}

}  // namespace
}  // namespace groundworks
