/*
 * Turns the positions of one finger into pointer events. press() picks the objects that will
 * receive the press and the drag, move() decides when the drag starts, and release() ends both.
 * They hit-test the UI, climb the parents with pointerHandler() and deliver through
 * sendPointerEvent(). Objects are kept between events as Refs and fetched again before use,
 * because a handler may destroy them. The calls by element work out a centre and then go through
 * the same press and release.
 */
#include "host/ui/pointer.h"

#include <algorithm>

#include "host/scene/scene_object.h"
#include "host/ui/immediate_drag.h"
#include "host/ui/rect_transform.h"
#include "host/ui/ui.h"

namespace host {
namespace {

bool handles(const Component& c, unsigned bit) {
  return (c.pointerMask() & bit) != 0 && c.isActiveAndEnabled();
}

void call(Component& c, unsigned bit, const PointerEvent& e) {
  switch (bit) {
    case kPointerEnter: c.onPointerEnter(e); break;
    case kPointerExit: c.onPointerExit(e); break;
    case kPointerDown: c.onPointerDown(e); break;
    case kPointerUp: c.onPointerUp(e); break;
    case kPointerClick: c.onPointerClick(e); break;
    case kBeginDrag: c.onBeginDrag(e); break;
    case kDrag: c.onDrag(e); break;
    case kEndDrag: c.onEndDrag(e); break;
    case kDrop: c.onDrop(e); break;
  }
}

// The component must also be enabled and handle drag, so a switched-off stick does not lift the
// threshold.
bool immediateDrag(const SceneObject& o) {
  for (const auto& c : o.components())
    if (dynamic_cast<const ImmediateDrag*>(c.get()) && handles(*c, kDrag)) return true;
  return false;
}

}  // namespace

bool sendPointerEvent(SceneObject& o, unsigned bit, const PointerEvent& e) {
  if (!o.activeInHierarchy()) return false;
  // Handlers may add or destroy components: walk a list of handles.
  std::vector<Ref<Component>> targets;
  for (const auto& c : o.components())
    if (handles(*c, bit)) targets.emplace_back(c.get());
  bool any = false;
  for (const Ref<Component>& r : targets) {
    Component* c = r.get();
    // Checked again because an earlier handler in this loop may have destroyed or disabled this
    // component, or deactivated the object.
    if (!c || !handles(*c, bit) || !o.activeInHierarchy()) continue;
    call(*c, bit, e);
    any = true;
  }
  return any;
}

SceneObject* pointerHandler(SceneObject* from, unsigned bit) {
  for (SceneObject* o = from; o; o = o->parent()) {
    // An inactive object is passed over, but the climb goes on to its parents.
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components())
      if (handles(*c, bit)) return o;
  }
  return nullptr;
}

PointerEvent Pointer::event() const {
  PointerEvent e;
  e.position = position_;
  e.delta = delta_;
  e.pointerId = id_;
  // drag_ is set from the press on, but events name a dragged object only once the drag has begun.
  e.dragged = dragging_ ? drag_.get() : nullptr;
  e.pressed = press_.get();
  return e;
}

SceneObject* Pointer::pressed() const { return press_.get(); }
SceneObject* Pointer::dragged() const { return dragging_ ? drag_.get() : nullptr; }

SceneObject* Pointer::hovered() const { return hovered_.empty() ? nullptr : hovered_.front().get(); }

void Pointer::updateHover(SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
  auto inChain = [](const std::vector<Ref<SceneObject>>& c, const Ref<SceneObject>& r) {
    return std::find(c.begin(), c.end(), r) != c.end();
  };
  const PointerEvent e = event();
  const std::vector<Ref<SceneObject>> old = hovered_;
  // Stored before anything is sent, so a handler that asks hovered() gets the new object. Going
  // from an icon in button A to button B on the same canvas, the icon and A get exit, B gets enter
  // and the canvas gets nothing.
  hovered_ = chain;
  for (const Ref<SceneObject>& r : old)
    if (!inChain(chain, r))
      if (SceneObject* o = r.get()) sendPointerEvent(*o, kPointerExit, e);
  for (const Ref<SceneObject>& r : chain)
    if (!inChain(old, r))
      if (SceneObject* o = r.get()) sendPointerEvent(*o, kPointerEnter, e);
}

void Pointer::press(Vec2 screen) {
  // A press while already down first ends the old gesture where it was, so the object held then
  // still gets its up.
  if (down_) release(position_);
  delta_ = screen - position_;
  position_ = screen;
  SceneObject* hit = ui_.hitTest(screen);
  updateHover(hit);
  // The hover events above carry the jump from the last position; the down event reports no
  // movement.
  delta_ = Vec2(0.0f);
  down_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  pressPosition_ = screen;
  SceneObject* pressed = pointerHandler(hit, kPointerDown);
  press_ = pressed;  // set first: the event names the pressed object
  if (pressed) sendPointerEvent(*pressed, kPointerDown, event());
  else press_ = pointerHandler(hit, kPointerClick);
  // This may be an ancestor of the pressed object, such as a list that scrolls when a button in it
  // is dragged.
  drag_ = pointerHandler(hit, kDrag);
}

