#pragma once
// Pictures of models for the UI: a mode card shows its machine as the 3D
// renderer draws it, not as a flat shape. Each model (a prefab instance in
// the menu, usually switched off) is staged on its own (picture_stage.h),
// drawn once by a renderer of its own, and kept as a texture for the rest of
// the run, keyed by the model's path, so reopening the menu costs nothing.
//
// The renderer draws into the window's framebuffer (it returns there after
// its shadow pass), so a picture is drawn in the framebuffer's bottom-left
// corner and read back into its texture. It is made while the UI is drawn,
// after the frame's scene and before the UI goes on top; the screens that
// show pictures cover the whole window with their UI, so the corner never
// shows. A picture is at most the window's size.
#include <map>
#include <memory>
#include <string>

namespace host {
class Log;
class SceneObject;
}  // namespace host

namespace render {

class SceneRenderer;

class ModelPictures {
 public:
  static constexpr int kWidth = 640, kHeight = 440;

  ModelPictures();
  ~ModelPictures();
  ModelPictures(const ModelPictures&) = delete;
  ModelPictures& operator=(const ModelPictures&) = delete;

  // The picture of `model` as an OpenGL texture name, made on the first
  // call; 0 when it cannot be made (no mesh to show, no renderer), which is
  // asked only once per model. `window` is the framebuffer's size in pixels.
  unsigned texture(const host::SceneObject& model, int windowWidth, int windowHeight, host::Log& log);

 private:
  unsigned make(const host::SceneObject& model, int width, int height, host::Log& log);

  std::unique_ptr<SceneRenderer> renderer_;
  bool rendererFailed_ = false;
  std::map<std::string, unsigned> textures_;  // 0: tried and failed
};

}  // namespace render
