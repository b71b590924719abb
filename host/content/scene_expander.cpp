// Reads scene, include and prefab files into one SceneTree. Files are read
// once each; the chain of files being expanded is kept to catch cycles; the
// tree's depth and size are bounded so no file (or prefab bomb) can exhaust
// the stack or memory.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/content/json_values.h"
#include "host/content/scene_tree.h"
#include "host/scene/registry.h"

namespace host::content {
namespace {

// Depths run from 0 to 255. This also bounds the recursion through object() and childList(), since
// every child level has to get a node first.
constexpr std::int32_t kMaxObjectDepth = 256;
constexpr std::size_t kMaxObjects = 1'000'000;
// 256u << 20 is 268435456 bytes, which keeps every byte offset well inside the 32 bits that
// json::Value has for it.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// Names and tags are looked up and shown in messages; none needs more.
constexpr std::size_t kMaxNameBytes = 255;

using json::Type;
using json::Value;

// Accepts only relative paths of plain segments split by '/'. Backslashes and colons are refused
// because Windows reads them as separators and drive names. This check looks at the text alone;
// symbolic links are followed later, in leavesContent().
bool isSafeContentPath(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos ||
      p.find('\0') != std::string_view::npos || p.find(':') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The test is <= so that a trailing slash yields one last, empty segment: for "a/" the second
  // round starts at 2, the size, finds "" and refuses the path. Without a trailing slash, start
  // ends at size + 1 and the loop stops.
  while (start <= p.size()) {
    std::size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    const std::string_view seg = p.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    start = end + 1;
  }
  return true;
}

// Names are joined with '/' into object paths, and inside() splits on '/' and skips ".", so an
// object with such a name could not be reached by an override path.
bool isValidName(std::string_view n) {
  return !n.empty() && n.size() <= kMaxNameBytes && n != "." && n != ".." &&
         n.find('/') == std::string_view::npos;
}

// Whether `inner` lies in `outer`, both absolute and normal.
bool within(const std::filesystem::path& outer, const std::filesystem::path& inner) {
  // Compares whole path components, so "/x/content2" does not count as inside "/x/content". A root
  // written with a trailing slash ends in an empty component that matches nothing; the second half
  // of the return accepts that case.
  auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return o == outer.end() || (std::next(o) == outer.end() && o->empty());
}

// Walks the parsed files depth first and appends a node per object to the tree. object() makes
// plain objects and passes prefab instances to instance(); both recurse through childList(), and
// includeFile() and instance() continue in another file. Nodes and files are passed by index,
// since the lists holding them grow during the walk. A fault seldom stops the walk: it is
// recorded, the bad part is passed over and its siblings are still expanded, so the caller must
// look at the fault count.
class Expander {
 public:
  Expander(const Registry& r, std::filesystem::path root, SceneTree& t, Faults& f)
      : registry_(r), root_(std::move(root)), tree_(t), faults_(f) {
    std::error_code ec;
    // Two forms of the root are kept because leavesContent() asks two questions: whether a path is
    // named inside the folder, and whether it really ends up there.
    rootReal_ = std::filesystem::weakly_canonical(std::filesystem::absolute(root_, ec), ec);
    rootNormal_ = std::filesystem::absolute(root_, ec).lexically_normal();
  }

  bool scene(const std::filesystem::path& file, const std::string* text) {
    std::string unreadable;
    const std::int32_t index = load(file, file.string(), unreadable, text);
    // No other file names the top scene, so its read failure is reported against its own entry.
    // load() adds that entry before it tries to read, which makes it the last one here.
    if (!unreadable.empty()) faults_.add(src(tree_.files.size() - 1), nullptr, {}, {}, {}, unreadable);
    if (index < 0) return false;
    const json::Value* objects = topObjects(index);
    if (!objects) return false;
    // The scene itself goes on the chain, so a prefab or include that leads back to it is caught
    // as a cycle.
    chain_.push_back(index);
    for (std::uint32_t i = 0; i < objects->count; ++i) object(doc(index).child(*objects, i), index, -1);
    chain_.pop_back();
    return true;
  }

 private:
  const json::Document& doc(std::uint32_t file) const { return tree_.files[file]->doc; }
  SourceFile& src(std::uint32_t file) const { return *tree_.files[file]; }
  void fault(std::uint32_t file, const Value* at, std::int32_t node, std::string message,
             std::string component = {}, std::string field = {}) {
    // Tested first so that no object path is built for a fault that will not be kept; a broken
    // file can produce a great many.
    if (faults_.full(src(file))) return faults_.drop(src(file));
    faults_.add(src(file), at, tree_.pathOf(node), std::move(component), std::move(field),
                std::move(message));
  }

