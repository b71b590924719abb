/*
 * Records input as queued actions and works out axes and buttons from it when they are read. Key,
 * stick, pointer and view calls push closures; process() clears the last frame's presses and view
 * deltas, runs the closures in order and then refreshes the on-screen held buttons. axis() and
 * buttonHeld() look up the recorded keys and sticks through the binding table, while setAxis()
 * writes its value at once, outside the queue. setLayout() copies routes and inverted names out of
 * the table, so it has to be called again after the table's patterns or invertible axes change.
 */
#include "host/input/input.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "host/input/held_button.h"
#include "host/input/virtual_joystick.h"
#include "host/ui/rect_transform.h"
#include "host/engine/engine.h"
#include "host/ui/ui.h"

namespace host {
namespace {

// Compares by size and keeps the sign. A tie keeps `a`: 0.5 against -0.5 gives 0.5.
float stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {}
Input::~Input() = default;

// Null when the engine has no input system or one of another type, so callers test the result.
Input* Input::of(Engine& engine) { return dynamic_cast<Input*>(engine.input); }

void Input::keyDown(std::string_view key) {
  // The name is copied, because the caller's view may be gone by the time process() runs the
  // action.
  queue([this, k = std::string(key)] {
    // insert reports false for a key already down, so a repeated keyDown does not count as a new
    // press.
    if (keys_.insert(k).second) pressed_.insert(k);
  });
}
void Input::keyUp(std::string_view key) {
  // pressed_ is left alone, so a key that goes down and up within one frame still reads as pressed
  // in it.
  queue([this, k = std::string(key)] { keys_.erase(k); });
}
void Input::gamepadAxis(std::string_view stick, float value) {
  // NaN is caught first because clamp would let it through: its comparisons with NaN are false.
  const float v = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
  queue([this, s = std::string(stick), v] { sticks_[s] = v; });
}

void Input::pointerDown(Vec2 p, int finger) {
  queue([this, p, finger] {
    Ui* ui = Ui::of(engine_);
    if (!ui) return;
    Pointer& f = ui->finger(finger);
    // The UI takes the press first, since view_ is then told whether the pointer holds something
    // pressed.
    f.press(p);
    view_.down(finger, p, f.pressed() != nullptr);
  });
}
void Input::pointerMove(Vec2 p, int finger) {
  queue([this, p, finger] {
    if (Ui* ui = Ui::of(engine_)) ui->finger(finger).move(p);
    const ViewGestures::Turn t = view_.move(finger, p);
    orbit_ += t.orbit;
    zoom_ += t.zoom;
  });
}
void Input::pointerUp(Vec2 p, int finger) {
  queue([this, p, finger] {
    if (Ui* ui = Ui::of(engine_)) ui->finger(finger).release(p);
    view_.up(finger);
  });
}

void Input::liftAllFingers() {
  queue([this] {
    if (Ui* ui = Ui::of(engine_)) ui->releaseFingers();
    view_.clear();
  });
}

void Input::orbit(Vec2 pixels) {
  if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y)) return;
  queue([this, pixels] { orbit_ += pixels; });
}
void Input::zoom(float steps) {
  if (!std::isfinite(steps)) return;
  queue([this, steps] { zoom_ += steps; });
}

namespace {

bool isPadKey(const std::string& k) { return k.rfind("Pad", 0) == 0; }

// Replaces the first keyboard key or, if there are only pad keys, goes in front of them. Putting
// "Home" into ["PageDown", "PadA"] or into ["PadA"] gives ["Home", "PadA"] both times.
void putFirstKey(std::vector<std::string>& keys, const std::string& key) {
  for (std::string& k : keys)
    if (!isPadKey(k)) {
      k = key;
      return;
    }
  keys.insert(keys.begin(), key);
}

std::string firstKey(const std::vector<std::string>& keys) {
  for (const std::string& k : keys)
    if (!isPadKey(k)) return k;
  return {};
}

}  // namespace

