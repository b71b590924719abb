#pragma once
// The component kinds of host/physics, with their fields and operations.
namespace host {
class Registry;
void registerPhysicsKinds(Registry& registry);
}  // namespace host
