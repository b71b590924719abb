#pragma once
// The scene as read from its files, before field values are converted: every
// include and prefab expanded into one tree of nodes (pre-order), with each
// field value still pointing at its JSON and the file it came from, so the
// next step can convert it and name the right file when it is wrong.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/json_reader.h"
#include "host/content/loader.h"
#include "host/core/math.h"

namespace host {

struct Kind;
struct Field;
class Registry;

namespace content {

struct SourceFile {
  std::string name;  // as shown in messages
  json::Document doc;
  bool ok = false;
  std::string unreadable;  // why the file could not be read, when it could not
  std::size_t faults = 0;  // found in this file, kept or not (see Faults)
};

struct FieldSource {
  const Field* field = nullptr;
  const json::Value* value = nullptr;
  std::uint32_t file = 0;
};

// Its field values live in SceneTree::fieldPool, [firstField, +fieldCount).
struct NodeComponent {
  const Kind* kind = nullptr;
  bool enabled = true;
  std::uint32_t firstField = 0;
  std::uint32_t fieldCount = 0;
};

struct Node {
  std::string_view name;
  std::string_view tag;
  bool active = true;
  bool isStatic = false;
  Vec3 position{0.0f};
  Vec3 euler{0.0f};
  Vec3 scale{1.0f};
  std::int32_t parent = -1;
  std::int32_t depth = 0;
  std::vector<std::int32_t> children;
  std::vector<NodeComponent> components;
  std::uint32_t file = 0;  // where the object itself was written
};

// Faults are collected here with their place; prepare fails when any exist.
// At most kMaxFaultsPerFile are kept per file: a file with millions of
// faults (a huge list of the wrong things) is refused as quickly as one with
// a few, and finish() says how many more there were.
class Faults {
 public:
  static constexpr std::size_t kMaxFaultsPerFile = 100;

  explicit Faults(std::vector<ContentError>& out) : out_(out) {}
  void add(SourceFile& file, const json::Value* at, std::string objectPath,
           std::string component, std::string field, std::string message);
  // A fault at a byte offset that no value marks (a syntax error).
  void addAt(SourceFile& file, std::uint32_t offset, std::string message);
  // Further faults of `file` would be dropped: a caller may count one with
  // drop() instead of building its message.
  bool full(const SourceFile& file) const { return file.faults >= kMaxFaultsPerFile; }
  void drop(SourceFile& file);
  // Adds "... and N more faults in this file" for every file over the cap.
  void finish();
  std::size_t count() const { return out_.size() - start_; }

 private:
  std::vector<ContentError>& out_;
  std::size_t start_ = out_.size();
  std::vector<SourceFile*> overflowing_;
  bool keeps(SourceFile& file);
};

struct SceneTree {
  std::vector<std::unique_ptr<SourceFile>> files;
  // Files placed with "include" (not prefabs): fragments of this scene.
  std::vector<std::filesystem::path> includedFiles;
  std::vector<Node> nodes;  // pre-order: every node's subtree follows it
  // Every component's field values, one run per component, so a large scene
  // needs no allocation per component. A run that must grow while another
  // follows it (an override adding a field) moves to the end.
  std::vector<FieldSource> fieldPool;
  std::size_t componentCount = 0;  // over all nodes

  std::span<const FieldSource> fieldsOf(const NodeComponent& c) const {
    return {fieldPool.data() + c.firstField, c.fieldCount};
  }
  // Sets the component's value for `s.field`, replacing an earlier one.
  void setField(NodeComponent& c, const FieldSource& s);

  std::string pathOf(std::int32_t node) const;
  // Children by name: the node, or kAmbiguous when two siblings share it.
  static constexpr std::int32_t kAmbiguous = -2;
  std::int32_t childNamed(std::int32_t parent, std::string_view name) const;
  void indexNames();

 private:
  // Open addressing over a power-of-two table (no allocation per name): a
  // slot holds a node index, or -1 when empty. Built once, after expansion.
  std::size_t slotOf(std::int32_t parent, std::string_view name) const;
  std::vector<std::int32_t> byName_;
  std::vector<bool> ambiguous_;  // by node: a sibling shares its name
};

// Reads a scene file and everything it includes or instances into `tree`.
// Returns false when the top file could not be read at all. With `text`, the
// top file's bytes are those instead of the file's.
bool expandScene(const Registry& registry, const std::filesystem::path& contentRoot,
                 const std::filesystem::path& file, SceneTree& tree, Faults& faults,
                 const std::string* text = nullptr);

}  // namespace content
}  // namespace host