bool Input::rebind(std::string_view action, int side, const std::string& key) {
  // An empty name would be refused by parseBindings when the saved file is read back.
  if (key.empty()) return false;
  bool found = false;
  if (side == 0) {
    // Each entry of that name is changed, not just the first. Other actions bound to the same key
    // keep it.
    for (ButtonBinding& b : bindings_.buttons)
      if (b.button == action) putFirstKey(b.keys, key), found = true;
    return found;
  }
  for (AxisBinding& a : bindings_.axes)
    if (a.axis == action) putFirstKey(side < 0 ? a.negative : a.positive, key), found = true;
  return found;
}

std::string Input::keyOf(std::string_view action, int side) const {
  if (side == 0) {
    for (const ButtonBinding& b : bindings_.buttons)
      if (b.button == action) return firstKey(b.keys);
    return {};
  }
  for (const AxisBinding& a : bindings_.axes)
    if (a.axis == action) return firstKey(side < 0 ? a.negative : a.positive);
  return {};
}

std::string Input::anyKeyPressed() const { return pressed_.empty() ? std::string() : *pressed_.begin(); }

bool Input::savePlayerKeys(std::string& error) const {
  if (playerKeysFile_.empty()) {
    error = "no folder for the player's keys";
    return false;
  }
  std::error_code ec;
  // The error is not tested here: without the folder the file cannot be opened, and the flush
  // below reports it.
  std::filesystem::create_directories(playerKeysFile_.parent_path(), ec);
  // Written beside the real file and renamed over it at the end, so a write that fails midway
  // leaves the old keys whole.
  const std::filesystem::path part = playerKeysFile_.string() + ".part";
  {
    // The enclosing braces close the stream before the rename, which on Windows can fail while the
    // file is open.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << playerKeysJson(bindings_);
    if (!out.flush()) {
      error = "cannot write " + part.string();
      return false;
    }
  }
  std::filesystem::rename(part, playerKeysFile_, ec);
  if (ec) error = "cannot write " + playerKeysFile_.string() + ": " + ec.message();
  return !ec;
}

void Input::queue(std::function<void()> action) { queue_.push_back(std::move(action)); }

void Input::process() {
  // Actions may queue more (a click handler feeding a key): those wait a frame.
  std::vector<std::function<void()>> now;
  now.swap(queue_);
  // Cleared before the actions run, because the actions fill in this frame's presses, orbit and
  // zoom.
  pressed_.clear();
  orbit_ = Vec2(0.0f);
  zoom_ = 0.0f;
  for (auto& a : now) a();
  // Works on a copy: refresh can raise onPress or onRelease, and a handler that switches a held
  // button on or off changes heldButtons_ during the loop.
  std::vector<Ref<HeldButton>> buttons = heldButtons_;
  for (const Ref<HeldButton>& r : buttons)
    if (HeldButton* b = r.get()) b->refresh(boundKeyHeld(b->button()));
}

bool Input::keyHeld(std::string_view key) const { return keys_.find(key) != keys_.end(); }
bool Input::keyPressed(std::string_view key) const { return pressed_.find(key) != pressed_.end(); }
bool Input::takeKeyPress(std::string_view key) {
  auto it = pressed_.find(key);
  if (it == pressed_.end()) return false;
  pressed_.erase(it);
  return true;
}

// Each side counts once however many of its keys are down, and both sides together cancel: -1 + 1
// = 0.
float Input::keyValue(const AxisBinding& b) const {
  float v = 0.0f;
  for (const std::string& k : b.negative)
    if (keyHeld(k)) {
      v -= 1.0f;
      break;
    }
  for (const std::string& k : b.positive)
    if (keyHeld(k)) {
      v += 1.0f;
      break;
    }
  return v;
}

float Input::stickValue(const AxisBinding& b) const {
  if (b.stick.empty()) return 0.0f;
  auto it = sticks_.find(b.stick);
  if (it == sticks_.end()) return 0.0f;
  const float raw = b.invert ? -it->second : it->second;
  const float dz = deadZone();
  const float mag = std::fabs(raw);
  if (mag <= dz) return 0.0f;
  // Stretches what lies beyond the dead zone to the full range, then restores the sign. With a
  // dead zone of 0.2, -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, so -0.5.
  return std::copysign(std::min(1.0f, (mag - dz) / (1.0f - dz)), raw);
}

