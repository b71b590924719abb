/*
 * Turns a model into a GL texture on the first request and answers later ones from a map keyed by
 * the model's path. On a miss the size is fitted to the window, the model is staged in a temporary
 * scene and drawn, and the pixels are read back and uploaded. One renderer, built when first
 * needed, serves every picture. The GL context must be current throughout, the destructor
 * included.
 */
#include "render/prefab_picture.h"

#include <algorithm>
#include <vector>

#include "host/core/log.h"
#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "render/gl_api.h"
#include "render/picture_stage.h"
#include "render/scene_renderer.h"

namespace render {

ModelPictures::ModelPictures() = default;

ModelPictures::~ModelPictures() {
  for (const auto& [path, name] : textures_)
    if (name) gl.DeleteTextures(1, &name);
}

unsigned ModelPictures::texture(const host::SceneObject& model, int windowWidth, int windowHeight, host::Log& log) {
  const std::string key = model.path();
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  // The picture keeps its shape in a small window, where it is drawn smaller.
  const float fit = std::min({1.0f, static_cast<float>(windowWidth) / kWidth, static_cast<float>(windowHeight) / kHeight});
  // A 320 x 440 window gives a fit of 0.5, so a 320 x 220 picture; a zero side skips make.
  const int w = static_cast<int>(kWidth * fit), h = static_cast<int>(kHeight * fit);
  const unsigned name = w > 0 && h > 0 ? make(model, w, h, log) : 0;
  textures_[key] = name;
  return name;
}

unsigned ModelPictures::make(const host::SceneObject& model, int width, int height, host::Log& log) {
  // A failed init is remembered, so later models get 0 without another attempt.
  if (!renderer_ && !rendererFailed_) {
    renderer_ = std::make_unique<SceneRenderer>();
    std::string error;
    if (!renderer_->init(error)) {
      log.write("model pictures: no renderer: " + error);
      renderer_.reset();
      rendererFailed_ = true;
    }
  }
  if (!renderer_) return 0;
  host::Engine stage;  // a scene of the picture's own; gone once it is drawn
  if (!stagePicture(model, stage.scene, static_cast<float>(width) / static_cast<float>(height))) {
    log.write("model pictures: " + model.path() + " has no mesh to show");
    return 0;
  }
  renderer_->draw(stage.scene, width, height, log);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  // Rows arrive bottom first, the order TexImage2D expects, so no flip is needed.
  gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window may keep no alpha
  GLuint name = 0;
  gl.GenTextures(1, &name);
  gl.BindTexture(GL_TEXTURE_2D, name);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default minifying filter needs mipmaps; with only level 0 loaded, the texture would be
  // incomplete.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.BindTexture(GL_TEXTURE_2D, 0);
  return name;
}

}  // namespace render
