/*
 * Converts the JSON values that a SceneTree holds for its component fields into typed values in a
 * PreparedScene, turning path references into node and component indices. resolveFields runs one
 * Resolver over the nodes in order; each field goes through convert and scalar, which branch out
 * to references and event calls. Problems are added to Faults with file, object, kind and field,
 * and the work goes on, so one run can report many of them. A field that fails is left out of the
 * output. resolvePath does the path walking and needs only the tree.
 */
#include "host/content/field_resolver.h"

#include "host/content/json_values.h"
#include "host/scene/registry.h"

namespace host::content {
namespace {

using json::Type;
using json::Value;

bool isReference(FieldKind k) {
  return k == FieldKind::Object || k == FieldKind::Transform || k == FieldKind::Component;
}

// Holds a cursor (node_, kind_, field_, file_) that the conversion methods read instead of taking
// parameters. run and component must move it before converting a value, or faults are reported in
// the wrong place and doc() looks in the wrong document.
class Resolver {
 public:
  Resolver(const Registry& r, const KindRelations& rel, SceneTree& t, Faults& f)
      : registry_(r), relations_(rel), tree_(t), faults_(f) {}

  void run(PreparedScene& out) {
    // Names are indexed before the first path is resolved, because a reference may lead to any
    // node, including later ones.
    tree_.indexNames();
    reserve(out);
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
      node_ = static_cast<std::int32_t>(i);
      const Node& n = tree_.nodes[i];
      if (i + kAhead < tree_.nodes.size()) prefetchValues(tree_.nodes[i + kAhead]);
      // One object is added per node in the same order, so with an empty `out` the node indices in
      // parents and RefTargets are also object indices.
      PreparedObject& o = out.objects.emplace_back();
      o.name = n.name;
      o.tag = n.tag;
      o.active = n.active;
      o.isStatic = n.isStatic;
      o.position = n.position;
      o.euler = n.euler;
      o.scale = n.scale;
      o.parent = n.parent;
      o.file = n.file;
      // Components of all objects share one array; each object records where its run starts, so
      // the start is taken before its components are appended.
      o.firstComponent = static_cast<std::uint32_t>(out.components.size());
      o.componentCount = static_cast<std::uint32_t>(n.components.size());
      for (const NodeComponent& c : n.components) out.components.push_back(component(c, out.fields));
    }
    // Keeps the order of tree_.files, so that the `file` index copied into each object still picks
    // the right name.
    for (const auto& f : tree_.files) out.files.push_back(f->name);
  }

 private:
  // A large scene's JSON values have left the cache by the time they are
  // converted here (the expander read them all first): ask for the values of
  // a node a few ahead while converting this one.
  static constexpr std::size_t kAhead = 4;
  void prefetchValues(const Node& n) const {
    for (const NodeComponent& c : n.components)
      for (const FieldSource& s : tree_.fieldsOf(c)) __builtin_prefetch(s.value);
  }

  // The sizes are known from the tree: no array grows while it fills. The
  // pool may hold a few values that overrides replaced, so it is an upper bound.
  void reserve(PreparedScene& out) const {
    out.objects.reserve(tree_.nodes.size());
    out.components.reserve(tree_.componentCount);
    out.fields.reserve(tree_.fieldPool.size());
  }

  PreparedComponent component(const NodeComponent& c, std::vector<PreparedField>& fields) {
    kind_ = c.kind;
    PreparedComponent pc;
    pc.kind = c.kind;
    pc.enabled = c.enabled;
    // Fields of all components share one array too. A failed field is popped again at once, so the
    // run from firstField stays unbroken, and fieldCount is what remains.
    pc.firstField = static_cast<std::uint32_t>(fields.size());
    const std::span<const FieldSource> sources = tree_.fieldsOf(c);
    for (const FieldSource& s : sources) {
      // Set for each field, since the fields of one component can come from different files.
      field_ = s.field;
      file_ = s.file;
      PreparedField& pf = fields.emplace_back();
      pf.field = s.field;
      if (!convert(*s.value, pf)) fields.pop_back();
    }
    pc.fieldCount = static_cast<std::uint32_t>(fields.size()) - pc.firstField;
    // A missing field has no source of its own, so the fault is charged to the file of the node.
    file_ = tree_.nodes[node_].file;
    for (const Field& f : c.kind->fields) {
      // Only single references are checked for absence here; a required field of another type, or
      // a required list, may be left out without a fault.
      if (f.optional || f.type.list || !isReference(f.type.kind)) continue;
      auto written = std::find_if(sources.begin(), sources.end(),
                                  [&](const FieldSource& s) { return s.field == &f; });
      if (written != sources.end()) continue;  // checked (or reported) when converted
      field_ = &f;
      fail(nullptr, "required reference is missing");
    }
    return pc;
  }

