#pragma once
// The pointer: one finger (the desktop mouse, a scenario step, or one touch
// of a touch screen) acting on the UI, turned into pointer events for the
// components under it. Every finger has its own Pointer (Ui::finger), and
// its events carry its id as `pointerId`, so controls held by different
// fingers at once each follow their own (host/ui/finger_hold.h). Everything
// that presses the UI goes through here, so an element that is switched off,
// inactive, covered or not interactable reacts to a finger exactly as it
// would on a phone.
//
// Events, for a press at p, moves, and a release:
//   enter / exit   to the objects from the one hit up to the canvas, as the
//                  hovered object changes (exits deepest first, then enters);
//   down           to the nearest object, from the one hit upwards, that
//                  handles it (or that handles click, then nothing is sent);
//   begin drag     once the finger has moved `dragThreshold` pixels from the
//                  press (at once for ImmediateDrag components), to the
//                  nearest handler of drag; then drag on every move; a drag
//                  cancels the click, and sends up to a different pressed object;
//   up, click      on release: up to the pressed object; click when the
//                  nearest click handler under the finger is that object;
//   drop           on release after a drag, to the nearest drop handler under
//                  the finger; then end drag to the dragged object.
// Events reach only enabled components on objects active in the hierarchy.
#include <string>
#include <string_view>
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/events.h"

namespace host {

class Ui;
class SceneObject;

// What a finger action by element found.
struct PointerResult {
  bool done = false;     // the finger went down/up (the element was found, active)
  bool reached = false;  // the topmost hit at its centre was the element or inside it
  std::string error;     // why nothing was done
};

class Pointer {
 public:
  explicit Pointer(Ui& ui, int id = 0) : ui_(ui), id_(id) {}

  int id() const { return id_; }

  float dragThreshold = 10.0f;  // pixels

  void press(Vec2 screen);
  void move(Vec2 screen);
  void release(Vec2 screen);
  // Moves in `steps` equal steps (so drag events follow the path).
  void moveTo(Vec2 screen, int steps);

  bool down() const { return down_; }
  Vec2 position() const { return position_; }
  SceneObject* hovered() const;
  // Out of line: a Ref's get() needs SceneObject whole, which clang wants
  // where the call is written.
  SceneObject* pressed() const;
  SceneObject* dragged() const;

  // By element: at the centre of the element's rectangle on the screen.
  PointerResult click(SceneObject& element);
  PointerResult pressElement(SceneObject& element);
  PointerResult releaseElement(SceneObject& element);
  // Press on `piece`, move to `target` in `steps` steps, release there.
  PointerResult drag(SceneObject& piece, SceneObject& target, int steps = 8);
  // The element's centre on the screen; false when it has no RectTransform.
  static bool centreOf(const SceneObject& element, Vec2& out);

 private:
  PointerEvent event() const;
  void updateHover(SceneObject* hit);
  PointerResult locate(SceneObject& element, Vec2& at) const;

  Ui& ui_;
  int id_ = 0;
  Vec2 position_{0.0f};
  Vec2 delta_{0.0f};
  Vec2 pressPosition_{0.0f};
  bool down_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  std::vector<Ref<SceneObject>> hovered_;  // the hovered object first, then its ancestors
  Ref<SceneObject> press_;
  Ref<SceneObject> drag_;
};

// Sends one pointer event to the enabled components of `o` that handle it;
// returns whether any did. `bit` is one of PointerBit.
bool sendPointerEvent(SceneObject& o, unsigned bit, const PointerEvent& e);
// The nearest object from `from` upwards with an enabled component handling `bit`.
SceneObject* pointerHandler(SceneObject* from, unsigned bit);

}  // namespace host
