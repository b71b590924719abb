/*
 * Turns scenario steps into pointer, axis, key and view input. Pointer actions have two stages:
 * the path is resolved at once, so a wrong one fails the step with a reason, and a closure on the
 * input queue does the touching later. Objects and the UI can disappear in between, so the
 * closures look both up again when they run. By then the step has already been answered, so
 * trouble goes to the engine log or the action is dropped.
 */
#include "host/scenario/scenario_ui.h"

#include <cmath>

#include "host/engine/engine.h"
#include "host/input/input.h"
#include "host/input/virtual_joystick.h"
#include "host/scenario/scenario_fields.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui.h"

namespace host {
namespace {

// Runs after the pointer has acted, so it reports and does not prevent. A refused action logs its
// error, and one that reached its element logs nothing. Otherwise a new hit test at the element's
// centre names what lies there.
void noteCovered(Engine& e, const char* what, const std::string& path, const PointerResult& r, Ui& ui,
                 const SceneObject& element) {
  if (!r.done) {
    e.log.write(std::string("scenario ") + what + ": " + r.error);
    return;
  }
  if (r.reached) return;
  Vec2 at;
  Pointer::centreOf(element, at);
  const SceneObject* hit = ui.hitTest(at);
  e.log.write(std::string("scenario ") + what + ": " + path + " is covered by " +
              (hit ? hit->path() : std::string("nothing that takes hits")));
}

}  // namespace

SceneObject* PointerScenarioUi::element(const std::string& path, std::string& error) const {
  if (!Ui::of(engine_)) {
    error = "no UI is installed";
    return nullptr;
  }
  // The scenario path rules (a leading '/' allowed), not Scene::find's own,
  // which would take "/Canvas/Play" for a root with an empty name.
  SceneObject* o = findActiveObjectByPath(engine_.scene, path);
  if (!o) {
    error = "no active object at " + path;
    return nullptr;
  }
  if (!o->getComponent<RectTransform>()) {
    error = path + " is not a UI element (no RectTransform)";
    return nullptr;
  }
  return o;
}

// True means the action was queued, not that it worked. The template can stay in this source file
// because the private method is used only by the members below.
template <class Act>
bool PointerScenarioUi::queueOn(const std::string& path, std::string& error, Act act) {
  SceneObject* o = element(path, error);
  if (!o) return false;
  // The closure outlives this call, so it keeps copies of the path and action, and a Ref that can
  // be tested for a destroyed object. This driver must still exist when the queue runs.
  input_.queue([this, ref = Ref<SceneObject>(o), path, act] {
    Ui* ui = Ui::of(engine_);
    SceneObject* el = ref.get();
    if (!ui) return;
    if (!el) {
      engine_.log.write("scenario: " + path + " was destroyed before the finger reached it");
      return;
    }
    act(*ui, *el);
  });
  return true;
}

bool PointerScenarioUi::click(const std::string& path, std::string& error) {
  return queueOn(path, error, [this, path](Ui& ui, SceneObject& el) {
    noteCovered(engine_, "click", path, ui.pointer().click(el), ui, el);
  });
}

bool PointerScenarioUi::press(const std::string& path, std::string& error) {
  return queueOn(path, error, [this, path](Ui& ui, SceneObject& el) {
    noteCovered(engine_, "press", path, ui.pointer().pressElement(el), ui, el);
  });
}

bool PointerScenarioUi::release(const std::string& path, std::string& error) {
  SceneObject* o = element(path, error);
  if (!o) {
    // The finger lifts anyway: a held element that vanished must not stay pressed.
    liftFinger();
    return false;
  }
  return queueOn(path, error, [](Ui& ui, SceneObject& el) { ui.pointer().releaseElement(el); });
}

bool PointerScenarioUi::drag(const std::string& piecePath, const std::string& slotPath, std::string& error) {
  SceneObject* piece = element(piecePath, error);
  // The slot is looked up only once the piece is found, so `error` keeps the message about the
  // piece.
  SceneObject* slot = piece ? element(slotPath, error) : nullptr;
  if (!piece || !slot) return false;
  // queueOn follows a single object, and a drag needs two, so it has its own closure. If either is
  // gone by then, nothing is dragged.
  input_.queue([this, p = Ref<SceneObject>(piece), s = Ref<SceneObject>(slot), piecePath] {
    Ui* ui = Ui::of(engine_);
    if (!ui || !p || !s) return;
    noteCovered(engine_, "drag", piecePath, ui->pointer().drag(*p, *s), *ui, *p);
  });
  return true;
}

bool PointerScenarioUi::holdStick(const std::string& path, float x, float y, std::string& error) {
  SceneObject* o = element(path, error);
  if (!o) return false;
  // Checked here so that a wrong element fails the step. The closure asks again, because the
  // component may have gone by the time it runs.
  if (!o->getComponent<VirtualJoystick>()) {
    error = path + " is not a virtual joystick";
    return false;
  }
  // Presses first, then moves, and leaves the finger down until a later release or lift. With x =
  // 0.5, y = 0 and a range of 100, the finger ends 50 from the centre along x.
  return queueOn(path, error, [this, path, x, y](Ui& ui, SceneObject& el) {
    const PointerResult r = ui.pointer().pressElement(el);
    noteCovered(engine_, "holdStick", path, r, ui, el);
    VirtualJoystick* stick = el.getComponent<VirtualJoystick>();
    Vec2 centre;
    if (!r.done || !stick || !Pointer::centreOf(el, centre)) return;
    // The stick reads the finger's offset from its centre over its range.
    ui.pointer().moveTo(centre + Vec2(x, y) * stick->movementRange(), 8);
  });
}

// Needs no element, as the finger lifts wherever it is. Whether it is down is tested when the
// closure runs, and a finger already up is left alone.
void PointerScenarioUi::liftFinger() {
  input_.queue([this] {
    if (Ui* ui = Ui::of(engine_); ui && ui->pointer().down()) ui->pointer().release(ui->pointer().position());
  });
}

bool PointerScenarioUi::setAxis(const std::string& name, float value, std::string& error) {
  if (name.empty()) {
    error = "an axis needs a name";
    return false;
  }
  // NaN compares false with both bounds, so without the isfinite test it would pass as being in
  // range.
  if (!std::isfinite(value) || value < -1.0f || value > 1.0f) {
    error = "axis " + name + ": " + std::to_string(value) + " is outside [-1, 1]";
    return false;
  }
  input_.queue([this, name, value] { input_.setAxis(name, value); });
  return true;
}

// Null pixels mean no orbit and 0 steps no zoom, so one call can do either or both. Malformed
// pixels return before anything is applied.
bool PointerScenarioUi::view(const nlohmann::json& pixels, float zoomSteps, std::string& error) {
  if (!pixels.is_null()) {
    // Size is tested before the elements, since indexing a const JSON array past its end is
    // undefined.
    if (!pixels.is_array() || pixels.size() != 2 || !pixels[0].is_number() || !pixels[1].is_number()) {
      error = "an orbit needs [x, y] pixels";
      return false;
    }
    input_.orbit({pixels[0].get<float>(), pixels[1].get<float>()});
  }
  if (zoomSteps != 0.0f) input_.zoom(zoomSteps);
  return true;
}

bool PointerScenarioUi::key(const std::string& name, bool down, std::string& error) {
  if (name.empty()) {
    error = "a key needs a name";
    return false;
  }
  // Goes straight to the input, not through the queue. A key put down here needs a second call
  // with `down` false to come up.
  if (down) input_.keyDown(name);
  else input_.keyUp(name);
  return true;
}

}  // namespace host
