// What the machines reach of the missions through flow/: an objective done
// goes to the scene's active objective meter, with the caller's complete
// value; a scene without one says so in the log.
#include <gtest/gtest.h>

#include <vector>

#include "flow/mission_link.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks {
namespace {

using testing_support::FlowWorld;

struct RecordingMeter : ObjectiveMeter {
  std::vector<int> calls;
  void Progress(int completeValue) override { calls.push_back(completeValue); }
};

struct Truck : host::Component {};

TEST(ObjectiveDone, ReachesTheActiveMeterWithTheCompleteValue) {
  FlowWorld w;
  RecordingMeter& hidden = w.held("HiddenBar").addComponent<RecordingMeter>();
  RecordingMeter& bar = w.engine.scene.createObject("Bar").addComponent<RecordingMeter>();
  Truck& truck = w.engine.scene.createObject("Truck").addComponent<Truck>();
  reportObjectiveDone(truck, 100);
  reportObjectiveDone(truck, 80);
  EXPECT_TRUE(hidden.calls.empty());
  EXPECT_EQ(bar.calls, (std::vector<int>{100, 80}));
}

TEST(ObjectiveDone, ASceneWithoutAMeterLogsIt) {
  FlowWorld w;
  Truck& truck = w.engine.scene.createObject("Truck").addComponent<Truck>();
  reportObjectiveDone(truck, 100);
  EXPECT_EQ(w.count("objective done by \"Truck\", but the scene has no progress bar"), 1);
}

}  // namespace
}  // namespace groundworks
