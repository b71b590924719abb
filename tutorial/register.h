#pragma once
namespace host {
class Registry;
}

namespace groundworks {
// The first-play tutorial's kinds.
void registerTutorialKinds(host::Registry& registry);
}  // namespace groundworks
