#pragma once
// `groundworks --headless --scenario FILE`: plays a scenario without a
// window and reports how it went.
#include <iosfwd>

#include "app/options.h"

namespace app {

// Exit code of the run (see host/scenario/scenario_runner.h). `echo` also
// prints every event as it is recorded (the demo does).
int runHeadless(const Options& options, std::ostream& out, std::ostream& err, bool echo = false);

}  // namespace app
