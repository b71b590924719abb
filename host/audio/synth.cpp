#include "host/audio/synth.h"

#include "host/audio/synth_sounds.h"

namespace host {
namespace {

struct Recipe {
  std::string_view name;
  double seconds;
  void (*make)(AudioClip&);
};

// Every clip the game makes, with its length. Loops ("engine", "hydraulic",
// "clank", "beep", "churn", "trolley" and the music) hold whole cycles of
// everything in them, so they go round without a seam.
const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> all = {
      {"click", 0.06, synth::click},         {"engine", 1.0, synth::engine},
      {"music", 8.0, synth::menuMusic},      {"complete", 0.9, synth::complete},
      {"gameover", 1.2, synth::gameOver},    {"music_level", 12.0, synth::levelMusic},
      {"startup", 1.2, synth::startUp},      {"shutdown", 0.8, synth::shutDown},
      {"hydraulic", 1.0, synth::hydraulic},  {"clank", 0.5, synth::clank},
      {"beep", 1.0, synth::beep},            {"churn", 2.0, synth::churn},
      {"trolley", 1.0, synth::trolley},      {"dig", 0.5, synth::dig},
      {"pour", 1.2, synth::pour},            {"splash", 0.6, synth::splash},
      {"crack", 0.5, synth::crack},          {"thud", 0.35, synth::thud},
      {"lift", 0.6, synth::lift},            {"tailgate", 0.7, synth::tailgate},
  };
  return all;
}

}  // namespace

const std::vector<std::string_view>& synthesizedClipNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Recipe& r : recipes()) n.push_back(r.name);
    return n;
  }();
  return names;
}

ClipPtr synthesizeClip(std::string_view name, int rate) {
  for (const Recipe& r : recipes()) {
    if (r.name != name) continue;
    auto c = std::make_shared<AudioClip>();
    c->name = std::string(name);
    c->sampleRate = rate;
    c->samples.resize(static_cast<std::size_t>(r.seconds * rate));
    r.make(*c);
    return c;
  }
  return nullptr;
}

}  // namespace host
