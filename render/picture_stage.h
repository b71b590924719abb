#pragma once
// The stage for a picture of a model (a machine on a mode card): a copy of
// the model's visible meshes, in a scene of their own, and a camera that
// frames them from the front, to the right and above, the way a catalogue
// shows a machine. The model may well be inactive, a prefab instance kept in
// a menu only for its picture: the copy reads its mesh renderers' own fields
// (mesh, colours, material, texture) and wakes in the picture's scene, so
// the model itself is left as it was. Children switched off in the model
// (a spare tool) stay out of the picture.
#include "host/core/math.h"

namespace host {
class Scene;
class SceneObject;
}  // namespace host

namespace render {

// `scene` should be empty; `aspect` is the picture's width over its height.
// False when the model has no mesh to show (nothing is staged then).
bool stagePicture(const host::SceneObject& model, host::Scene& scene, float aspect);

}  // namespace render