  // A member whose key an earlier member of its object has: a fault naming
  // both places. The repeat is then passed over, so the first one stands.
  bool repeated(std::uint32_t file, const Value& m, std::int32_t node, const std::string& component = {},
                std::string field = {}) {
    if (!m.repeated) return false;
    fault(file, &m, node, json::repeatedKeyMessage(doc(file), m), component, std::move(field));
    return true;
  }

  // Reads and parses a file once; -1 when it cannot be used. A syntax error is
  // reported in the file itself; a file that cannot be read at all leaves
  // `unreadable` set for the caller to report where the file was named.
  std::int32_t load(const std::filesystem::path& path, const std::string& shown, std::string& unreadable,
                    const std::string* text = nullptr) {
    // Only the spelling is normalised, so "a/./b.json" and "a/b.json" share one entry. Links are
    // not resolved for the key.
    const std::string key = path.lexically_normal().string();
    if (auto it = loaded_.find(key); it != loaded_.end()) {
      const SourceFile& f = *tree_.files[it->second];
      // A file that could not be read gives its reason again to each place that names it. One with
      // a syntax error returns -1 with no reason, because that fault was already reported in the
      // file itself.
      unreadable = f.unreadable;
      return f.ok ? it->second : -1;
    }
    auto file = std::make_unique<SourceFile>();
    file->name = shown;
    const auto index = static_cast<std::int32_t>(tree_.files.size());
    // Registered before reading, so a file that fails is remembered too and is not tried again.
    loaded_[key] = index;
    tree_.files.push_back(std::move(file));
    SourceFile& f = *tree_.files.back();
    std::error_code ec;
    // For a missing file, file_size sets ec and returns the largest value of its type. The
    // branches below therefore test ec before they compare the size with the limit.
    const auto size = text ? text->size() : std::filesystem::file_size(path, ec);
    std::string bytes;
    if (text) {
      if (size > kMaxFileBytes) f.unreadable = "file larger than 256 MiB";
      else bytes = *text;
    } else if (leavesContent(path)) {
      f.unreadable = "a symbolic link leads outside the content folder";
    } else if (ec || !std::filesystem::is_regular_file(path, ec)) {
      f.unreadable = "cannot read the file";
    } else if (size > kMaxFileBytes) {
      f.unreadable = "file larger than 256 MiB";
    } else {
      std::ifstream in(path, std::ios::binary);
      bytes.resize(static_cast<std::size_t>(size));
      // A file that shrank after it was measured gives a short read, which fails here instead of
      // leaving zero bytes at the end of the text.
      if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) f.unreadable = "cannot read the file";
    }
    unreadable = f.unreadable;
    if (!f.unreadable.empty()) return -1;
    json::ParseError pe;
    if (!f.doc.parse(std::move(bytes), pe)) {
      faults_.addAt(f, pe.offset, "JSON syntax: " + pe.message);
      return -1;
    }
    // Set only after a full parse. Later lookups return the index only when this is set, so no
    // caller gets a document that failed halfway.
    f.ok = true;
    return index;
  }

  // A file named inside the content folder that, once symbolic links are
  // followed, lies outside it: content never reads files from elsewhere.
  bool leavesContent(const std::filesystem::path& path) const {
    std::error_code ec;
    const std::filesystem::path named = std::filesystem::absolute(path, ec).lexically_normal();
    // A path named outside the content folder is not judged here: a scene may be opened by any
    // path. Prefab and include paths are joined to the root after isSafeContentPath(), so they go
    // on to the link check.
    if (ec || !within(rootNormal_, named)) return false;
    const std::filesystem::path real = std::filesystem::weakly_canonical(named, ec);
    return !ec && !within(rootReal_, real);
  }

  // Returns the "objects" list, or nullptr after a fault. Unknown keys are reported but do not
  // stop the file from being used.
  const json::Value* topObjects(std::uint32_t file) {
    const Value& root = doc(file).root();
    if (root.type != Type::Object) {
      fault(file, &root, -1, std::string("expected an object with \"objects\", found ") + json::typeName(root.type));
      return nullptr;
    }
    const Value* objects = nullptr;
    for (std::uint32_t i = 0; i < root.count; ++i) {
      const Value& m = doc(file).child(root, i);
      if (repeated(file, m, -1)) continue;
      if (m.key() == "objects") objects = &m;
      else fault(file, &m, -1, "unknown key \"" + std::string(m.key()) + "\" at the top of the file");
    }
    if (!objects || objects->type != Type::Array) {
      fault(file, objects ? objects : &root, -1, "expected \"objects\": a list of objects");
      return nullptr;
    }
    return objects;
  }

