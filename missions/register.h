#pragma once
namespace host {
class Registry;
}

namespace groundworks {
// The missions' kinds: mission setup (MissionAI).
void registerMissionKinds(host::Registry& registry);
}  // namespace groundworks
