/*
 * Builds the pattern textures and maps material names to them. init fills the table under
 * lower-case keys; find answers from a cache and calls resolve for a name it has not met, which
 * matches each side of a '+' through byName. Choices hold plain pointers into textures the library
 * owns. init has to come before the first find, or the name would be cached as white.
 */
#include "render/texture_library.h"

#include <cctype>

#include "host/core/log.h"

namespace render {
namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void TextureLibrary::init() {
  for (std::string_view name : patternNames()) {
    Pixels p;
    makePattern(name, p);
    auto t = std::make_unique<GpuTexture>();
    t->upload(p);
    // Moving the unique_ptr below does not move the texture, so this address still identifies it
    // in resolve.
    if (patternIsDecal(name)) decals_.insert(t.get());
    patterns_.emplace(lowered(name), std::move(t));
  }
  white_.upload(Pixels{1, 1, {255, 255, 255, 255}});
}

const GpuTexture& TextureLibrary::pattern(std::string_view name) const {
  auto it = patterns_.find(lowered(name));
  return it != patterns_.end() ? *it->second : white_;
}

const TextureChoice& TextureLibrary::find(const std::string& name, host::Log& log) {
  auto it = chosen_.find(name);
  // A failed name is cached as well, so its log line comes once. References handed out survive
  // later inserts, since unordered_map does not move its elements.
  if (it == chosen_.end()) it = chosen_.emplace(name, resolve(name, log)).first;
  return it->second;
}

const GpuTexture* TextureLibrary::byName(const std::string& key) const {
  if (auto it = patterns_.find(key); it != patterns_.end()) return it->second.get();
  // The longest pattern name inside it, so "dirtpatch_old" is "dirtpatch", not "dirt".
  const GpuTexture* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [pattern, texture] : patterns_)
    if (pattern.size() > bestLength && key.find(pattern) != std::string::npos) {
      best = texture.get();
      bestLength = pattern.size();
    }
  return best;
}

TextureChoice TextureLibrary::resolve(const std::string& name, host::Log& log) const {
  TextureChoice c{&white_, nullptr, false};
  if (name.empty()) return c;
  const std::string key = lowered(name);
  const std::size_t plus = key.find('+');
  // Without a '+', plus is npos and substr takes the whole name.
  const GpuTexture* main = byName(key.substr(0, plus));
  const GpuTexture* second = plus == std::string::npos ? nullptr : byName(key.substr(plus + 1));
  // One unknown half spoils the pair: the choice stays white rather than showing the known half
  // alone.
  if (!main || (plus != std::string::npos && !second)) {
    log.write("renderer: no texture named \"" + name + "\"; drawing its colour alone");
    return c;
  }
  c.main = main;
  c.second = second;
  c.decal = decals_.count(main) > 0;
  return c;
}

}  // namespace render
