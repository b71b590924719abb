#pragma once
// Registers the fork machines (PalletJack, ForkLifter) and the dump truck's
// tailgate (TruckScript) with their fields and operations.
namespace host {
class Registry;
}

namespace groundworks {

void registerForkMachineKinds(host::Registry& registry);

}  // namespace groundworks
