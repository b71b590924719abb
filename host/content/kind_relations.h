#pragma once
// Which registered kinds fit which component-reference fields, subclasses
// included. A field of type Ref<T> accepts a component whose kind is T or
// derives from T; with only type_index at hand that needs an instance, so the
// relations are worked out once, when the loader is made (main thread: making
// a component takes a handle), and read from any thread afterwards.
#include <unordered_set>
#include <utility>

#include "host/scene/registry.h"

namespace host::content {

enum class Fit { Yes, No, Unknown };

class KindRelations {
 public:
  explicit KindRelations(const Registry& registry);
  // Unknown when `kind` was registered after the loader was made.
  Fit fits(const FieldType& field, const Kind& kind) const;

 private:
  struct PairHash {
    std::size_t operator()(const std::pair<const ComponentRefAccess*, const Kind*>& p) const {
      return std::hash<const void*>()(p.first) ^ (std::hash<const void*>()(p.second) << 1);
    }
  };
  std::unordered_set<const Kind*> probed_;
  std::unordered_set<std::pair<const ComponentRefAccess*, const Kind*>, PairHash> fits_;
};

}  // namespace host::content
