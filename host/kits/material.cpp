/*
 * Keeps texture offsets in a small list searched by slot name, and builds renderer materials from
 * content assets.
 */
#include "host/kits/material.h"

#include "host/scene/scene_object.h"

namespace host {

Vec2 Material::textureOffset(std::string_view slot) const {
  for (const auto& [name, offset] : offsets_)
    if (name == slot) return offset;
  return Vec2(0.0f);
}

void Material::setTextureOffset(std::string_view slot, Vec2 offset) {
  for (auto& [name, o] : offsets_)
    if (name == slot) {
      o = offset;
      return;
    }
  offsets_.emplace_back(std::string(slot), offset);
}

// Offsets are not part of an asset, so the new material starts with none.
Material MaterialAsset::material() const {
  Material m;
  m.name = object().name();
  m.color = color;
  m.texture = texture;
  return m;
}

}  // namespace host
