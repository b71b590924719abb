#pragma once
// Second step of prepare(): converts every field value of the expanded tree
// to its C++ form, resolves references by path, checks editor-wired events
// against the operations of their targets and required references, and fills
// the PreparedScene. Faults go to `faults`; the scene is only usable when
// none were added.
#include "host/content/kind_relations.h"
#include "host/content/prepared_scene.h"
#include "host/content/scene_tree.h"

namespace host::content {

// Reference paths, relative to the object holding the field:
//   "/Level/Arm"  from the top of the scene being loaded
//   "Arm/Bucket"  a child of the holder, then its child
//   "../Sibling"  up one, then down; "." is the holder itself
// Fails when a step names no object, or two siblings that share its name.
std::int32_t resolvePath(const SceneTree& tree, std::string_view path, std::int32_t holder,
                         std::string& why);

void resolveFields(const Registry& registry, const KindRelations& relations, SceneTree& tree,
                   Faults& faults, PreparedScene& out);

}  // namespace host::content
