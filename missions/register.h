#pragma once
namespace host {
class Registry;
}

namespace groundworks {
// The missions' kinds: mission setup and its meter (MissionAI), ProgressBar.
void registerMissionKinds(host::Registry& registry);
}  // namespace groundworks
