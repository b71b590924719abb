#pragma once
// The UI of one running game: the screen, its canvases, the pointer, and the
// 2D trigger contacts. Install it as engine.ui (the frame calls
// dispatchTriggers() after lateUpdate); Ui::of(engine) finds it again.
//
// Hit testing follows draw order: canvases by sorting order, and under a
// canvas parents before children and earlier siblings before later ones; the
// last image drawn under the point that takes pointer hits, on an object
// active in the hierarchy, wins. RectMask2D ancestors clip hits.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/engine/systems.h"
#include "host/ui/pointer.h"

namespace host {

class Engine;
class Canvas;
class BoxCollider2D;
class SceneObject;

class Ui final : public UiSystem {
 public:
  explicit Ui(Engine& engine);
  ~Ui() override;

  // The Ui installed on `engine`, or nullptr.
  static Ui* of(Engine& engine);

  Engine& engine() const { return engine_; }
  Vec2 screenSize() const { return screen_; }
  // Lays every canvas out for the new size.
  void setScreenSize(Vec2 size);

  // Finger 0: the desktop mouse and the scenario's finger.
  Pointer& pointer() { return pointer_; }
  // The pointer of finger `id` (0 is pointer()); made on first use. Each
  // touch of a touch screen is one finger, so two thumbs work two controls.
  Pointer& finger(int id);
  // Every finger that is down now, finger 0 first.
  std::vector<Pointer*> fingersDown();
  // Lifts every finger where it is (the window lost focus, the page hid).
  void releaseFingers();

  // The topmost object under a screen point whose image takes hits.
  SceneObject* hitTest(Vec2 screen) const;

  void dispatchTriggers() override;

  // Kept by the components themselves (on enable and disable).
  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);
  void addCollider(BoxCollider2D& c);
  void removeCollider(BoxCollider2D& c);

 private:
  std::vector<Canvas*> canvasesInDrawOrder() const;

  Engine& engine_;
  Vec2 screen_{1920.0f, 1080.0f};
  Pointer pointer_;
  std::map<int, std::unique_ptr<Pointer>> fingers_;  // every finger but 0
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<BoxCollider2D>> colliders_;
  // Pairs overlapping at the last dispatch, by handle index and generation.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> touching_;
};

}  // namespace host