float Input::axis(std::string_view name) const {
  auto routed = route_.find(name);
  const std::string_view src = routed == route_.end() ? name : std::string_view(routed->second);
  float v = 0.0f;
  if (auto it = direct_.find(src); it != direct_.end()) v = it->second;
  for (const AxisBinding& b : bindings_.axes) {
    if (b.axis != src || controlsCovered()) continue;
    // Asks about the source rather than `name`, since under a swap the keys and the on-screen
    // stick both belong to `src`.
    if (b.withControls && !axisOnScreen(src)) continue;
    v = stronger(v, keyValue(b));
    v = stronger(v, stickValue(b));
  }
  // Inversion goes by the name asked for, not by the source, so it stays with the axis when a
  // pattern swaps its controls.
  return inverted_.count(name) ? -v : v;
}

void Input::setLayout(std::string_view pattern, bool invert, float deadZone) {
  // Values of 1 or more, and NaN, become -1, which makes deadZone() fall back to the table's own.
  // This keeps the divisor in stickValue above 0.
  deadZone_ = deadZone < 1.0f ? deadZone : -1.0f;
  route_.clear();
  inverted_.clear();
  const ControlPattern* p = bindings_.pattern(pattern);
  if (!p && !bindings_.patterns.empty()) p = &bindings_.patterns.front();
  pattern_ = p ? p->name : std::string();
  if (p)
    for (const auto& [a, b] : p->swap) {
      // Stored both ways, so either axis of the pair finds its partner with one lookup.
      route_[a] = b;
      route_[b] = a;
    }
  if (invert) inverted_.insert(bindings_.invertible.begin(), bindings_.invertible.end());
}

// Without a route the result is a reference to the argument itself, so do not keep it when passing
// a temporary.
const std::string& Input::sourceOf(const std::string& name) const {
  auto it = route_.find(name);
  return it == route_.end() ? name : it->second;
}

bool Input::axisOnScreen(std::string_view name) const {
  for (const Ref<VirtualJoystick>& r : sticksOnScreen_)
    if (const VirtualJoystick* s = r.get(); s && (s->horizontalAxis() == name || s->verticalAxis() == name))
      return true;
  return false;
}

bool Input::buttonOnScreen(std::string_view name) const {
  for (const Ref<HeldButton>& r : heldButtons_)
    if (const HeldButton* b = r.get(); b && b->button() == name) return true;
  return false;
}

void Input::addStick(VirtualJoystick& s) {
  if (std::find(sticksOnScreen_.begin(), sticksOnScreen_.end(), &s) == sticksOnScreen_.end())
    sticksOnScreen_.emplace_back(&s);
}

void Input::removeStick(VirtualJoystick& s) {
  // Also sweeps out references that have become empty, as removeHeldButton does for its list.
  std::erase_if(sticksOnScreen_, [&](const Ref<VirtualJoystick>& r) { return r == &s || !r; });
}

void Input::setAxis(std::string_view name, float value) {
  const float v = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
  auto it = direct_.find(name);
  if (it == direct_.end()) direct_.emplace(std::string(name), v);
  else it->second = v;
}

bool Input::boundKeyHeld(std::string_view button) const {
  if (controlsCovered()) return false;
  for (const ButtonBinding& b : bindings_.buttons) {
    if (b.button != button) continue;
    for (const std::string& k : b.keys)
      if (keyHeld(k)) return true;
  }
  return false;
}

// A finger's hold on an on-screen button still counts under a controls cover, while bound keys do
// not.
bool Input::buttonHeld(std::string_view name) const {
  for (const Ref<HeldButton>& r : heldButtons_)
    if (HeldButton* b = r.get(); b && b->button() == name && b->pressed()) return true;
  return boundKeyHeld(name);
}

void Input::addHeldButton(HeldButton& b) {
  if (std::find(heldButtons_.begin(), heldButtons_.end(), &b) == heldButtons_.end())
    heldButtons_.emplace_back(&b);
}

void Input::removeHeldButton(HeldButton& b) {
  std::erase_if(heldButtons_, [&](const Ref<HeldButton>& r) { return r == &b || !r; });
}

}  // namespace host
