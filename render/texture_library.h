#pragma once
// The renderer's textures by the names materials give: every generated
// pattern (render/texture_pattern.h), a name that carries a pattern's name
// ("track_chain" draws "chain"), and "a+b" for pattern a with patches of b
// where the world's mask rises (a site's grass worn to dirt). A name is
// worked out once; unknown ones are logged once and drawn white.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "render/gpu.h"

namespace host {
class Log;
}

namespace render {

struct TextureChoice {
  const GpuTexture* main = nullptr;
  const GpuTexture* second = nullptr;  // "a+b": b
  bool decal = false;                  // clear round its edges: drawn see-through, once across its mesh
};

class TextureLibrary {
 public:
  // Generates and uploads every pattern; needs a current context.
  void init();
  const TextureChoice& find(const std::string& name, host::Log& log);
  // A pattern by its exact name, or white.
  const GpuTexture& pattern(std::string_view name) const;
  const GpuTexture& white() const { return white_; }

 private:
  TextureChoice resolve(const std::string& name, host::Log& log) const;
  const GpuTexture* byName(const std::string& name) const;

  std::unordered_map<std::string, std::unique_ptr<GpuTexture>> patterns_;
  std::set<const GpuTexture*> decals_;
  std::unordered_map<std::string, TextureChoice> chosen_;
  GpuTexture white_;
};

}  // namespace render
