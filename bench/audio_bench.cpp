// MixerFrame/N: what the audio device's callback costs to mix one frame's
// worth of sound (1/60 s at 48 kHz, stereo) with N looping voices, each at
// its own pitch, pan and distance gain. Goal: under 0.1 ms with 32 voices.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/audio/mixer.h"
#include "host/audio/synth.h"

namespace {

void MixerFrame(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  host::AudioMixer mixer;
  mixer.setRealtime(true);
  const host::ClipPtr clips[] = {host::synthesizeClip("engine", 48000), host::synthesizeClip("hydraulic", 48000),
                                 host::synthesizeClip("music", 48000), host::synthesizeClip("clank", 48000)};
  for (int i = 0; i < voices; ++i) {
    const host::VoiceId v = mixer.start(clips[i % 4], 0.5f, true);
    mixer.setPitch(v, 0.8f + 0.02f * static_cast<float>(i));
    mixer.setPlacement(v, -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(voices), 0.7f);
  }
  constexpr int kFrames = 48000 / 60;
  std::vector<float> out(2 * kFrames);
  for (auto _ : state) {
    mixer.renderStereo(out.data(), kFrames, 48000);
    benchmark::DoNotOptimize(out.data());
  }
}

}  // namespace

BENCHMARK(MixerFrame)->Arg(1)->Arg(32)->Unit(benchmark::kMicrosecond);
