#pragma once
// A screen-space canvas of 800 x 600 pixels (one canvas unit per pixel) on an
// engine with the UI and input installed, and a way to make elements on it.
#include <string>
#include <vector>

#include "host/input/input.h"
#include "host/engine/engine.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui.h"

namespace host::test {

// Writes "<object>:<event>" for every pointer event it gets.
class PointerRecorder : public Component {
 public:
  std::vector<std::string>* out = nullptr;
  void note(const char* what) { out->push_back(object().name() + ":" + what); }
  void onPointerEnter(const PointerEvent&) override { note("enter"); }
  void onPointerExit(const PointerEvent&) override { note("exit"); }
  void onPointerDown(const PointerEvent&) override { note("down"); }
  void onPointerUp(const PointerEvent&) override { note("up"); }
  void onPointerClick(const PointerEvent&) override { note("click"); }
};

struct UiFixture {
  Engine engine;
  Ui ui{engine};
  Input input{engine};
  SceneObject* canvas = nullptr;

  UiFixture() {
    engine.ui = &ui;
    engine.input = &input;
    ui.setScreenSize({800.0f, 600.0f});
    canvas = &engine.scene.createObject("Canvas");
    Canvas& c = canvas->addComponent<Canvas>();
    c.setReferenceResolution({800.0f, 600.0f});
  }
  ~UiFixture() {
    engine.ui = nullptr;
    engine.input = nullptr;
  }

  // An element centred at `centre` (screen pixels) of `size`, under `parent`
  // (the canvas by default), with an image that takes hits when `hits`.
  SceneObject& element(const std::string& name, Vec2 centre, Vec2 size, SceneObject* parent = nullptr,
                       bool hits = true) {
    SceneObject& o = engine.scene.createObject(name, parent ? parent : canvas);
    RectTransform& r = o.addComponent<RectTransform>();
    r.setSizeDelta(size);
    o.transform().setPosition(Vec3(centre, 0.0f));
    o.addComponent<Image>().setRaycastTarget(hits);
    return o;
  }

  void frame() { runFrame(engine, 1.0 / 60.0); }
};

}  // namespace host::test
