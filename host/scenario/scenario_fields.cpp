/*
 * Converts between the JSON of scenario steps and the typed fields of components, and finds scene
 * objects by path. The field functions go through withType, which turns the runtime field kind
 * into a type with static write, read and canonical functions; these rest on the overloaded decode
 * and encode. A write decodes everything into temporaries before it touches the field.
 * canonicalValue decodes with no scene, so an expected value other than a reference takes the form
 * readField gives, ready to be compared.
 */
#include "host/scenario/scenario_fields.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include "host/scene/scene.h"

namespace host {
namespace {

using nlohmann::json;

// Where references are looked up; no scene means "check the shape only".
struct Ctx {
  const Scene* scene = nullptr;
  // writeField and readField turn away a component field that lacks this, so ComponentRefs calls
  // through it without a test.
  const ComponentRefAccess* ref = nullptr;  // component-reference fields only
};

bool fail(std::string& e, std::string message) {
  e = std::move(message);
  return false;
}

bool number(const json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // The limit is checked first because casting a double outside float's range is undefined; 1e39
  // is refused here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

bool decode(const json& j, bool& out, const Ctx&, std::string& e) {
  if (!j.is_boolean()) return fail(e, "expected true or false");
  out = j.get<bool>();
  return true;
}
bool decode(const json& j, int& out, const Ctx&, std::string& e) {
  const double d = j.is_number() ? j.get<double>() : 0.5;
  // A number is judged by its value and not by how it is written: 3.0 passes as 3 and 2.5 fails.
  // The range test must come before the cast, which is undefined outside int.
  if (!j.is_number() || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return fail(e, "expected a whole number");
  out = static_cast<int>(d);
  return true;
}
bool decode(const json& j, float& out, const Ctx&, std::string& e) {
  return number(j, out) || fail(e, "expected a number");
}
bool decode(const json& j, std::string& out, const Ctx&, std::string& e) {
  if (!j.is_string()) return fail(e, "expected a text");
  out = j.get<std::string>();
  return true;
}
// Reads minCount to N numbers from an array, or from an object by member name, into `out`. Entries
// not given keep what the caller put there, so callers fill in defaults first. A failure may leave
// `out` half filled; the callers pass a local array and use it only on success.
template <int N>
bool components(const json& j, const char* const (&names)[N], int minCount, float* out) {
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > N) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
      if (!number(j[i], out[i])) return false;
    return true;
  }
  if (!j.is_object()) return false;
  for (int i = 0; i < N; ++i) {
    auto it = j.find(names[i]);
    if (it == j.end()) {
      if (i < minCount) return false;
    } else if (!number(*it, out[i])) {
      return false;
    }
  }
  return true;
}
bool decode(const json& j, Vec2& out, const Ctx&, std::string& e) {
  static const char* const names[] = {"x", "y"};
  float v[2] = {0, 0};
  if (!components(j, names, 2, v)) return fail(e, "expected [x, y]");
  out = Vec2(v[0], v[1]);
  return true;
}
bool decode(const json& j, Vec3& out, const Ctx&, std::string& e) {
  static const char* const names[] = {"x", "y", "z"};
  float v[3] = {0, 0, 0};
  if (!components(j, names, 3, v)) return fail(e, "expected [x, y, z]");
  out = Vec3(v[0], v[1], v[2]);
  return true;
}
bool decode(const json& j, Color& out, const Ctx&, std::string& e) {
  static const char* const names[] = {"r", "g", "b", "a"};
  // Alpha starts at 1 and is the only part that may be left out: [1, 0, 0] becomes (1, 0, 0, 1).
  float v[4] = {1, 1, 1, 1};
  if (!components(j, names, 3, v)) return fail(e, "expected [r, g, b] or [r, g, b, a]");
  out = Color{v[0], v[1], v[2], v[3]};
  return true;
}
// null and "" both give an empty name. Whether a clip or sprite of that name exists is not checked
// here.
template <class A>
bool decodeName(const json& j, A& out, std::string& e) {
  if (j.is_null()) {
    out.name.clear();
    return true;
  }
  if (!j.is_string()) return fail(e, "expected a name or null");
  out.name = j.get<std::string>();
  return true;
}
bool decode(const json& j, ClipRef& out, const Ctx&, std::string& e) { return decodeName(j, out, e); }
bool decode(const json& j, SpriteRef& out, const Ctx&, std::string& e) { return decodeName(j, out, e); }

// A reference: null, or the path of an object (which must exist when a scene is given).
bool target(const json& j, const Ctx& ctx, SceneObject*& out, std::string& e) {
  out = nullptr;
  if (j.is_null()) return true;
  if (!j.is_string()) return fail(e, "expected an object path or null");
  if (!ctx.scene) return true;
  out = findObjectByPath(*ctx.scene, j.get_ref<const std::string&>());
  return out || fail(e, "no object at \"" + j.get<std::string>() + "\"");
}
bool decode(const json& j, Ref<SceneObject>& out, const Ctx& ctx, std::string& e) {
  SceneObject* o = nullptr;
  if (!target(j, ctx, o, e)) return false;
  out = Ref<SceneObject>(o);
  return true;
}
bool decode(const json& j, Ref<Transform>& out, const Ctx& ctx, std::string& e) {
  SceneObject* o = nullptr;
  if (!target(j, ctx, o, e)) return false;
  out = Ref<Transform>(o ? &o->transform() : nullptr);
  return true;
}
json pathOf(const SceneObject* o) { return o ? json(o->path()) : json(nullptr); }
json encode(bool v) { return v; }
json encode(int v) { return v; }
json encode(float v) { return static_cast<double>(v); }
json encode(const std::string& v) { return v; }
json encode(Vec2 v) { return json::array({v.x, v.y}); }
json encode(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json encode(Color c) { return json::array({c.r, c.g, c.b, c.a}); }
json encode(const ClipRef& v) { return v.empty() ? json(nullptr) : json(v.name); }
json encode(const SpriteRef& v) { return v.empty() ? json(nullptr) : json(v.name); }
json encode(const Ref<SceneObject>& r) { return pathOf(r.get()); }
json encode(const Ref<Transform>& r) { return pathOf(r ? &r->object() : nullptr); }

template <class T>
constexpr bool isRef = std::is_same_v<T, Ref<SceneObject>> || std::is_same_v<T, Ref<Transform>>;

// Decodes one value or a list into a vector in both cases; a single value leaves exactly one
// element, which the callers take as v[0]. A faulty list element is reported with its position, as
// "[2]: expected a number".
template <class T>
bool decodeAny(const json& j, bool list, std::vector<T>& out, const Ctx& ctx, std::string& e) {
  // Each element goes through a plain T, as std::vector<bool> has no bool&.
  T one{};
  if (!list) {
    if (!decode(j, one, ctx, e)) return false;
    out.assign(1, std::move(one));
    return true;
  }
  if (!j.is_array()) return fail(e, "expected a list");
  out.clear();
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!decode(j[i], one, ctx, e)) return fail(e, "[" + std::to_string(i) + "]: " + e);
    out.push_back(std::move(one));
  }
  return true;
}

// Access to a field that holds a T or, for lists, a std::vector<T>. `addr` is untyped, so the kind
// and the list flag must match what really lies there.
template <class T>
struct Typed {
  static bool write(void* addr, bool list, const json& j, const Ctx& ctx, std::string& e) {
    // The value is decoded in full first, so a bad third element leaves the component's list as it
    // was.
    std::vector<T> v;
    if (!decodeAny(j, list, v, ctx, e)) return false;
    if (list)
      *static_cast<std::vector<T>*>(addr) = std::move(v);
    else
      *static_cast<T*>(addr) = v[0];
    return true;
  }
  static json read(void* addr, bool list, const Ctx&) {
    if (!list) return encode(*static_cast<const T*>(addr));
    json out = json::array();
    for (const T& v : *static_cast<const std::vector<T>*>(addr)) out.push_back(encode(v));
    return out;
  }
  // Decodes and encodes again, so numbers pass through the field's own type: 0.1 for a float field
  // comes out as the nearest float, the same number read gives for a field holding it.
  static bool canonical(const json& j, bool list, json& out, std::string& e) {
    std::vector<T> v;
    if (!decodeAny(j, list, v, Ctx{}, e)) return false;
    if constexpr (isRef<T>) {
      out = j;  // paths stay as written; they are compared as paths
    } else if (!list) {
      // The cast makes a plain bool of the proxy that std::vector<bool> returns.
      out = encode(static_cast<const T&>(v[0]));
    } else {
      out = json::array();
      for (const T& x : v) out.push_back(encode(x));
    }
    return true;
  }
};

// Component references are Ref<T> for the field's own kind T, reached
// through the field's type-erased access; a component of a subclass of T fits.
struct ComponentRefs {
  static bool one(const json& j, const Ctx& ctx, Component*& out, std::string& e) {
    SceneObject* o = nullptr;
    out = nullptr;
    if (!target(j, ctx, o, e)) return false;
    if (!o) return true;
    for (const auto& c : o->components())
      if (ctx.ref->isA(*c)) {
        out = c.get();
        return true;
      }
    return fail(e, "\"" + j.get<std::string>() + "\" has no component of the field's kind");
  }
  static bool write(void* addr, bool list, const json& j, const Ctx& ctx, std::string& e) {
    if (!list) {
      Component* c = nullptr;
      if (!one(j, ctx, c, e)) return false;
      ctx.ref->set(addr, c);
      return true;
    }
    if (!j.is_array()) return fail(e, "expected a list");
    // All paths are resolved before the list is resized, so one bad path leaves the old list
    // whole. Element addresses are asked for only after the resize, once the list has its final
    // length.
    std::vector<Component*> found(j.size(), nullptr);
    for (std::size_t i = 0; i < j.size(); ++i)
      if (!one(j[i], ctx, found[i], e)) return fail(e, "[" + std::to_string(i) + "]: " + e);
    ctx.ref->resize(addr, found.size());
    for (std::size_t i = 0; i < found.size(); ++i) ctx.ref->set(ctx.ref->at(addr, i), found[i]);
    return true;
  }
  static json read(void* addr, bool list, const Ctx& ctx) {
    auto path = [](Component* c) { return pathOf(c ? &c->object() : nullptr); };
    if (!list) return path(ctx.ref->get(addr));
    json out = json::array();
    for (std::size_t i = 0; i < ctx.ref->size(addr); ++i)
      out.push_back(path(ctx.ref->get(ctx.ref->at(addr, i))));
    return out;
  }
  static bool canonical(const json& j, bool list, json& out, std::string& e) {
    // Decoding as object references with no scene checks just that each entry is a path or null.
    // Whether the object has a fitting component comes out only on writing.
    std::vector<Ref<SceneObject>> shapeOnly;
    if (!decodeAny(j, list, shapeOnly, Ctx{}, e)) return false;
    out = j;
    return true;
  }
};

// `f` gets an empty object whose type alone matters: the callers reach its static functions
// through decltype. Typed and ComponentRefs therefore need the same three functions with matching
// parameters. A new FieldKind needs a case here, or it ends in the error below the switch.
template <class F>
bool withType(FieldKind k, std::string& e, F&& f) {
  switch (k) {
    case FieldKind::Bool: return f(Typed<bool>{});
    case FieldKind::Int: return f(Typed<int>{});
    case FieldKind::Float: return f(Typed<float>{});
    case FieldKind::Text: return f(Typed<std::string>{});
    case FieldKind::Vec2: return f(Typed<Vec2>{});
    case FieldKind::Vec3: return f(Typed<Vec3>{});
    case FieldKind::Colour: return f(Typed<Color>{});
    case FieldKind::Object: return f(Typed<Ref<SceneObject>>{});
    case FieldKind::Transform: return f(Typed<Ref<Transform>>{});
    case FieldKind::Component: return f(ComponentRefs{});
    case FieldKind::Clip: return f(Typed<ClipRef>{});
    case FieldKind::Sprite: return f(Typed<SpriteRef>{});
    case FieldKind::Event: return fail(e, "an event field has no value to set or compare");
  }
  return fail(e, "unknown field type");
}

// "/Level/Arm", as scene files write it, names the same object as "Level/Arm".
std::string_view withoutLeadingSlash(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  return path;
}

}  // namespace