  // A file named in "prefab" or "include", relative to the content root.
  std::int32_t referencedFile(std::uint32_t file, const Value& v, std::int32_t node, const char* what) {
    if (v.type != Type::String || !isSafeContentPath(v.text())) {
      fault(file, &v, node, std::string("\"") + what +
                                "\" needs a path inside the content folder, such as \"prefabs/truck.json\"");
      return -1;
    }
    const std::string rel(v.text());
    std::string unreadable;
    const std::int32_t index = load(root_ / rel, (root_ / rel).string(), unreadable);
    if (!unreadable.empty()) fault(file, &v, node, std::string("cannot use ") + what + " \"" + rel + "\": " + unreadable);
    if (index < 0) return -1;
    // Only files still being expanded are on the chain, so placing the same prefab twice side by
    // side is fine. With the chain scene, a, b and b naming a, the message skips scene and reads
    // "a -> b -> a".
    for (std::uint32_t f : chain_) {
      if (f != static_cast<std::uint32_t>(index)) continue;
      std::string cycle;
      bool in = false;
      for (std::uint32_t g : chain_) {
        in = in || g == f;
        if (in) cycle += src(g).name + " -> ";
      }
      fault(file, &v, node, std::string(what) + " cycle: " + cycle + src(index).name);
      return -1;
    }
    return index;
  }

  // Appends a node and links it to its parent, or returns -1 when a limit is reached. A parent at
  // depth 255 would give depth 256, which is refused.
  std::int32_t newNode(std::uint32_t file, const Value& desc, std::int32_t parent, std::string_view name) {
    const std::int32_t depth = parent < 0 ? 0 : tree_.nodes[parent].depth + 1;
    if (depth >= kMaxObjectDepth) {
      fault(file, &desc, parent, "objects nested deeper than 256 levels");
      return -1;
    }
    if (tree_.nodes.size() >= kMaxObjects) {
      // The flag makes this fault appear once and also ends the loops and calls that test it, so
      // the walk winds down quickly.
      if (!tooMany_) fault(file, &desc, parent, "the scene has more than 1000000 objects");
      tooMany_ = true;
      return -1;
    }
    const auto index = static_cast<std::int32_t>(tree_.nodes.size());
    Node& n = tree_.nodes.emplace_back();
    n.name = name;
    n.tag = SceneObjectTag();
    n.parent = parent;
    n.depth = depth;
    n.file = file;
    if (parent >= 0) tree_.nodes[parent].children.push_back(index);
    return index;
  }
  static std::string_view SceneObjectTag() { return "Untagged"; }

  // `rename`: the name a prefab instance gives its prefab's root.
  void object(const Value& desc, std::uint32_t file, std::int32_t parent, std::string_view rename = {}) {
    // Past the object cap the scene is refused: expanding the rest of a prefab
    // or include bomb object by object would only take time.
    if (tooMany_) return;
    if (desc.type != Type::Object) {
      fault(file, &desc, parent, std::string("expected an object, found ") + json::typeName(desc.type));
      return;
    }
    const Value* name = doc(file).member(desc, "name");
    // An instance makes no node of its own: the prefab's root becomes the object. So this branch
    // must come before newNode().
    if (const Value* prefab = doc(file).member(desc, "prefab")) return instance(desc, *prefab, file, parent, rename);
    // A bad name is reported, but the object is still expanded under "?", so faults further down
    // are found in the same run.
    std::string_view n = "?";
    if (!rename.empty()) n = rename;
    else if (name && name->type == Type::String && isValidName(name->text())) n = name->text();
    else fault(file, name ? name : &desc, parent, badName(name));
    const std::int32_t node = newNode(file, desc, parent, n);
    if (node < 0) return;
    const Value* include = nullptr;
    const Value* children = nullptr;
    for (std::uint32_t i = 0; i < desc.count; ++i) {
      const Value& m = doc(file).child(desc, i);
      // The repeat test comes first on purpose. With the key test first, a second "name" would be
      // skipped without a fault.
      if (repeated(file, m, node) || m.key() == "name") continue;
      if (m.key() == "include") include = &m;
      else if (m.key() == "children") children = &m;
      else if (m.key() == "overrides") fault(file, &m, node, "\"overrides\" apply only to prefab instances");
      else poseOrComponents(m, file, node);
    }
    // Held back until the loop ends, so included objects come before listed children whatever
    // order the keys have in the file.
    if (include) includeFile(*include, file, node);
    if (children) childList(*children, file, node);
  }