void Pointer::move(Vec2 screen) {
  delta_ = screen - position_;
  position_ = screen;
  updateHover(ui_.hitTest(screen));
  SceneObject* dragObj = drag_.get();
  if (!down_ || !dragObj) return;
  if (!dragging_) {
    // Measured from the press, not from the last move: with a threshold of 10, moves of 4 pixels
    // in a line reach 4, 8 and 12, so the third begins the drag. That same move also sends the
    // first drag event, with a delta of 4.
    const bool far = glm::length(screen - pressPosition_) >= dragThreshold;
    if (!far && !immediateDrag(*dragObj)) return;
    dragging_ = true;
    sendPointerEvent(*dragObj, kBeginDrag, event());
  }
  // When both are the same object it stays pressed, and its up waits for release(). Later moves
  // come through here too, but press_ is empty by then, so no second up is sent.
  if (press_.get() != drag_.get()) {
    // The drag takes the gesture over: the pressed element is let go, unclicked.
    if (SceneObject* p = press_.get()) sendPointerEvent(*p, kPointerUp, event());
    eligibleForClick_ = false;
    press_.reset();
  }
  if (SceneObject* d = drag_.get()) sendPointerEvent(*d, kDrag, event());
}

void Pointer::moveTo(Vec2 screen, int steps) {
  // Copied because move() changes position_. From 0 to 80 in 8 steps the stops are 10, 20 and so
  // on up to 80.
  const Vec2 from = position_;
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) move(from + (screen - from) * (static_cast<float>(i) / steps));
}

void Pointer::release(Vec2 screen) {
  // Lifting somewhere new counts as a move first, so hover and drag reach the release point before
  // the gesture ends.
  if (position_ != screen) move(screen);
  if (!down_) return;
  down_ = false;
  delta_ = Vec2(0.0f);
  SceneObject* over = ui_.hitTest(screen);
  // Taken while press_ and dragging_ still stand, so up, click, drop and end drag can name both
  // objects even after the resets below.
  const PointerEvent e = event();
  if (SceneObject* p = press_.get()) {
    sendPointerEvent(*p, kPointerUp, e);
    // If the nearest click handler is another object, even a parent of the pressed one, no click
    // is sent.
    if (eligibleForClick_ && pointerHandler(over, kPointerClick) == p)
      sendPointerEvent(*p, kPointerClick, e);
  }
  // Drop goes out before end drag, so the dragged object can tell in its end drag whether a target
  // took it.
  if (dragging_ && drag_.get())
    if (SceneObject* target = pointerHandler(over, kDrop)) sendPointerEvent(*target, kDrop, e);
  eligibleForClick_ = false;
  press_.reset();
  if (dragging_)
    if (SceneObject* d = drag_.get()) sendPointerEvent(*d, kEndDrag, e);
  dragging_ = false;
  drag_.reset();
  // Hit-tested again, since the handlers above may have moved or hidden elements; these hover
  // events no longer name a pressed or dragged object.
  updateHover(ui_.hitTest(screen));
}

bool Pointer::centreOf(const SceneObject& element, Vec2& out) {
  const RectTransform* r = element.getComponent<RectTransform>();
  if (!r) return false;
  out = r->worldCenter();
  return true;
}

PointerResult Pointer::locate(SceneObject& element, Vec2& at) const {
  PointerResult r;
  if (!element.activeInHierarchy()) {
    r.error = element.path() + " is not active";
    return r;
  }
  if (!centreOf(element, at)) {
    r.error = element.path() + " is not a UI element (no RectTransform)";
    return r;
  }
  // A covered element still counts as done with reached false, and a press at its centre then goes
  // to whatever lies on top.
  r.done = true;
  SceneObject* hit = ui_.hitTest(at);
  for (SceneObject* o = hit; o; o = o->parent())
    if (o == &element) r.reached = true;
  return r;
}

PointerResult Pointer::click(SceneObject& element) {
  Vec2 at;
  PointerResult r = locate(element, at);
  if (!r.done) return r;
  press(at);
  release(at);
  return r;
}

PointerResult Pointer::pressElement(SceneObject& element) {
  Vec2 at;
  PointerResult r = locate(element, at);
  if (r.done) press(at);
  return r;
}

PointerResult Pointer::releaseElement(SceneObject& element) {
  Vec2 at;
  PointerResult r = locate(element, at);
  if (!r.done) {
    // The finger lifts wherever it is: an element that vanished while held
    // must not leave the pointer down.
    if (down_) release(position_);
    return r;
  }
  release(at);
  return r;
}

PointerResult Pointer::drag(SceneObject& piece, SceneObject& target, int steps) {
  Vec2 from, to;
  PointerResult r = locate(piece, from);
  if (!r.done) return r;
  // Both ends are found before the finger goes down, so a bad target leaves nothing pressed. A
  // target that moves during the drag is not followed, and the result returned at the end
  // describes the piece.
  PointerResult t = locate(target, to);
  if (!t.done) return t;
  press(from);
  moveTo(to, steps);
  release(to);
  return r;
}

}  // namespace host
