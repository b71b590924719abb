#pragma once
// The component kinds of host/kits, with their fields and operations.
namespace host {
class Registry;
void registerKitKinds(Registry& registry);
}  // namespace host
