#pragma once
// Placeholder until the preferences store lands: keeps values in memory.
#include <map>
#include <string>

namespace host {
class Preferences {
 public:
  int getInt(const std::string& key, int def = 0) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? def : it->second;
  }
  void setInt(const std::string& key, int v) { ints_[key] = v; }
  void flush() {}

 private:
  std::map<std::string, int> ints_;
};
}  // namespace host
