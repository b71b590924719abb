#pragma once
// The kinds of the bulldozer, the concrete mixer truck and the concrete pump,
// registered with the other machines by registerMachineKinds.
namespace host {
class Registry;
}

namespace groundworks {

void registerEarthworksKinds(host::Registry& registry);

}  // namespace groundworks