  static std::string badName(const Value* name) {
    if (!name) return "object has no \"name\"";
    if (name->type != Type::String) return std::string("\"name\": expected a string, found ") + json::typeName(name->type);
    if (name->text().size() > kMaxNameBytes)
      return "object name of " + std::to_string(name->text().size()) + " bytes: at most 255";
    return "object name \"" + std::string(name->text()) + "\" must be non-empty, without '/', and not \".\" or \"..\"";
  }

  void childList(const Value& list, std::uint32_t file, std::int32_t node) {
    if (list.type != Type::Array) {
      fault(file, &list, node, std::string("\"children\": expected a list of objects, found ") + json::typeName(list.type));
      return;
    }
    for (std::uint32_t i = 0; i < list.count && !tooMany_; ++i) {
      if (i + kAhead < list.count) prefetchMembers(doc(file), doc(file).child(list, i + kAhead));
      object(doc(file).child(list, i), file, node);
    }
  }

  // A large file's values have left the cache since they were parsed: ask
  // for the members of an object a few siblings ahead while expanding this one.
  static constexpr std::uint32_t kAhead = 2;
  static void prefetchMembers(const json::Document& d, const Value& v) {
    if (v.type != Type::Object) return;
    // Only the child's address is computed here; its contents are not read, so the loop does not
    // wait for memory.
    for (std::uint32_t i = 0; i < v.count; ++i) __builtin_prefetch(&d.child(v, i));
  }

  // Keys shared by objects, instances and overrides: flags, pose, components.
  void poseOrComponents(const Value& m, std::uint32_t file, std::int32_t node) {
    std::string why;
    auto flag = [&](bool& out) {
      if (m.type == Type::Bool) out = m.boolean;
      // append(), not "literal" + temporary: release builds of g++ 12 warn
      // falsely (-Wrestrict) on the latter once it is inlined here.
      else fault(file, &m, node, std::string("\"").append(m.key()) + "\": expected true or false, found " + json::typeName(m.type));
    };
    // Reads into a local array first, so a faulty list leaves the vector as it was: the default,
    // or what the prefab set.
    auto vec = [&](Vec3& out) {
      float f[3];
      if (json::readFloats(doc(file), m, 3, f, why)) out = Vec3(f[0], f[1], f[2]);
      else fault(file, &m, node, "\"" + std::string(m.key()) + "\": " + why);
    };
    // This reference stays good for the whole method, as nothing called from here adds a node.
    Node& n = tree_.nodes[node];
    if (m.key() == "tag") {
      if (m.type == Type::String && !m.text().empty() && m.text().size() <= kMaxNameBytes) n.tag = m.text();
      else fault(file, &m, node, "\"tag\": expected a non-empty string of at most 255 bytes");
    } else if (m.key() == "active") flag(n.active);
    else if (m.key() == "static") flag(n.isStatic);
    else if (m.key() == "position") vec(n.position);
    else if (m.key() == "rotation") vec(n.euler);
    else if (m.key() == "scale") vec(n.scale);
    else if (m.key() == "components") components(m, file, node, false);
    else fault(file, &m, node, "unknown key \"" + std::string(m.key()) + "\"");
  }

  // Adds components (or, for an override, changes the node's existing ones).
  void components(const Value& list, std::uint32_t file, std::int32_t node, bool change) {
    if (list.type != Type::Array) {
      fault(file, &list, node, std::string("\"components\": expected a list, found ") + json::typeName(list.type));
      return;
    }
    if (!change) tree_.nodes[node].components.reserve(tree_.nodes[node].components.size() + list.count);
    for (std::uint32_t i = 0; i < list.count; ++i) component(doc(file).child(list, i), file, node, change);
  }