  void fail(const Value* at, std::string message, std::string fieldSuffix = {}) {
    // Faults are limited per file: once the file is full, further ones are passed to drop, and the
    // object path and message parts below are not built.
    if (faults_.full(*tree_.files[file_])) return faults_.drop(*tree_.files[file_]);
    faults_.add(*tree_.files[file_], at, tree_.pathOf(node_), kind_ ? kind_->name : std::string(),
                field_ ? field_->name + fieldSuffix : std::string(), std::move(message));
  }
  const json::Document& doc() const { return tree_.files[file_]->doc; }

  // Fills pf.value for a single field or pf.items for a list. On false the fault has already been
  // reported and the caller discards pf.
  bool convert(const Value& v, PreparedField& pf) {
    const FieldType& t = field_->type;
    if (!t.list) {
      if (!scalar(v, pf.value, {})) return false;
      // A null reference converts without error, so a required one has to be caught here by its
      // negative object index.
      if (!field_->optional && isReference(t.kind) && std::get<RefTarget>(pf.value).object < 0) {
        fail(&v, "required reference is empty");
        return false;
      }
      return true;
    }
    if (v.type != Type::Array) {
      fail(&v, std::string("expected a list, found ") + json::typeName(v.type));
      return false;
    }
    // An empty list passes even for a required field; only entries that are present are tested.
    pf.items.resize(v.count);
    bool ok = true;
    for (std::uint32_t i = 0; i < v.count; ++i) {
      std::string at(1, '[');
      at.append(std::to_string(i)).append(1, ']');
      const Value& e = doc().child(v, i);
      if (!scalar(e, pf.items[i], at)) {
        // Goes on after a bad entry so that the remaining ones are checked as well; a single bad
        // entry still rejects the whole list.
        ok = false;
      } else if (!field_->optional && isReference(t.kind) && std::get<RefTarget>(pf.items[i]).object < 0) {
        fail(&e, "entry of a required list is empty", at);
        ok = false;
      }
    }
    return ok;
  }

  // Converts one value by the kind of the current field. `at` is the suffix added to the field
  // name in faults, such as "[2]" for a list entry, and is empty for a single value.
  bool scalar(const Value& v, Scalar& out, const std::string& at) {
    std::string why;
    // The last entry starts at 1, so a colour whose fourth number is not written by readFloats
    // gets alpha 1.
    float f[4] = {0, 0, 0, 1};
    int i = 0;
    switch (field_->type.kind) {
      case FieldKind::Bool:
        if (v.type != Type::Bool) return expected(v, "true or false", at);
        out = v.boolean;
        return true;
      case FieldKind::Int:
        if (!json::readInt(v, i, why)) return fail(&v, why, at), false;
        out = i;
        return true;
      case FieldKind::Float:
        if (!json::readFloat(v, f[0], why)) return fail(&v, why, at), false;
        if (!numbersPass(v, f, 1, at)) return false;
        out = f[0];
        return true;
      case FieldKind::Text:
        if (v.type != Type::String) return expected(v, "a string", at);
        if (field_->checkText && !field_->checkText(v.text(), why)) return fail(&v, why, at), false;
        out = TextValue{std::string(v.text())};
        return true;
      case FieldKind::Clip:
      case FieldKind::Sprite:
        // Null and an empty TextValue are the same for assets, whereas a Text field rejects null.
        if (v.type == Type::Null) return out = TextValue{}, true;
        if (v.type != Type::String) return expected(v, "an asset name or null", at);
        out = TextValue{std::string(v.text())};
        return true;
      case FieldKind::Vec2:
        if (!json::readFloats(doc(), v, 2, f, why)) return fail(&v, why, at), false;
        if (!numbersPass(v, f, 2, at)) return false;
        out = Vec2(f[0], f[1]);
        return true;
      case FieldKind::Vec3:
        if (!json::readFloats(doc(), v, 3, f, why)) return fail(&v, why, at), false;
        if (!numbersPass(v, f, 3, at)) return false;
        out = Vec3(f[0], f[1], f[2]);
        return true;
      case FieldKind::Colour:
        if (!json::readFloats(doc(), v, 4, f, why, true)) return fail(&v, why, at), false;
        out = Color{f[0], f[1], f[2], f[3]};
        return true;
      case FieldKind::Object:
      case FieldKind::Transform:
        return objectRef(v, out, at);
      case FieldKind::Component:
        return componentRef(v, out, at);
      case FieldKind::Event:
        return event(v, out, at);
    }
    return false;
  }

