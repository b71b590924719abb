/*
 * Ties icon names to IconKind by position in one table, which the load check, kind() and setName()
 * search through indexOf().
 */
#include "host/ui/icon.h"

#include <array>

namespace host {
namespace {

// Must keep the order of IconKind, because kind() casts the index: "help" is at 2, and so is
// IconKind::Help.
constexpr std::array<std::string_view, 19> kNames{
    "pause", "play", "help", "replay", "next", "home", "menu", "close", "lock", "check", "star",
    "arrow-left", "arrow-right", "arrow-up", "arrow-down", "gear", "exit", "sound", "music"};

int indexOf(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::span<const std::string_view> iconNames() { return kNames; }

bool checkIconName(std::string_view name, std::string& why) {
  if (indexOf(name) >= 0) return true;
  why = "unknown icon \"" + std::string(name) + "\" (";
  for (std::size_t i = 0; i < kNames.size(); ++i) why += (i ? ", " : "") + std::string(kNames[i]);
  why += ")";
  return false;
}

IconKind Icon::kind() const {
  const int i = indexOf(name_);
  // An unknown name_ draws as Play, since -1 must not be cast to a kind.
  return i >= 0 ? static_cast<IconKind>(i) : IconKind::Play;
}

bool Icon::setName(std::string_view name) {
  if (indexOf(name) < 0) return false;
  name_ = std::string(name);
  return true;
}

}  // namespace host