  void component(const Value& desc, std::uint32_t file, std::int32_t node, bool change) {
    const Value* kindName = doc(file).member(desc, "kind");
    if (desc.type != Type::Object || !kindName || kindName->type != Type::String) {
      fault(file, &desc, node, "a component needs \"kind\": the name of a component kind");
      return;
    }
    const std::string_view kn = kindName->text();
    const Kind* kind = findKind(kn);
    if (!kind) {
      fault(file, kindName, node, "unknown component kind \"" + std::string(kn) + "\"", std::string(kn));
      return;
    }
    // When adding, target points at the new last component. It stays valid through the loop below
    // because no component is added to this node until the loop is done.
    NodeComponent* target = change ? existing(desc, file, node, *kind) : nullptr;
    if (change && !target) return;
    if (!change) {
      tree_.nodes[node].components.emplace_back().kind = kind;
      ++tree_.componentCount;
      target = &tree_.nodes[node].components.back();
    }
    for (std::uint32_t i = 0; i < desc.count; ++i) {
      const Value& m = doc(file).child(desc, i);
      // "index" is accepted only in an override, where existing() has already used it. In a plain
      // component it falls through to the unknown key fault.
      if (repeated(file, m, node, kind->name) || m.key() == "kind" || (change && m.key() == "index")) continue;
      if (m.key() == "enabled" && m.type == Type::Bool) target->enabled = m.boolean;
      else if (m.key() == "enabled") fault(file, &m, node, "\"enabled\": expected true or false", kind->name);
      else if (m.key() == "fields") fields(m, file, node, *target);
      else fault(file, &m, node, "unknown key \"" + std::string(m.key()) + "\" in a component", kind->name);
    }
  }

  // The component an override changes: the first of its kind, or "index".
  NodeComponent* existing(const Value& desc, std::uint32_t file, std::int32_t node, const Kind& kind) {
    int wanted = 0;
    std::string why;
    if (const Value* index = doc(file).member(desc, "index"); index && !json::readInt(*index, wanted, why)) {
      fault(file, index, node, "\"index\": " + why, kind.name);
      return nullptr;
    }
    int seen = 0;
    for (NodeComponent& c : tree_.nodes[node].components)
      if (c.kind == &kind && seen++ == wanted) return &c;
    fault(file, &desc, node, "the prefab has no " + kind.name + " number " + std::to_string(wanted) + " here", kind.name);
    return nullptr;
  }

  void fields(const Value& list, std::uint32_t file, std::int32_t node, NodeComponent& c) {
    if (list.type != Type::Object) {
      fault(file, &list, node, "\"fields\": expected an object of field values", c.kind->name);
      return;
    }
    for (std::uint32_t i = 0; i < list.count; ++i) {
      const Value& v = doc(file).child(list, i);
      if (repeated(file, v, node, c.kind->name, std::string(v.key()))) continue;
      const Field* field = c.kind->field(v.key());
      if (!field) {
        fault(file, &v, node, "unknown field", c.kind->name, std::string(v.key()));
        continue;
      }
      // Only the field's existence is checked here. The value goes along as a pointer into its
      // document, with the file index so that later faults can be placed; both refer to files the
      // tree owns.
      tree_.setField(c, {field, &v, file});
    }
  }

  void includeFile(const Value& v, std::uint32_t file, std::int32_t node) {
    const std::int32_t inc = referencedFile(file, v, node, "include");
    if (inc < 0) return;
    // Recorded once the file has parsed, even if its top level then proves faulty.
    tree_.includedFiles.push_back(root_ / std::string(v.text()));
    const Value* objects = topObjects(inc);
    if (!objects) return;
    chain_.push_back(inc);
    for (std::uint32_t i = 0; i < objects->count && !tooMany_; ++i) object(doc(inc).child(*objects, i), inc, node);
    chain_.pop_back();
  }

  void instance(const Value& desc, const Value& prefab, std::uint32_t file, std::int32_t parent,
                std::string_view rename) {
    if (tooMany_) return;
    const std::int32_t pf = referencedFile(file, prefab, parent, "prefab");
    if (pf < 0) return;
    const Value* objects = topObjects(pf);
    if (!objects) return;
    if (objects->count != 1) {
      fault(pf, objects, -1, "a prefab file holds exactly one object, found " + std::to_string(objects->count));
      return;
    }
    // A name from an outer instance wins. When prefab A is itself an instance of B, the name given
    // to A is handed on to B's root and A's own "name" is not used. With no usable name at any
    // level, the prefab's own one stands.
    if (rename.empty()) {
      if (const Value* name = doc(file).member(desc, "name")) {
        if (name->type == Type::String && isValidName(name->text())) rename = name->text();
        else fault(file, name, parent, badName(name));
      }
    }
    // The first node added after this point is the prefab's root, also through nested prefabs, so
    // its index equals the old size. An unchanged size means no object was made, and there is
    // nothing to apply the instance's keys to.
    const std::size_t before = tree_.nodes.size();
    chain_.push_back(pf);
    object(doc(pf).child(*objects, 0), pf, parent, rename);
    chain_.pop_back();
    if (tree_.nodes.size() == before) return;
    const auto root = static_cast<std::int32_t>(before);
    const Value* children = nullptr;
    for (std::uint32_t i = 0; i < desc.count; ++i) {
      const Value& m = doc(file).child(desc, i);
      if (repeated(file, m, root) || m.key() == "prefab" || m.key() == "name") continue;
      if (m.key() == "children") children = &m;
      else if (m.key() == "overrides") overrides(m, file, root);
      else if (m.key() == "include") fault(file, &m, root, "an object is either a prefab instance or an include, not both");
      else poseOrComponents(m, file, root);
    }
    // Added after the loop so that override paths see only the prefab's own objects, even where
    // "children" is written before "overrides".
    if (children) childList(*children, file, root);
  }

