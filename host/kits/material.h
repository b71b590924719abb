#pragma once
// Materials: a colour and a main texture by name, with an offset per texture
// slot ("_MainTex" is the main texture's). A renderer holds its own copy, so
// scrolling one renderer's texture leaves the others alone.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

inline constexpr std::string_view kMainTex = "_MainTex";

struct Material {
  std::string name;
  Color color;
  std::string texture;

  Vec2 textureOffset(std::string_view slot) const;
  void setTextureOffset(std::string_view slot, Vec2 offset);
  Vec2 mainTextureOffset() const { return textureOffset(kMainTex); }
  void setMainTextureOffset(Vec2 offset) { setTextureOffset(kMainTex, offset); }

 private:
  std::vector<std::pair<std::string, Vec2>> offsets_;
};

// A material set up in content, which fields refer to (`mat1`, `mat2`).
class MaterialAsset : public Component {
 public:
  Color color;
  std::string texture;
  Material material() const;
};

}  // namespace host