  // The field's own test of its numbers, when it has one.
  bool numbersPass(const Value& v, const float* f, int n, const std::string& at) {
    std::string why;
    // Runs after the JSON has been read, so the test sees converted floats rather than the written
    // text.
    if (!field_->checkNumbers || field_->checkNumbers(f, n, why)) return true;
    fail(&v, why, at);
    return false;
  }

  bool expected(const Value& v, const char* what, const std::string& at) {
    fail(&v, std::string("expected ") + what + ", found " + json::typeName(v.type), at);
    return false;
  }

  // -1 with the fault reported when the path leads nowhere.
  std::int32_t path(const Value& v, const std::string& at) {
    std::string why;
    // Paths are relative to the object that holds the field, node_, even when the value comes from
    // another file.
    const std::int32_t n = resolvePath(tree_, v.text(), node_, why);
    if (n < 0) fail(&v, "reference \"" + std::string(v.text()) + "\": " + why, at);
    return n;
  }

  bool objectRef(const Value& v, Scalar& out, const std::string& at) {
    if (v.type == Type::Null) return out = RefTarget{}, true;
    if (v.type != Type::String) return expected(v, "a path to an object or null", at);
    const std::int32_t n = path(v, at);
    if (n < 0) return false;
    // Component -1 means that the reference is to the object itself.
    out = RefTarget{n, -1, false};
    return true;
  }

  // Accepts a plain path, or an object with "path" and an optional "index" that picks among
  // several fitting components.
  bool componentRef(const Value& v, Scalar& out, const std::string& at) {
    if (v.type == Type::Null) return out = RefTarget{}, true;
    const Value* p = &v;
    int index = 0;
    if (v.type == Type::Object) {
      for (std::uint32_t i = 0; i < v.count; ++i)
        if (const Value& m = doc().child(v, i); m.repeated) return fail(&m, json::repeatedKeyMessage(doc(), m), at), false;
      p = doc().member(v, "path");
      const Value* idx = doc().member(v, "index");
      std::string why;
      if (idx && !json::readInt(*idx, index, why)) return fail(idx, "\"index\": " + why, at), false;
      // Repeated keys are already ruled out, so the count alone exposes an unknown key: {"path",
      // "index"} must have exactly 2 members and {"path"} exactly 1.
      if (!p || v.count != 1u + (idx ? 1u : 0u)) return expected(v, "{\"path\": ..., \"index\": n}", at);
    }
    if (p->type != Type::String) return expected(*p, "a path to an object or null", at);
    const std::int32_t n = path(*p, at);
    if (n < 0) return false;
    const FieldType& t = field_->type;
    int seen = 0;
    const auto& comps = tree_.nodes[n].components;
    for (std::size_t c = 0; c < comps.size(); ++c) {
      const Fit fit = relations_.fits(t, *comps[c].kind);
      // The index counts fitting components only, from 0, because seen is not raised when the fit
      // is No. With kinds Light, AudioSource, AudioSource and index 1, an AudioSource field gets
      // component 2. A negative index matches nothing and ends in the fault below.
      if (fit == Fit::No || seen++ != index) continue;
      // The last member marks a component whose fit could not be decided; it is accepted here
      // rather than reported.
      out = RefTarget{n, static_cast<std::int32_t>(c), fit == Fit::Unknown};
      return true;
    }
    const Kind* wanted = registry_.kindOf(t.component);
    fail(&v, "\"" + tree_.pathOf(n) + "\" has no " + (index ? "component number " + std::to_string(index) + " that is a " : "") +
                 (wanted ? wanted->name : std::string("component of the field's kind")),
         at);
    return false;
  }