  void overrides(const Value& list, std::uint32_t file, std::int32_t root) {
    if (list.type != Type::Array) {
      fault(file, &list, root, "\"overrides\": expected a list");
      return;
    }
    for (std::uint32_t i = 0; i < list.count; ++i) {
      const Value& o = doc(file).child(list, i);
      if (o.type != Type::Object) {
        fault(file, &o, root, "an override must be an object");
        continue;
      }
      // Looked up before the other keys are applied, so "path" may stand anywhere in the override.
      // Without it the override changes the instance's root.
      const Value* path = doc(file).member(o, "path");
      const std::int32_t node = path ? inside(root, *path, file) : root;
      if (node < 0) continue;
      for (std::uint32_t k = 0; k < o.count; ++k) {
        const Value& m = doc(file).child(o, k);
        if (repeated(file, m, node) || m.key() == "path") continue;
        if (m.key() == "components") components(m, file, node, true);
        else poseOrComponents(m, file, node);
      }
    }
  }

  // An object of the instance found by a path relative to its root.
  std::int32_t inside(std::int32_t root, const Value& path, std::uint32_t file) {
    if (path.type != Type::String) {
      fault(file, &path, root, "\"path\": expected a path inside the prefab, such as \"Cabin/Door\"");
      return -1;
    }
    // An empty path names the root, as the loop then does not run. For "Cabin/Door" the first
    // round looks for Cabin among the root's children, the second for Door among Cabin's.
    std::int32_t node = root;
    std::string_view rest = path.text();
    while (!rest.empty() && node >= 0) {
      const std::size_t slash = rest.find('/');
      const std::string_view seg = rest.substr(0, slash);
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
      if (seg == ".") continue;
      std::int32_t found = -1;
      for (std::int32_t c : tree_.nodes[node].children) {
        if (tree_.nodes[c].name != seg) continue;
        found = found < 0 ? c : SceneTree::kAmbiguous;
      }
      if (found == SceneTree::kAmbiguous) {
        fault(file, &path, node, "override path \"" + std::string(path.text()) + "\" is ambiguous: two children named \"" + std::string(seg) + "\"");
        return -1;
      }
      node = found;
    }
    if (node < 0) fault(file, &path, root, "override path \"" + std::string(path.text()) + "\" names no object in the prefab");
    return node;
  }

  // Kind names are looked up once per scene (names point into the documents).
  const Kind* findKind(std::string_view name) {
    auto it = kinds_.find(name);
    if (it != kinds_.end()) return it->second;
    const Kind* k = registry_.find(name);
    // An unknown name is stored as nullptr, so a misspelt kind used thousands of times costs one
    // registry search.
    kinds_.emplace(name, k);
    return k;
  }

  const Registry& registry_;
  std::unordered_map<std::string_view, const Kind*> kinds_;
  std::filesystem::path root_;
  std::filesystem::path rootReal_, rootNormal_;  // absolute: symlinks followed, and as named
  SceneTree& tree_;
  Faults& faults_;
  // Files being expanded, outermost first.
  std::vector<std::uint32_t> chain_;
  std::unordered_map<std::string, std::int32_t> loaded_;
  bool tooMany_ = false;
};

}  // namespace

// The Expander lives for this call only. It has to go before the tree does, because the keys of
// its kind cache point into the tree's documents.
bool expandScene(const Registry& registry, const std::filesystem::path& contentRoot,
                 const std::filesystem::path& file, SceneTree& tree, Faults& faults,
                 const std::string* text) {
  Expander e(registry, contentRoot, tree, faults);
  return e.scene(file, text);
}

}  // namespace host::content
