#pragma once
// Readings: what a scenario can see of the game beyond component fields, by
// name ("of" in the read, waitValue and expectValue steps):
//
//   position, localPosition            [x, y, z] of an object (world, local)
//   rotation, localRotation            quaternion [x, y, z, w]
//   eulerAngles, localEulerAngles      degrees, each read back in [0, 360)
//   lossyScale, localScale             [x, y, z]
//   tag                                text
//   exists                             true until the object is destroyed
//   enabled                            a component's own enabled flag
//   textureOffset                      [x, y] of a MeshRenderer's material
//                                      (slot "_MainTex" unless the step names one)
//   timeScale                          the global time scale
//   listenerPaused, listenerEnabled    the audio listener's pause and switch
//
// The table says what each needs (nothing, an object at a path, or a
// component), so the reader can refuse a step that lacks it before a frame runs.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/scenario/scenario_compare.h"

namespace host {

class Component;
class Engine;
class SceneObject;

enum class ReadingTarget { Game, Object, Component };
enum class ReadingShape { Number, Flag, Text, Vec2, Vec3, Quaternion };

struct Reading {
  const char* name;
  ReadingTarget target;
  ReadingShape shape;
  AngleForm angles = AngleForm::None;
};

const Reading* readingNamed(std::string_view name);
// "position, localPosition, ...", for messages.
std::string readingNames();

// Checks that `value` has the reading's shape ("expected [x, y, z]").
bool readingValueFits(const Reading& r, const nlohmann::json& value, std::string& error);
// Near and between compare numbers; a flag or a text has none.
bool readingIsNumeric(const Reading& r);

// Where a reading is taken: the object at the step's path (null when there is
// none: "exists" reads false, the others fail), or the step's component.
struct ReadingPlace {
  const Engine& engine;
  const SceneObject* object = nullptr;
  const Component* component = nullptr;
  std::string slot;  // textureOffset: the texture slot
};

// The reading's value as JSON; false with `error` saying why there is none.
bool takeReading(const Reading& r, const ReadingPlace& at, nlohmann::json& out, std::string& error);

}  // namespace host