  // Null gives an empty list of calls. All entries are examined even after a bad one, but any bad
  // entry makes the result false, so component drops the whole event field.
  bool event(const Value& v, Scalar& out, const std::string& at) {
    std::vector<PreparedCall> calls;
    if (v.type == Type::Null) return out = std::move(calls), true;
    if (v.type != Type::Array) return expected(v, "a list of calls", at);
    bool ok = true;
    for (std::uint32_t i = 0; i < v.count; ++i) {
      PreparedCall call;
      if (eventCall(doc().child(v, i), call, at + "[" + std::to_string(i) + "]")) calls.push_back(std::move(call));
      else ok = false;
    }
    out = std::move(calls);
    return ok;
  }

  // Checks run from the outside in: keys, target, component kind, operation, argument. Each step
  // needs the result of the one before, so a call reports its first fault and stops.
  bool eventCall(const Value& c, PreparedCall& call, const std::string& at) {
    if (c.type != Type::Object) return expected(c, "a call {target, component, operation, arg}", at);
    const Value *target = nullptr, *kind = nullptr, *op = nullptr, *arg = nullptr;
    for (std::uint32_t i = 0; i < c.count; ++i) {
      const Value& m = doc().child(c, i);
      // A key given twice would keep only one of the two, so the other (a
      // call left half-edited) would never be looked at.
      if (m.repeated) return fail(&m, json::repeatedKeyMessage(doc(), m), at), false;
      const Value** slot = m.key() == "target"      ? &target
                           : m.key() == "component" ? &kind
                           : m.key() == "operation" ? &op
                           : m.key() == "arg"       ? &arg
                                                    : nullptr;
      if (!slot) return fail(&m, "unknown key \"" + std::string(m.key()) + "\" in a call", at), false;
      *slot = &m;
    }
    if (!target || target->type != Type::String) return fail(&c, "a call needs \"target\": a path to an object", at), false;
    if (!op || op->type != Type::String) return fail(&c, "a call needs \"operation\": a name", at), false;
    call.target = path(*target, at);
    if (call.target < 0) return false;
    const std::string opName(op->text());
    // Leaving "component" out means the same as "SceneObject": the operation belongs to the object
    // itself and call.kind is not set. An explicit null is not the same and is rejected below.
    if (!kind || (kind->type == Type::String && kind->text() == "SceneObject")) {
      call.operation = registry_.objectOperation(opName);
      if (!call.operation) return fail(op, "a scene object has no operation \"" + opName + "\"", at), false;
    } else {
      if (kind->type != Type::String) return expected(*kind, "a component kind name", at);
      call.kind = registry_.find(kind->text());
      if (!call.kind) return fail(kind, "unknown component kind \"" + std::string(kind->text()) + "\"", at), false;
      const auto& comps = tree_.nodes[call.target].components;
      // Asks for exactly this kind, unlike componentRef, which goes by relations_.fits. The call
      // stores the kind, not which of several such components was meant.
      if (std::none_of(comps.begin(), comps.end(), [&](const NodeComponent& nc) { return nc.kind == call.kind; }))
        return fail(kind, "\"" + tree_.pathOf(call.target) + "\" has no " + call.kind->name, at), false;
      call.operation = call.kind->operation(opName);
      if (!call.operation)
        return fail(op, call.kind->name + " has no operation \"" + opName + "\"", at), false;
    }
    return argument(arg, c, call, at);
  }

  static const char* argPhrase(ArgType t) {
    switch (t) {
      case ArgType::None: return "no argument";
      case ArgType::Bool: return "a bool";
      case ArgType::Int: return "an int";
      case ArgType::Float: return "a float";
      case ArgType::Text: return "a text";
      case ArgType::Object: return "an object path";
    }
    return "?";
  }

