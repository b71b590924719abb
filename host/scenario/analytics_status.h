#pragma once
// The analytics readiness outcomes by the names testers write for them, on
// the command line (`--analytics-status missing`) and in scenario files
// ("analyticsStatus": "missing"): one name per DependencyStatus.
#include <optional>
#include <string>
#include <string_view>

#include "host/services/analytics.h"

namespace host {

// nullopt for a name that is not one of dependencyStatusNames().
std::optional<DependencyStatus> dependencyStatusNamed(std::string_view name);
const char* dependencyStatusName(DependencyStatus status);
// "available, disabled, ... or other", for messages and help texts.
std::string dependencyStatusNames();

}  // namespace host
