#include "host/content/scene_tree.h"

namespace host::content {

void Faults::add(const SourceFile& file, const json::Value* at, std::string objectPath,
                 std::string component, std::string field, std::string message) {
  ContentError e;
  e.file = file.name;
  e.objectPath = std::move(objectPath);
  e.component = std::move(component);
  e.field = std::move(field);
  e.message = std::move(message);
  if (at) file.doc.position(at->offset, e.line, e.column);
  out_.push_back(std::move(e));
}

void Faults::addAt(const SourceFile& file, std::uint32_t offset, std::string message) {
  ContentError e;
  e.file = file.name;
  e.message = std::move(message);
  file.doc.position(offset, e.line, e.column);
  out_.push_back(std::move(e));
}

std::string SceneTree::pathOf(std::int32_t node) const {
  if (node < 0) return {};
  std::vector<std::string_view> names;
  for (std::int32_t n = node; n >= 0; n = nodes[n].parent) names.push_back(nodes[n].name);
  std::string out;
  for (std::size_t i = names.size(); i-- > 0;) {
    out += names[i];
    if (i) out += '/';
  }
  return out;
}

void SceneTree::indexNames() {
  byName_.clear();
  byName_.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    auto [it, fresh] = byName_.try_emplace(Key{nodes[i].parent, nodes[i].name},
                                           static_cast<std::int32_t>(i));
    if (!fresh) it->second = kAmbiguous;
  }
}

std::int32_t SceneTree::childNamed(std::int32_t parent, std::string_view name) const {
  auto it = byName_.find(Key{parent, name});
  return it == byName_.end() ? -1 : it->second;
}

}  // namespace host::content