  // Checks the argument against the type the operation declares, so call.operation must be set.
  // `arg` is null when the key was not written, and faults then point at the whole call `c`.
  bool argument(const Value* arg, const Value& c, PreparedCall& call, const std::string& at) {
    const ArgType want = call.operation->arg;
    const std::string prefix = "operation \"" + call.operation->name + "\" takes ";
    auto mismatch = [&](const char* found) {
      fail(arg ? arg : &c, prefix + argPhrase(want) + ", found " + found, at);
      return false;
    };
    // A missing argument is treated as Null: None and Object accept both, while the other types
    // reject both, telling "none" from a written null in the message.
    const Type found = arg ? arg->type : Type::Null;
    std::string why;
    int i = 0;
    float f = 0;
    switch (want) {
      case ArgType::None:
        if (arg && found != Type::Null) return mismatch(json::typeName(found));
        return true;
      case ArgType::Bool:
        if (found != Type::Bool) return mismatch(arg ? json::typeName(found) : "none");
        call.arg = arg->boolean;
        return true;
      case ArgType::Int:
        // Non-numbers are turned away first, so that the message names the type found; readInt
        // then explains why a number does not fit.
        if (!arg || !arg->isNumber()) return mismatch(arg ? json::typeName(found) : "none");
        if (!json::readInt(*arg, i, why)) return fail(arg, prefix + "an int: " + why, at), false;
        call.arg = i;
        return true;
      case ArgType::Float:
        if (!arg || !arg->isNumber()) return mismatch(arg ? json::typeName(found) : "none");
        if (!json::readFloat(*arg, f, why)) return fail(arg, prefix + "a float: " + why, at), false;
        call.arg = f;
        return true;
      case ArgType::Text:
        if (found != Type::String) return mismatch(arg ? json::typeName(found) : "none");
        call.arg = std::string(arg->text());
        return true;
      case ArgType::Object: {
        if (found == Type::Null) return call.arg = RefTarget{}, true;
        if (found != Type::String) return mismatch(json::typeName(found));
        const std::int32_t n = path(*arg, at);
        if (n < 0) return false;
        call.arg = RefTarget{n, -1, false};
        return true;
      }
    }
    return false;
  }

  const Registry& registry_;
  const KindRelations& relations_;
  SceneTree& tree_;
  Faults& faults_;
  std::int32_t node_ = -1;
  const Kind* kind_ = nullptr;
  const Field* field_ = nullptr;
  // Index into tree_.files, used both to report faults and to look up children of the current
  // value.
  std::uint32_t file_ = 0;
};

}  // namespace

// Walks the path step by step from `holder` and returns a node index, or a negative number with
// `why` set. For a holder at /Crane/Arm, "../Hook" goes up to Crane and then down to /Crane/Hook,
// and "." is the holder itself.
std::int32_t resolvePath(const SceneTree& tree, std::string_view path, std::int32_t holder,
                         std::string& why) {
  if (path.empty()) {
    why = "empty path (write null for no reference)";
    return -1;
  }
  std::int32_t node = holder;
  if (path.front() == '/') {
    node = -1;  // above the roots
    path.remove_prefix(1);
  }
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // A single slash at the end leaves nothing to read and is accepted, so "Arm/" equals "Arm"; a
    // doubled slash gives an empty step and fails.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty()) {
      why = "empty step in the path";
      return -1;
    }
    if (step == ".") continue;
    if (step == "..") {
      // From a root, one ".." reaches the level above the roots (-1), where a name can still
      // follow to pick another root; a second ".." fails here.
      if (node < 0) {
        why = "goes above the top of the scene";
        return -1;
      }
      node = tree.nodes[node].parent;
      continue;
    }
    // A negative result is either kAmbiguous, for several children with that name, or a plain
    // miss; duplicates are reported instead of taking the first.
    const std::int32_t next = tree.childNamed(node, step);
    if (next < 0) {
      std::string where = "the top of the scene";
      if (node >= 0) where.assign(1, '"').append(tree.pathOf(node)).append(1, '"');
      why = next == SceneTree::kAmbiguous ? "ambiguous: more than one \"" : "no \"";
      why.append(step).append("\" under ").append(where);
      return -1;
    }
    node = next;
  }
  // Reached by "/" alone, or by ".." steps that end above the roots: the steps were valid, but no
  // object is named.
  if (node < 0) why = "names the top of the scene, not an object";
  return node;
}

// Faults do not stop the run or show in a return value, so the caller has to look in `faults` to
// learn whether fields were left out of `out`.
void resolveFields(const Registry& registry, const KindRelations& relations, SceneTree& tree,
                   Faults& faults, PreparedScene& out) {
  Resolver(registry, relations, tree, faults).run(out);
}

}  // namespace host::content
