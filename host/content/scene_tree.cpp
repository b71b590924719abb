#include "host/content/scene_tree.h"

#include <algorithm>

namespace host::content {

bool Faults::keeps(SourceFile& file) {
  if (++file.faults == kMaxFaultsPerFile + 1) overflowing_.push_back(&file);
  return file.faults <= kMaxFaultsPerFile;
}

void Faults::drop(SourceFile& file) { keeps(file); }

void Faults::finish() {
  for (SourceFile* file : overflowing_) {
    ContentError e;
    e.file = file->name;
    e.omitted = file->faults - kMaxFaultsPerFile;
    e.message = "\u2026 and " + std::to_string(e.omitted) + " more faults in this file";
    out_.push_back(std::move(e));
  }
  overflowing_.clear();
}

void Faults::add(SourceFile& file, const json::Value* at, std::string objectPath,
                 std::string component, std::string field, std::string message) {
  if (!keeps(file)) return;
  ContentError e;
  e.file = file.name;
  e.objectPath = std::move(objectPath);
  e.component = std::move(component);
  e.field = std::move(field);
  e.message = std::move(message);
  if (at) file.doc.position(at->offset, e.line, e.column);
  out_.push_back(std::move(e));
}

void Faults::addAt(SourceFile& file, std::uint32_t offset, std::string message) {
  if (!keeps(file)) return;
  ContentError e;
  e.file = file.name;
  e.message = std::move(message);
  file.doc.position(offset, e.line, e.column);
  out_.push_back(std::move(e));
}

void SceneTree::setField(NodeComponent& c, const FieldSource& s) {
  for (std::uint32_t i = 0; i < c.fieldCount; ++i) {
    FieldSource& old = fieldPool[c.firstField + i];
    if (old.field == s.field) {
      old = s;
      return;
    }
  }
  // A component's fields are one run at the end of the pool while they are
  // set; a run that is no longer at the end moves there first.
  if (c.fieldCount == 0) {
    c.firstField = static_cast<std::uint32_t>(fieldPool.size());
  } else if (c.firstField + c.fieldCount != fieldPool.size()) {
    const std::size_t moved = fieldPool.size();
    // No reallocation while copying from itself; grown geometrically, since an
    // exact reserve would copy the whole pool on every move.
    if (fieldPool.capacity() < moved + c.fieldCount + 1)
      fieldPool.reserve(std::max(2 * fieldPool.capacity(), moved + c.fieldCount + 1));
    for (std::uint32_t i = 0; i < c.fieldCount; ++i) fieldPool.push_back(fieldPool[c.firstField + i]);
    c.firstField = static_cast<std::uint32_t>(moved);
  }
  fieldPool.push_back(s);
  ++c.fieldCount;
}

std::string SceneTree::pathOf(std::int32_t node) const {
  if (node < 0) return {};
  std::vector<std::string_view> names;
  // Names are gathered leaf first, so the loop below reads them backwards to put the root in
  // front.
  for (std::int32_t n = node; n >= 0; n = nodes[n].parent) names.push_back(nodes[n].name);
  std::string out;
  for (std::size_t i = names.size(); i-- > 0;) {
    out += names[i];
    if (i) out += '/';
  }
  return out;
}

namespace {

std::size_t nameHash(std::int32_t parent, std::string_view name) {
  std::size_t h = 14695981039346656037ull ^ static_cast<std::uint32_t>(parent);
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // Folds high bits into the low ones, which are all that the mask in slotOf() keeps.
  return h ^ (h >> 29);
}

}  // namespace

// The slot holding (parent, name), or the empty slot where it would go.
std::size_t SceneTree::slotOf(std::int32_t parent, std::string_view name) const {
  const std::size_t mask = byName_.size() - 1;
  // Probing wraps from the last slot to 0 and ends because the table always keeps empty slots.
  for (std::size_t i = nameHash(parent, name) & mask;; i = (i + 1) & mask) {
    const std::int32_t n = byName_[i];
    if (n < 0) return i;
    const Node& at = nodes[n];
    if (at.parent == parent && at.name == name) return i;
  }
}

// Two siblings sharing a name leave the first in its slot, marked ambiguous
// in `ambiguous_`, so lookups still compare against a real node's name.
void SceneTree::indexNames() {
  // At most half the slots get filled: 10 nodes need 20, so the size becomes 32.
  std::size_t size = 16;
  while (size < nodes.size() * 2) size *= 2;
  byName_.assign(size, -1);
  ambiguous_.assign(nodes.size(), false);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::size_t slot = slotOf(nodes[i].parent, nodes[i].name);
    if (byName_[slot] < 0) byName_[slot] = static_cast<std::int32_t>(i);
    else ambiguous_[byName_[slot]] = true;
  }
}

// If nodes 3 and 7 are siblings with one name, the slot holds 3 and the answer is kAmbiguous.
// Unknown names, or a table not yet built, give -1.
std::int32_t SceneTree::childNamed(std::int32_t parent, std::string_view name) const {
  if (byName_.empty()) return -1;
  const std::int32_t n = byName_[slotOf(parent, name)];
  return n < 0 ? -1 : ambiguous_[n] ? kAmbiguous : n;
}

}  // namespace host::content
