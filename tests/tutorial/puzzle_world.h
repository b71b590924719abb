#pragma once
// A puzzle level for the drag-and-drop tests: the level flow's test scene
// (GameManager, panels) with an 800 x 600 screen canvas, a progress bar
// counting one objective per slot, and pieces and slots made on the canvas.
// The finger acts through the UI's pointer, as a player's would.
#include <string>

#include "flow/register.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "host/ui/ui.h"
#include "missions/progress_bar.h"
#include "missions/register.h"
#include "tests/flow/game_world.h"
#include "tutorial/draggable.h"
#include "tutorial/drop_zone.h"
#include "tutorial/register.h"

namespace groundworks::testing_support {

struct PuzzleWorld : GameWorld {
  host::Ui ui{engine};
  host::SceneObject* canvas = nullptr;
  host::SceneObject& hud = held("Bar");
  host::Image& fill = hud.addComponent<host::Image>();
  host::Text& percent = hud.addComponent<host::Text>();
  ProgressBar& bar = hud.addComponent<ProgressBar>();

  explicit PuzzleWorld(int slots) {
    // The bar's completion is a deferred call, found by its registered name.
    registerFlowKinds(engine.registry);
    registerMissionKinds(engine.registry);
    registerTutorialKinds(engine.registry);
    engine.ui = &ui;
    ui.setScreenSize({800.0f, 600.0f});
    canvas = &engine.scene.createObject("Canvas");
    canvas->addComponent<host::Canvas>().setReferenceResolution({800.0f, 600.0f});
    store(2, 2, 2);
    startScene();
    bar.fillImage = &fill;
    bar.progressCount = &percent;
    bar.totalObjects = slots;
    hud.setActive(true);
    frame();
  }
  ~PuzzleWorld() { engine.ui = nullptr; }

  // A UI element centred at `centre` (screen pixels), with an image.
  host::SceneObject& element(const std::string& name, host::Vec2 centre, host::Vec2 size,
                             host::SceneObject* parent = nullptr) {
    host::SceneObject& o = engine.scene.createObject(name, parent ? parent : canvas);
    o.addComponent<host::RectTransform>().setSizeDelta(size);
    o.transform().setPosition(host::Vec3(centre, 0.0f));
    o.addComponent<host::Image>();
    return o;
  }
  // A piece whose own picture moves; home is where it is made.
  Draggable& piece(const std::string& name, host::Vec2 centre, host::SceneObject* parent = nullptr) {
    host::SceneObject& o = element(name, centre, {80, 80}, parent);
    Draggable& d = o.addComponent<Draggable>();
    d.Sprite.emplace_back(&o);
    return d;
  }
  // A slot for `piece`, with its assembled part waiting hidden.
  DropZone& slot(const std::string& name, host::Vec2 centre, Draggable& piece) {
    host::SceneObject& o = element(name, centre, {120, 120});
    DropZone& z = o.addComponent<DropZone>();
    z.dragObj = &piece.object();
    host::SceneObject& part = element(name + "Part", centre, {120, 120});
    part.setActive(false);
    z.activeObject = &part;
    return z;
  }
  host::Vec2 centreOf(const host::SceneObject& o) const {
    return o.getComponent<host::RectTransform>()->worldCenter();
  }
  // Press on `piece`, drag to `to` and lift there, as a finger would.
  void dragTo(host::SceneObject& piece, host::Vec2 to) {
    host::Pointer& p = ui.pointer();
    p.press(centreOf(piece));
    p.moveTo(to, 8);
    p.release(to);
  }
};

}  // namespace groundworks::testing_support
