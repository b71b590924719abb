/*
 * Generates square RGBA images from a table that gives each name a shading function, a size and a
 * decal flag. makePattern calls the function once per pixel and packs the colour into bytes.
 * patternNames and patternIsDecal read the same table, so a new row reaches all three.
 */
#include "render/texture_pattern.h"

#include "render/patterns.h"

namespace render {
namespace {

using namespace patterns;

struct Named {
  std::string_view name;
  Rgba (*shade)(float, float);
  int size;
  bool decal;
};

constexpr Named kPatterns[] = {
    {"chain", chain, 128, false},         {"water", water, 128, false},      {"sand", sand, 128, false},
    {"grass", grass, 128, false},         {"dirt", dirt, 128, false},        {"gravel", gravel, 256, false},
    {"mud", mud, 128, false},             {"concrete", concrete, 128, false}, {"asphalt", asphalt, 128, false},
    {"stripes", stripes, 128, false},     {"wood", wood, 128, false},        {"metal", metal, 128, false},
    {"brick", brick, 128, false},         {"dirtPatch", dirtPatch, 128, true}, {"gravelPatch", gravelPatch, 128, true},
    {"puddle", puddle, 128, true},        {"tyreTracks", tyreTracks, 128, true}, {"fields", fields, 512, false},
    {"grain", grain, 128, false},         {"clouds", clouds, 256, false},    {"mask", mask, 128, false},
};

const Named* named(std::string_view name) {
  for (const Named& p : kPatterns)
    if (p.name == name) return &p;
  return nullptr;
}

// Clamping comes first because a value outside 0 to 1 would not fit a byte. Rounding is to the
// nearest step: 0.5 gives 127.5 and so 128.
std::uint8_t byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

const std::vector<std::string_view>& patternNames() {
  // Built on the first call and kept, so callers may hold the reference; the views point at string
  // literals.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Named& p : kPatterns) n.push_back(p.name);
    return n;
  }();
  return names;
}

bool patternIsDecal(std::string_view name) {
  const Named* p = named(name);
  return p && p->decal;
}

bool makePattern(std::string_view name, Pixels& out) {
  const Named* found = named(name);
  // An unknown name leaves out untouched.
  if (!found) return false;
  const int size = found->size;
  out.width = out.height = size;
  // The cast makes the whole product std::size_t; a 128 pattern takes 65536 bytes.
  out.rgba.resize(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples pixel centres: at size 128 the coordinates run from 0.0039 to 0.9961 and never
      // touch 0 or 1.
      const Rgba c = found->shade((x + 0.5f) / size, (y + 0.5f) / size);
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      p[3] = byte(c.a);
    }
  return true;
}

}  // namespace render
