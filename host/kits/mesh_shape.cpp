/*
 * Turns a mesh string from content into a checked MeshShape, and a MeshShape back into one normal
 * string. Constant tables declare the parameters of each kind; parsing, defaults, lookup by name
 * and error texts read them, so a limit or default is changed in one place. parseMeshShape finds
 * the kind, starts from defaultMeshShape, lets readParam overwrite one slot per item, then applies
 * consistent before handing the result out. A parameter's position in its table is its index into
 * MeshShape::values throughout.
 */
#include "host/kits/mesh_shape.h"
#include "host/core/number_chars.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace host {
namespace {

// Round things: segments around the axis. Few make a hexagonal nut of a cylinder.
constexpr ShapeParam kRound[] = {{"segments", 24, 3, 64, true}};
// Curved kinds need at least 6 segments: "sphere(segments=4)" is refused while
// "cylinder(segments=4)" passes.
constexpr ShapeParam kSmooth[] = {{"segments", 24, 6, 64, true}};
constexpr ShapeParam kRoundedBox[] = {{"radius", 0.08f, 0, 0.5f, false}, {"segments", 3, 1, 8, true}};
constexpr ShapeParam kRing[] = {{"inner", 0.35f, 0, 0.49f, false}, {"segments", 32, 3, 96, true}};
constexpr ShapeParam kTyre[] = {
    {"width", 0.35f, 0.05f, 1, false}, {"tread", 24, 0, 64, true}, {"rim", 0.6f, 0.2f, 0.9f, false}};
constexpr ShapeParam kSprocket[] = {{"teeth", 10, 4, 40, true}, {"width", 0.2f, 0.05f, 1, false}};
// Fills all five slots of kMaxShapeParams. A sixth entry would make defaultMeshShape write past
// the end of values unless that constant grows too.
constexpr ShapeParam kTrackLoop[] = {{"length", 3.6f, 0.5f, 20, false},
                                     {"radius", 0.4f, 0.1f, 2, false},
                                     {"links", 44, 8, 240, true},
                                     {"width", 0.6f, 0.1f, 3, false},
                                     {"rollers", 4, 0, 12, true}};
constexpr ShapeParam kLattice[] = {
    {"sections", 1, 1, 32, true}, {"chord", 0.08f, 0.01f, 0.3f, false}, {"brace", 0.04f, 0.005f, 0.2f, false}};
constexpr ShapeParam kBucket[] = {{"teeth", 5, 0, 12, true}, {"wall", 0.04f, 0.01f, 0.2f, false}};

// Rows must stay in ShapeKind order, because meshShapeInfo indexes this array by the enum's value
// instead of searching. A row out of place would give a shape another kind's parameters.
constexpr ShapeKindInfo kKinds[] = {
    {ShapeKind::Box, "box", {}},
    {ShapeKind::Cylinder, "cylinder", kRound},
    {ShapeKind::Sphere, "sphere", kSmooth},
    {ShapeKind::Capsule, "capsule", kSmooth},
    {ShapeKind::Plane, "plane", {}},
    {ShapeKind::Cone, "cone", kRound},
    {ShapeKind::Hemisphere, "hemisphere", kSmooth},
    {ShapeKind::Wedge, "wedge", {}},
    {ShapeKind::RoundedBox, "roundedBox", kRoundedBox},
    {ShapeKind::Ring, "ring", kRing},
    {ShapeKind::Tyre, "tyre", kTyre},
    {ShapeKind::Sprocket, "sprocket", kSprocket},
    {ShapeKind::TrackLoop, "trackLoop", kTrackLoop},
    {ShapeKind::Lattice, "lattice", kLattice},
    {ShapeKind::Bucket, "bucket", kBucket},
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string shown(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

std::string knownKinds() {
  std::string list;
  for (const ShapeKindInfo& k : kKinds) list.append(list.empty() ? "" : ", ").append(k.name);
  return list;
}

std::string paramNames(const ShapeKindInfo& k) {
  std::string list;
  for (const ShapeParam& p : k.params) list.append(list.empty() ? "" : ", ").append(p.name);
  return list;
}

// Reads "name=value" into its slot of `out`; `given` marks the slots set so far.
bool readParam(const ShapeKindInfo& k, std::string_view item, MeshShape& out, unsigned& given,
               std::string& error) {
  const std::string prefix = std::string(k.name) + ": ";
  const std::size_t eq = item.find('=');
  // The comma operator, here and in the returns below, stores the message and then yields false as
  // the result.
  if (eq == std::string_view::npos) return error = prefix + "expected name=value, found \"" + std::string(item) + "\"", false;
  const std::string_view name = trimmed(item.substr(0, eq)), text = trimmed(item.substr(eq + 1));
  std::size_t slot = 0;
  while (slot < k.params.size() && k.params[slot].name != name) ++slot;
  if (slot == k.params.size())
    return error = prefix + "no parameter \"" + std::string(name) + "\"; it takes " + paramNames(k), false;
  // One bit per slot: for tyre, width is 1, tread 2 and rim 4, so a repeated name finds its bit
  // already set.
  if (given & (1u << slot)) return error = prefix + "\"" + std::string(name) + "\" given twice", false;
  given |= 1u << slot;
  float v = 0;
  const auto [end, ec] = floatFromChars(text.data(), text.data() + text.size(), v);
  // The end check refuses trailing characters, as in "8x". The isfinite test matters because NaN
  // compares false with both limits and would slip through the range check below.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    return error = prefix + std::string(name) + "=" + std::string(text) + " is not a number", false;
  const ShapeParam& p = k.params[slot];
  if (v < p.min || v > p.max)
    return error = prefix + std::string(name) + "=" + std::string(text) + " is out of range " + shown(p.min) +
                   ".." + shown(p.max),
           false;
  if (p.whole && v != std::floor(v))
    return error = prefix + std::string(name) + "=" + std::string(text) + " must be a whole number", false;
  out.values[slot] = v;
  return true;
}

// Limits that tie parameters together.
bool consistent(const MeshShape& s, std::string& error) {
  // Each value may be in range and still not fit the other: length=1 with radius=0.6 fails, as 1 <
  // 1.2, while the defaults pass with 3.6 against 0.8.
  if (s.kind == ShapeKind::TrackLoop && s.param("length") < 2 * s.param("radius")) {
    error = "trackLoop: length=" + shown(s.param("length")) + " is shorter than its two ends (2 x radius=" +
            shown(s.param("radius")) + ")";
    return false;
  }
  return true;
}

}  // namespace

std::span<const ShapeKindInfo> meshShapeKinds() { return kKinds; }

const ShapeKindInfo& meshShapeInfo(ShapeKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

float MeshShape::param(std::string_view name) const {
  const auto params = meshShapeInfo(kind).params;
  for (std::size_t i = 0; i < params.size(); ++i)
    if (params[i].name == name) return values[i];
  return 0.0f;
}

std::string MeshShape::normalName() const {
  const ShapeKindInfo& k = meshShapeInfo(kind);
  std::string s(k.name);
  for (std::size_t i = 0; i < k.params.size(); ++i)
    s.append(i ? ", " : "(").append(k.params[i].name).append("=").append(shown(values[i]));
  if (!k.params.empty()) s.append(")");
  return s;
}

MeshShape defaultMeshShape(ShapeKind kind) {
  MeshShape s;
  s.kind = kind;
  const auto params = meshShapeInfo(kind).params;
  for (std::size_t i = 0; i < params.size(); ++i) s.values[i] = params[i].fallback;
  return s;
}

bool parseMeshShape(std::string_view text, MeshShape& out, std::string& error) {
  text = trimmed(text);
  const std::size_t open = text.find('(');
  // Without a parenthesis, open is npos and substr takes the whole text as the name.
  const std::string_view name = trimmed(text.substr(0, open));
  if (name.empty()) return error = "no mesh named (known: " + knownKinds() + ")", false;
  const ShapeKindInfo* kind = nullptr;
  for (const ShapeKindInfo& k : kKinds)
    if (k.name == name) kind = &k;
  if (!kind) return error = "unknown mesh \"" + std::string(name) + "\" (known: " + knownKinds() + ")", false;
  // Parsed into a local shape, so a failure part-way leaves out untouched; parameters the text
  // omits keep their defaults.
  MeshShape shape = defaultMeshShape(kind->kind);
  if (open != std::string_view::npos) {
    if (text.back() != ')') return error = std::string(name) + ": missing \")\" at the end", false;
    // "tyre(width=0.4)" has 15 characters with open at 4, so this takes 9 characters from position
    // 5. The check for ")" above guarantees a size of at least open + 2, so the subtraction cannot
    // wrap.
    std::string_view list = trimmed(text.substr(open + 1, text.size() - open - 2));
    if (list.find_first_of("()") != std::string_view::npos)
      return error = std::string(name) + ": unexpected parenthesis in \"" + std::string(text) + "\"", false;
    if (kind->params.empty() && !list.empty()) return error = std::string(name) + " takes no parameters", false;
    unsigned given = 0;
    while (!list.empty()) {
      const std::size_t comma = list.find(',');
      if (!readParam(*kind, list.substr(0, comma), shape, given, error)) return false;
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
      // Without this test "tyre(width=0.4,)" would end the loop quietly, since what follows the
      // comma is empty.
      if (comma != std::string_view::npos && trimmed(list).empty())
        return error = std::string(name) + ": nothing after the last \",\"", false;
    }
  }
  if (!consistent(shape, error)) return false;
  out = shape;
  return true;
}

}  // namespace host
