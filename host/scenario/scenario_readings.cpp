/*
 * Turns a reading's name into a value taken from the running engine. One table ties each name to
 * its target and its shape; the reader uses it through readingNamed() and readingValueFits() to
 * refuse a step early, and takeReading() uses the same row to choose where to look. Values leave
 * as plain JSON numbers, flags, texts or arrays, in the component order that the shape check
 * expects. Nothing here changes the game, and a reading that can't be taken comes back as false
 * with a reason.
 */
#include "host/scenario/scenario_readings.h"

#include <array>
#include <cmath>

#include "host/engine/engine.h"
#include "host/kits/mesh_renderer.h"

namespace host {
namespace {

using nlohmann::json;
using T = ReadingTarget;
using S = ReadingShape;

// A new row also needs a branch in the function for its target, since pose() and gameReading() end
// in a default, and the enabled flag is returned for a component whatever the name. The array's
// size must equal the number of rows: a spare one would have a null name, which readingNamed()
// can't compare.
constexpr std::array<Reading, 15> kReadings = {{
    {"position", T::Object, S::Vec3},
    {"localPosition", T::Object, S::Vec3},
    {"rotation", T::Object, S::Quaternion, AngleForm::Quaternion},
    {"localRotation", T::Object, S::Quaternion, AngleForm::Quaternion},
    {"eulerAngles", T::Object, S::Vec3, AngleForm::Degrees},
    {"localEulerAngles", T::Object, S::Vec3, AngleForm::Degrees},
    {"lossyScale", T::Object, S::Vec3},
    {"localScale", T::Object, S::Vec3},
    {"tag", T::Object, S::Text},
    {"exists", T::Object, S::Flag},
    {"enabled", T::Component, S::Flag},
    {"textureOffset", T::Object, S::Vec2},
    {"timeScale", T::Game, S::Number},
    {"listenerPaused", T::Game, S::Flag},
    {"listenerEnabled", T::Game, S::Flag},
}};

json vec(Vec2 v) { return json::array({v.x, v.y}); }
json vec(Vec3 v) { return json::array({v.x, v.y, v.z}); }
// w goes last, as in the [x, y, z, w] that a scenario writes.
json quat(Quat q) { return json::array({q.x, q.y, q.z, q.w}); }

// The length must be exactly n, so [1, 2] is no Vec3 and [1, 2, 3, 4] is none either.
bool numbers(const json& j, std::size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (const json& e : j)
    if (!e.is_number() || !std::isfinite(e.get<double>())) return false;
  return true;
}

// Gone, or on its way out at the end of this frame with its whole subtree.
bool exists(const SceneObject* o) {
  // Walks up through the parents, since a pending destroy on one of them takes this object too. A
  // null pointer would skip the loop and give true, so the caller tests for null first.
  for (; o; o = o->parent())
    if (o->destroyPending()) return false;
  return true;
}

json pose(std::string_view name, const Transform& t) {
  if (name == "position") return vec(t.position());
  if (name == "localPosition") return vec(t.localPosition());
  if (name == "rotation") return quat(t.rotation());
  if (name == "localRotation") return quat(t.localRotation());
  if (name == "eulerAngles") return vec(t.eulerAngles());
  if (name == "localEulerAngles") return vec(t.localEulerAngles());
  if (name == "lossyScale") return vec(t.lossyScale());
  // What is left is localScale; another name that reached this line would get the scale as well.
  return vec(t.localScale());
}

// "exists" is answered before the null test, because a missing object is a valid answer for it and
// an error for the others.
bool objectReading(std::string_view name, const ReadingPlace& at, json& out, std::string& error) {
  if (name == "exists") {
    out = at.object && exists(at.object);
    return true;
  }
  if (!at.object) return error = "no such object", false;
  if (name == "tag") {
    out = at.object->tag();
    return true;
  }
  if (name == "textureOffset") {
    const MeshRenderer* r = at.object->getComponent<MeshRenderer>();
    if (!r) return error = "it has no MeshRenderer", false;
    out = vec(r->material().textureOffset(at.slot));
    return true;
  }
  out = pose(name, at.object->transform());
  return true;
}

json gameReading(std::string_view name, const Engine& e) {
  if (name == "timeScale") return e.clock.timeScale();
  if (name == "listenerPaused") return e.audio.mixer.paused();
  // The remaining name is listenerEnabled.
  return e.audio.mixer.listenerEnabled();
}

}  // namespace

// The pointer leads into the static table, so it stays valid and the caller does not own it. Null
// means that the name is unknown; case matters.
const Reading* readingNamed(std::string_view name) {
  for (const Reading& r : kReadings)
    if (name == r.name) return &r;
  return nullptr;
}

std::string readingNames() {
  std::string out;
  for (const Reading& r : kReadings) out += (out.empty() ? "" : ", ") + std::string(r.name);
  return out;
}

bool readingIsNumeric(const Reading& r) { return r.shape != S::Flag && r.shape != S::Text; }

// Writes error only when the value does not fit. Types are not converted: 1 is no flag, and "1" is
// no number.
bool readingValueFits(const Reading& r, const json& value, std::string& error) {
  switch (r.shape) {
    case S::Number:
      if (value.is_number() && std::isfinite(value.get<double>())) return true;
      return error = "expected a number", false;
    case S::Flag:
      return value.is_boolean() || (error = "expected true or false", false);
    case S::Text:
      return value.is_string() || (error = "expected a text", false);
    case S::Vec2:
      return numbers(value, 2) || (error = "expected [x, y]", false);
    case S::Vec3:
      return numbers(value, 3) || (error = "expected [x, y, z]", false);
    case S::Quaternion:
      return numbers(value, 4) || (error = "expected a quaternion [x, y, z, w]", false);
  }
  return false;
}

// On failure out keeps what it held and error is set, so callers must look at the result before
// using out.
bool takeReading(const Reading& r, const ReadingPlace& at, json& out, std::string& error) {
  switch (r.target) {
    case T::Game:
      out = gameReading(r.name, at.engine);
      return true;
    case T::Component:
      if (!at.component) return error = "no such component", false;
      // The name is not looked at, as enabled is the one component reading in the table.
      out = at.component->enabled();
      return true;
    case T::Object:
      return objectReading(r.name, at, out, error);
  }
  return false;
}

}  // namespace host
