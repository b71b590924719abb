#pragma once
namespace host {
class Registry;
}

namespace groundworks {
// The machines' kinds: excavator, grapple hook, wheel-loader bucket.
void registerMachineKinds(host::Registry& registry);
}  // namespace groundworks
