/*
 * Computes four named clips from sine waves. synthesizeClip picks the length, blank allocates
 * zeroed samples, and a filler writes them in place; music and complete cut the clip into equal
 * parts and hand each to chord. A new clip needs both a branch in synthesizeClip and an entry in
 * synthesizedClipNames.
 */
#include "host/audio/synth.h"

#include <cmath>

namespace host {
namespace {

constexpr double kTau = 6.283185307179586;

std::shared_ptr<AudioClip> blank(std::string_view name, int rate, double seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = std::string(name);
  c->sampleRate = rate;
  c->samples.resize(static_cast<std::size_t>(seconds * rate));
  return c;
}

void click(AudioClip& c) {
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    const double t = static_cast<double>(i) / c.sampleRate;
    // The decay has fallen to exp(-5.4), about 0.0045, at the end of the 0.06 s clip, so it stops
    // close to silence.
    c.samples[i] = static_cast<float>(0.6 * std::exp(-t * 90.0) * std::sin(kTau * 1800.0 * t));
  }
}

// Whole cycles of every partial fit the clip, so the loop has no seam.
void engine(AudioClip& c) {
  const double len = c.length();
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    const double t = static_cast<double>(i) / c.sampleRate;
    const double f = 55.0;
    double v = 0.35 * std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2 * f * t) +
               0.1 * std::sin(kTau * 3 * f * t + 0.5);
    // Eight swells per clip whatever its length, swinging the level between 0.6 and 1.0.
    v *= 0.8 + 0.2 * std::sin(kTau * 8.0 / len * t);  // the firing rhythm
    c.samples[i] = static_cast<float>(v);
  }
}

void chord(AudioClip& c, std::size_t from, std::size_t to, const double (&freqs)[3], double gain) {
  for (std::size_t i = from; i < to && i < c.samples.size(); ++i) {
    // Time restarts with the part, so each chord begins at phase zero with its envelope at zero.
    const double t = static_cast<double>(i - from) / c.sampleRate;
    const double span = static_cast<double>(to - from) / c.sampleRate;
    const double env = std::sin(3.141592653589793 * t / span);  // fades in and out: no clicks
    double v = 0.0;
    for (double f : freqs) v += std::sin(kTau * f * t);
    // Dividing by the three partials keeps the peak within gain.
    c.samples[i] = static_cast<float>(gain * env * v / 3.0);
  }
}

void music(AudioClip& c) {
  static const double chords[4][3] = {
      {261.63, 329.63, 392.00}, {220.00, 261.63, 329.63}, {174.61, 220.00, 261.63}, {196.00, 246.94, 293.66}};
  const std::size_t part = c.samples.size() / 4;
  for (std::size_t k = 0; k < 4; ++k) chord(c, k * part, (k + 1) * part, chords[k], 0.3);
}

void complete(AudioClip& c) {
  static const double notes[3] = {523.25, 659.25, 783.99};
  const std::size_t part = c.samples.size() / 3;
  for (std::size_t k = 0; k < 3; ++k) {
    // The note is listed twice, so it sounds at twice the strength of its octave.
    const double f[3] = {notes[k], notes[k] * 2.0, notes[k]};
    chord(c, k * part, (k + 1) * part, f, 0.4);
  }
}

}  // namespace

const std::vector<std::string_view>& synthesizedClipNames() {
  static const std::vector<std::string_view> names{"click", "engine", "music", "complete"};
  return names;
}

ClipPtr synthesizeClip(std::string_view name, int rate) {
  if (name == "click") {
    auto c = blank(name, rate, 0.06);
    click(*c);
    return c;
  }
  if (name == "engine") {
    auto c = blank(name, rate, 1.0);
    engine(*c);
    return c;
  }
  if (name == "music") {
    auto c = blank(name, rate, 8.0);
    music(*c);
    return c;
  }
  if (name == "complete") {
    auto c = blank(name, rate, 0.9);
    complete(*c);
    return c;
  }
  return nullptr;
}

}  // namespace host
