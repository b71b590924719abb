#pragma once
namespace host {
class Registry;
// AudioSource, AudioListener.
void registerAudioKinds(Registry& registry);
}  // namespace host
