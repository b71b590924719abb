#pragma once
// `groundworks --headless --scenario FILE`: plays a scenario without a
// window and reports how it went.
#include <iosfwd>

#include "app/options.h"

namespace app {

// The exit code of a run that passed but whose event log file could not be
// written in full (a full disk): the log a tester reads is not the run's.
inline constexpr int kExitOutputLost = 3;

// Exit code of the run (see host/scenario/scenario_runner.h, and
// kExitOutputLost). `echo` also prints every event as it is recorded (the
// demo does).
int runHeadless(const Options& options, std::ostream& out, std::ostream& err, bool echo = false);

}  // namespace app
