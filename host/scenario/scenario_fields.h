#pragma once
// Field values as scenario steps write and compare them: JSON values in the
// form scene files use (numbers, texts, [x, y, z] vectors, [r, g, b, a]
// colours, object paths for references, lists as arrays).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/scene/registry.h"

namespace host {

class Scene;

// The object at "Root/Child/Grandchild" whether active or not; a plain name
// finds a root of that name first, then any object of that name. A leading
// '/' is allowed, as in scene files.
SceneObject* findObjectByPath(const Scene& scene, std::string_view path);

// The object a finger can touch at `path`: an active one, found as the game
// finds objects (Scene::find), with the same leading '/' allowed.
SceneObject* findActiveObjectByPath(const Scene& scene, std::string_view path);

// Writes `value` into `field` of `component`; references are resolved by path
// in `scene`. Nothing is written when it returns false.
bool writeField(const Field& field, Component& component, const nlohmann::json& value,
                const Scene& scene, std::string& error);

// The field's current value as JSON (references as paths, null when empty or dead).
nlohmann::json readField(const Field& field, Component& component);

// `expected` (as a scenario writes it) read in the field's form, so that
// [1, 0, 0] and [1, 0, 0, 1] compare equal for a colour. False when its shape is wrong.
bool canonicalValue(const FieldType& type, const nlohmann::json& expected, nlohmann::json& out,
                    std::string& error);

// Equal values; numbers within a small tolerance, as floats drift in the last digits.
bool sameValue(const nlohmann::json& a, const nlohmann::json& b);

}  // namespace host