SceneObject* findActiveObjectByPath(const Scene& scene, std::string_view path) {
  return scene.find(withoutLeadingSlash(path));
}

SceneObject* findObjectByPath(const Scene& scene, std::string_view path) {
  path = withoutLeadingSlash(path);
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Several roots may share a name, so a root that lacks the rest of the path does not end the
  // search. For "Level/Arm", head is "Level" and "Arm" is looked up beneath it.
  for (const auto& root : scene.roots()) {
    if (root->name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->object();
  }
  if (slash != std::string_view::npos) return nullptr;
  SceneObject* found = nullptr;
  // Reached only by a plain name that no root has. The callback cannot stop the walk, so `found`
  // is tested to keep the first hit.
  scene.visit([&](SceneObject& o) {
    if (!found && o.name() == path) found = &o;
  });
  return found;
}

bool writeField(const Field& field, Component& component, const json& value, const Scene& scene,
                std::string& error) {
  const Ctx ctx{&scene, field.type.ref};
  // Must come before withType, as ComponentRefs would call through a null ref.
  if (field.type.kind == FieldKind::Component && !ctx.ref) return fail(error, "no access to this reference");
  void* addr = field.address(component);
  return withType(field.type.kind, error, [&](auto typed) {
    return decltype(typed)::write(addr, field.type.list, value, ctx, error);
  });
}

json readField(const Field& field, Component& component) {
  void* addr = field.address(component);
  const Ctx ctx{nullptr, field.type.ref};
  if (field.type.kind == FieldKind::Component && !ctx.ref) return nullptr;
  // For an event field withType fails and `out` stays JSON null; the error text is dropped, as
  // this function has no way to report it.
  json out;
  std::string ignored;
  withType(field.type.kind, ignored, [&](auto typed) {
    out = decltype(typed)::read(addr, field.type.list, ctx);
    return true;
  });
  return out;
}

bool canonicalValue(const FieldType& type, const json& expected, json& out, std::string& error) {
  return withType(type.kind, error, [&](auto typed) {
    return decltype(typed)::canonical(expected, type.list, out, error);
  });
}

bool sameValue(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    // The same tolerance as a plain comparison in holds: relative for numbers above 1, a flat 1e-4
    // below. 100 and 100.005 are equal, as 0.005 is under 0.01.
    return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::max(std::fabs(x), std::fabs(y)));
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!sameValue(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto other = b.find(it.key());
      if (other == b.end() || !sameValue(it.value(), *other)) return false;
    }
    return true;
  }
  return a == b;
}

}  // namespace host
