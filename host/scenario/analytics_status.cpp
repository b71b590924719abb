/*
 * Translates dependency statuses to text names and back by walking one shared table, which also
 * supplies the list of names in table order. Matching is exact, including case; an unknown name
 * gives nullopt and a status outside the table gives "?".
 */
#include "host/scenario/analytics_status.h"

#include <array>
#include <utility>

namespace host {
namespace {

constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kNames = {{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "disabled"},
    {DependencyStatus::UnavailableInvalid, "invalid"},
    {DependencyStatus::UnavailableMissing, "missing"},
    {DependencyStatus::UnavailablePermission, "permission"},
    {DependencyStatus::UnavailableUpdating, "updating"},
    {DependencyStatus::UnavailableUpdateRequired, "update-required"},
    {DependencyStatus::UnavailableOther, "other"},
}};

}  // namespace

std::optional<DependencyStatus> dependencyStatusNamed(std::string_view name) {
  for (const auto& [status, text] : kNames)
    if (name == text) return status;
  return std::nullopt;
}

const char* dependencyStatusName(DependencyStatus status) {
  for (const auto& [s, text] : kNames)
    if (s == status) return text;
  return "?";
}

std::string dependencyStatusNames() {
  std::string out;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // With eight names, index 7 is preceded by " or " and indexes 1 to 6 by a comma.
    if (i > 0) out += i + 1 == kNames.size() ? " or " : ", ";
    out += kNames[i].second;
  }
  return out;
}

}  // namespace host
