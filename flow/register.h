#pragma once
namespace host {
class Registry;
}

namespace groundworks {
// The level flow's kinds: relays, analytics, roster, briefing, the level
// flow controller and the fade.
void registerFlowKinds(host::Registry& registry);
}  // namespace groundworks
