#pragma once
// Named assets that fields refer to: audio clips and sprites are looked up by
// name when used, so a field only carries the name.
#include <string>

namespace host {

struct ClipRef {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const ClipRef&, const ClipRef&) = default;
};

struct SpriteRef {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

}  // namespace host
