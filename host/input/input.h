#pragma once
// Input: named axes in [-1, 1] and held buttons, fed by the window (keys,
// gamepad, mouse as the finger), by on-screen controls and by scenarios.
// Install it as engine.input; Input::of(engine) finds it again.
//
// The window and scenarios only queue events; process(), called by the
// frame's input phase right after the outside services are met, applies them
// in order: each finger's presses, moves and releases go to that finger's
// pointer of the UI (host/ui/pointer.h; finger 0 is the mouse), keys and gamepad sticks are recorded, and then every
// held on-screen button learns whether a key bound to it is down.
//
// Axes are worked out when read. An axis reads the strongest of its sources:
// a value set directly (a virtual joystick, a scenario's "set axes"), held
// until set again; its keys (-1, 0 or +1); and its gamepad stick (dead zone
// applied, then rescaled so full deflection is 1).
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/input/bindings.h"
#include "host/input/view_gestures.h"
#include "host/engine/systems.h"

namespace host {

class Engine;
class HeldButton;
class VirtualJoystick;

class Input final : public InputSystem {
 public:
  explicit Input(Engine& engine);
  ~Input() override;

  static Input* of(Engine& engine);

  void setBindings(Bindings b) { bindings_ = std::move(b); }
  Bindings& bindings() { return bindings_; }
  const Bindings& bindings() const { return bindings_; }

  // Queued for the next input phase.
  void keyDown(std::string_view key);
  void keyUp(std::string_view key);
  void gamepadAxis(std::string_view stick, float value);
  void pointerDown(Vec2 screen, int finger = 0);
  void pointerMove(Vec2 screen, int finger = 0);
  void pointerUp(Vec2 screen, int finger = 0);
  // Every finger lifts at once: the window or page lost its focus.
  void liftAllFingers();
  // The view's own gestures: a drag that orbits the camera (pixels; the
  // right mouse button, a second finger) and zoom steps (the wheel, a pinch;
  // positive zooms in). Queued like the rest; each frame reads what came in
  // that frame's input phase.
  void orbit(Vec2 pixels);
  void zoom(float steps);
  Vec2 orbitDelta() const { return orbit_; }
  float zoomDelta() const { return zoom_; }
  // Any other action for the input phase (scenario steps).
  void queue(std::function<void()> action);

  // Reads.
  float axis(std::string_view name) const;
  bool keyHeld(std::string_view key) const;
  // The key went down in this frame's input phase (held before: false).
  bool keyPressed(std::string_view key) const;
  // Takes this frame's press of the key, so one press acts once: true when
  // there was one (it reads not pressed from then on).
  bool takeKeyPress(std::string_view key);

  // While anything covers the machine controls (a panel over the play
  // screen), keys and gamepad sticks drive no axis and hold no button; what
  // is set directly (an on-screen stick, a scenario) still counts, and the
  // raw keys can still be read (a pause key). Counted: each cover adds one.
  void addControlsCover() { ++covers_; }
  void removeControlsCover() { covers_ = covers_ > 0 ? covers_ - 1 : 0; }
  bool controlsCovered() const { return covers_ > 0; }
  // A held on-screen button of that name is down, or a key bound to it is.
  bool buttonHeld(std::string_view name) const;

  // The player's own keys: the file they live in (the config folder's
  // input_bindings.json), read over the table at start and written by
  // savePlayerKeys after each change.
  void setPlayerKeysFile(std::filesystem::path file) { playerKeysFile_ = std::move(file); }
  const std::filesystem::path& playerKeysFile() const { return playerKeysFile_; }
  bool savePlayerKeys(std::string& error) const;
  // Binds `key` to an action: an axis's negative (side -1) or positive (+1)
  // keys, or a button's (side 0). It takes the place of the action's first
  // keyboard key (gamepad buttons stay); false when there is no such action.
  bool rebind(std::string_view action, int side, const std::string& key);
  // The action's first keyboard key, or "".
  std::string keyOf(std::string_view action, int side) const;
  // A key that went down this frame, or "" (the first in name order).
  std::string anyKeyPressed() const;

  // The player's control layout: the pattern of the binding table by name
  // ("" or a name the table lacks: its first, or none), and the invertible
  // axes turned round. Reading an axis swapped by the pattern reads every
  // source of its partner; the layout holds until set again.
  // `deadZone` below 0 keeps the table's own for the gamepad sticks.
  void setLayout(std::string_view pattern, bool invert, float deadZone = -1.0f);
  float deadZone() const { return deadZone_ >= 0.0f ? deadZone_ : bindings_.deadZone; }
  const std::string& pattern() const { return pattern_; }
  // The axis whose sources `name` reads under the layout.
  const std::string& sourceOf(const std::string& name) const;

  // An on-screen stick writes this axis and is showing.
  bool axisOnScreen(std::string_view name) const;

  // Sets an axis directly, clamped to [-1, 1]; it holds until set again.
  void setAxis(std::string_view name, float value);

  void process() override;

  // Kept by HeldButton components (on enable and disable).
  void addHeldButton(HeldButton& b);
  void removeHeldButton(HeldButton& b);
  // Kept by VirtualJoystick components (on enable and disable).
  void addStick(VirtualJoystick& s);
  void removeStick(VirtualJoystick& s);
  bool buttonOnScreen(std::string_view name) const;

 private:
  float keyValue(const AxisBinding& b) const;
  float stickValue(const AxisBinding& b) const;
  bool boundKeyHeld(std::string_view button) const;

  Engine& engine_;
  Bindings bindings_;
  std::vector<std::function<void()>> queue_;
  std::set<std::string, std::less<>> keys_;
  std::set<std::string, std::less<>> pressed_;  // went down this frame
  int covers_ = 0;
  std::map<std::string, float, std::less<>> sticks_;
  std::map<std::string, float, std::less<>> direct_;
  std::vector<Ref<HeldButton>> heldButtons_;
  std::vector<Ref<VirtualJoystick>> sticksOnScreen_;
  std::map<std::string, std::string, std::less<>> route_;
  std::set<std::string, std::less<>> inverted_;
  std::string pattern_;
  float deadZone_ = -1.0f;
  std::filesystem::path playerKeysFile_;
  Vec2 orbit_{0.0f};
  float zoom_ = 0.0f;
  ViewGestures view_;  // touches on empty screen: orbit and pinch
};

}  // namespace host
