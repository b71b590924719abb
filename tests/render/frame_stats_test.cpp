// The fixed run's frame report: the mean and the worst frame, and the game
// logic's share beside the drawing, from given frame times.
#include "app/frame_stats.h"

#include <gtest/gtest.h>

#include <sstream>

namespace app {
namespace {

TEST(FrameStats, ReportsTheMeanTheWorstFrameAndTheLogicsShare) {
  FrameStats stats;
  host::FrameProfile profile;
  profile.nanoseconds[static_cast<std::size_t>(host::Phase::Update)] = 2'000'000;  // 2 ms of logic
  profile.nanoseconds[static_cast<std::size_t>(host::Phase::Draw)] = 6'000'000;
  for (double seconds : {0.010, 0.030, 0.020}) stats.add(profile, seconds);
  std::ostringstream out;
  stats.print(out);
  const std::string first = out.str().substr(0, out.str().find('\n'));
  EXPECT_EQ(first, "frames 3: 20.00 ms a frame (50 fps), worst 30.00 ms; game logic 2.000 ms (10.0 %), drawing 6.00 ms");
}

TEST(FrameStats, NoFramesPrintNothing) {
  std::ostringstream out;
  FrameStats().print(out);
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace app
