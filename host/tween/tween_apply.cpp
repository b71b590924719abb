// What each kind of tween reads when it starts and writes on each update.
#include <cmath>

#include "host/scene/transform.h"
#include "host/tween/shake.h"
#include "host/tween/tween_engine.h"
#include "host/tween/typewriter.h"

namespace host {

using tween_detail::Flag;

namespace {

// For finite input, t = 1 cancels the first term and gives exactly b, where a + (b - a) * t could
// be off by a rounding error. The vector kinds rely on this and do not look at `atEnd`.
Vec3 mix(Vec3 a, Vec3 b, float t) { return a * (1.0f - t) + b * t; }

// Writes the masked axes of `value` into `current`.
Vec3 masked(Vec3 current, Vec3 value, std::uint8_t mask) {
  // Bits 1, 2 and 4 stand for x, y and z, so 7 writes the whole vector and 2 writes y alone.
  if (mask & 1) current.x = value.x;
  if (mask & 2) current.y = value.y;
  if (mask & 4) current.z = value.z;
  return current;
}

// Wraps each axis by itself: from 350 to 10 degrees the raw difference is -340, which wraps to
// +20.
Vec3 shortestChange(Vec3 from, Vec3 to) {
  return {wrappedAngle(to.x - from.x), wrappedAngle(to.y - from.y), wrappedAngle(to.z - from.z)};
}

}  // namespace

void TweenEngine::writeValue(std::uint32_t i, float e) {
  // The value slot shares its index with the tween's extras, so this needs a tween that was made
  // with extras.
  tween_detail::applyValue(extras_.value(main_.extras[i]), e);
}

// Reads the start values, once the delay is over.
void TweenEngine::start(std::uint32_t i) {
  Payload& p = main_.payload[i];
  switch (main_.timing[i].kind) {
    case Kind::Value:
      // Without a getter the start value stored by createValue() stands.
      if (main_.timing[i].flags & Flag::kHasGetter)
        extras_[main_.extras[i]].getter(extras_.value(main_.extras[i]).from);
      break;
    case Kind::Text: break;
    case Kind::LocalPosition: p.vec.from = p.vec.transform->localPosition(); break;
    case Kind::WorldPosition: p.vec.from = p.vec.transform->position(); break;
    case Kind::LocalScale: p.vec.from = p.vec.transform->localScale(); break;
    case Kind::LocalEuler:
      p.euler.from = p.euler.transform->localEulerAngles();
      // The change is fixed once here, so the direction of turn cannot flip halfway through the
      // tween.
      p.euler.change = shortestChange(p.euler.from, p.euler.to);
      break;
    case Kind::WorldEuler:
      p.euler.from = p.euler.transform->eulerAngles();
      p.euler.change = shortestChange(p.euler.from, p.euler.to);
      break;
    case Kind::LocalSlerp: p.slerp.from = p.slerp.transform->localRotation(); break;
    case Kind::WorldSlerp: p.slerp.from = p.slerp.transform->rotation(); break;
    // Kept as the base of every swing, so offsets do not add up from frame to frame.
    case Kind::Shake: p.shake.start = p.shake.transform->localRotation(); break;
  }
}

// Writes the value at eased progress `e`; `atEnd` writes the end value exactly.
void TweenEngine::write(std::uint32_t i, float e, bool atEnd) {
  const Payload& p = main_.payload[i];
  switch (main_.timing[i].kind) {
    case Kind::Value: writeValue(i, e); break;
    case Kind::Text: writeText(i, e, atEnd); break;
    case Kind::LocalPosition: {
      Transform& t = *p.vec.transform;
      // The current position is read again on each write, so axes outside the mask keep what
      // others wrote to them. An x tween and a y tween can therefore share one transform.
      t.setLocalPosition(masked(t.localPosition(), mix(p.vec.from, p.vec.to, e), p.vec.mask));
      break;
    }
    case Kind::WorldPosition: {
      Transform& t = *p.vec.transform;
      t.setPosition(masked(t.position(), mix(p.vec.from, p.vec.to, e), p.vec.mask));
      break;
    }
    case Kind::LocalScale: {
      Transform& t = *p.vec.transform;
      t.setLocalScale(masked(t.localScale(), mix(p.vec.from, p.vec.to, e), p.vec.mask));
      break;
    }
    case Kind::LocalEuler:
    case Kind::WorldEuler: {
      // Going from 350 to 10, from + change ends at 370. The end therefore writes `to` itself,
      // free of the extra turn and of rounding.
      const Quat q = quatFromEuler(atEnd ? p.euler.to : p.euler.from + p.euler.change * e);
      if (main_.timing[i].kind == Kind::LocalEuler) p.euler.transform->setLocalRotation(q);
      else p.euler.transform->setRotation(q);
      break;
    }
    case Kind::LocalSlerp:
    case Kind::WorldSlerp: {
      // glm::slerp takes the shorter arc; the end skips it so that no rounding is left in the
      // final rotation.
      const Quat q = atEnd ? p.slerp.to : glm::slerp(p.slerp.from, p.slerp.to, e);
      if (main_.timing[i].kind == Kind::LocalSlerp) p.slerp.transform->setLocalRotation(q);
      else p.slerp.transform->setRotation(q);
      break;
    }
    case Kind::Shake: {
      // The offset is multiplied on the right, so it turns about the axes of the starting
      // rotation. The end puts that rotation back unchanged.
      const Quat q = atEnd ? p.shake.start
                           : p.shake.start * quatFromEuler(tween_detail::shakeOffset(p.shake, e));
      p.shake.transform->setLocalRotation(q);
      break;
    }
  }
}

void TweenEngine::writeText(std::uint32_t i, float e, bool atEnd) {
  tween_detail::TextPayload& p = main_.payload[i].text;
  // The longer text sets the step count: typing 3 characters over 5 takes 5 steps, the last two
  // removing old characters.
  const std::uint32_t total = p.fromVisible > p.toVisible ? p.fromVisible : p.toVisible;
  // The small allowance keeps a character from showing a frame late when
  // summed frame times fall a hair short of its moment.
  std::uint32_t n = atEnd ? total : static_cast<std::uint32_t>(std::floor(e * total + 1e-3f));
  // Progress above 1 would otherwise count past the last character.
  if (n > total) n = total;
  // lastShown begins at -1, so the first write reaches the setter even with n = 0. After that,
  // frames that show no new character stop here.
  if (static_cast<std::int32_t>(n) == p.lastShown) return;
  p.lastShown = static_cast<std::int32_t>(n);

  Extras& ex = extras_[main_.extras[i]];
  ex.shown.assign(visiblePrefix(ex.textTo, n));
  // With n = 2, typing "xyz" over "abcde" shows "xy" followed by "cde".
  if (n < p.fromVisible) appendWithoutFirstVisible(ex.shown, ex.textFrom, n);
  ex.textSetter(std::string_view(ex.shown));
}

}  // namespace host
