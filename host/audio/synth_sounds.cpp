/*
 * Computes sound effects and music as arithmetic on time, writing into a clip whose sample count
 * and rate the caller has set. Many sounds go through fill, which evaluates a function of the time
 * in seconds for each sample; tunes and music go through chord, one stretch of the clip at a time.
 * startUp, shutDown and lift run their own loops because they carry a phase from sample to sample.
 * A generator that needs noise seeds its own Noise, so no state outlives a call.
 */
#include "host/audio/synth_sounds.h"

#include <cmath>
#include <cstdint>

namespace host::synth {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

double timeOf(const AudioClip& c, std::size_t i) { return static_cast<double>(i) / c.sampleRate; }

// A fixed-seed noise source: the same clip always gets the same noise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {
    // The unsigned state wraps modulo 2^32, and its top 24 bits are scaled to the range from -1 to
    // just under 1. Seed 7 first gives state 1025555898, whose top bits are 4006077, so the result
    // is about -0.52.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }
  // One-pole low-passed noise: `smooth` near 1 gives a darker rumble.
  double low(double smooth) {
    // The two weights add up to 1, so the result keeps within the range of next(). Each call moves
    // the noise on by one step.
    held_ = smooth * held_ + (1.0 - smooth) * next();
    return held_;
  }

 private:
  std::uint32_t state_;
  double held_ = 0.0;
};

// Fills the clip with `f(t)` times a gain.
template <class F>
void fill(AudioClip& c, double gain, F f) {
  // Samples are visited in order, once each; functions that draw from a Noise rely on this to give
  // the same clip again.
  for (std::size_t i = 0; i < c.samples.size(); ++i)
    c.samples[i] = static_cast<float>(gain * f(timeOf(c, i)));
}

// A struck sound: a sharp attack decaying at `decay` per second.
double strike(double t, double decay) { return t < 0.0 ? 0.0 : std::exp(-t * decay); }

// Overwrites the samples from `from` up to, but not including, `to`, with time starting again at
// 0. Dividing the three sines by 3 keeps the peak within `gain`.
void chord(AudioClip& c, std::size_t from, std::size_t to, const double (&freqs)[3], double gain) {
  for (std::size_t i = from; i < to && i < c.samples.size(); ++i) {
    const double t = static_cast<double>(i - from) / c.sampleRate;
    const double span = static_cast<double>(to - from) / c.sampleRate;
    const double env = std::sin(kPi * t / span);  // fades in and out: no clicks
    double v = 0.0;
    for (double f : freqs) v += std::sin(kTau * f * t);
    c.samples[i] = static_cast<float>(gain * env * v / 3.0);
  }
}

void notes(AudioClip& c, const double (&tones)[3], double gain) {
  // Integer division can leave one or two samples at the end unwritten. At 44100 Hz a 0.9 s clip
  // has 39690 samples, so each note gets 13230.
  const std::size_t part = c.samples.size() / 3;
  for (std::size_t k = 0; k < 3; ++k) {
    // The tone is listed twice and its octave once, so they mix at 2/3 and 1/3.
    const double f[3] = {tones[k], tones[k] * 2.0, tones[k]};
    chord(c, k * part, (k + 1) * part, f, gain);
  }
}

}  // namespace

void click(AudioClip& c) {
  fill(c, 0.6, [](double t) { return strike(t, 90.0) * std::sin(kTau * 1800.0 * t); });
}

void complete(AudioClip& c) { notes(c, {523.25, 659.25, 783.99}, 0.4); }
void gameOver(AudioClip& c) { notes(c, {392.00, 311.13, 233.08}, 0.4); }

void menuMusic(AudioClip& c) {
  static const double chords[4][3] = {
      {261.63, 329.63, 392.00}, {220.00, 261.63, 329.63}, {174.61, 220.00, 261.63}, {196.00, 246.94, 293.66}};
  const std::size_t part = c.samples.size() / 4;
  for (std::size_t k = 0; k < 4; ++k) chord(c, k * part, (k + 1) * part, chords[k], 0.3);
}

void levelMusic(AudioClip& c) {
  static const double chords[6][3] = {{146.83, 220.00, 293.66}, {130.81, 196.00, 261.63},
                                      {110.00, 164.81, 220.00}, {116.54, 174.61, 233.08},
                                      {130.81, 196.00, 261.63}, {146.83, 185.00, 220.00}};
  const std::size_t part = c.samples.size() / 6;
  for (std::size_t k = 0; k < 6; ++k) chord(c, k * part, (k + 1) * part, chords[k], 0.12);
}

// Whole cycles of every partial fit the clip, so the loop has no seam.
void engine(AudioClip& c) {
  const double len = c.length();
  fill(c, 1.0, [len](double t) {
    const double f = 55.0;
    double v = 0.35 * std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2 * f * t) +
               0.1 * std::sin(kTau * 3 * f * t + 0.5);
    // Dividing by len gives eight swells a loop at any length. The 55 Hz hum does not adapt: it
    // needs a length that holds whole cycles, such as 1 s with 55.
    return v * (0.8 + 0.2 * std::sin(kTau * 8.0 / len * t));  // the firing rhythm
  });
}

void startUp(AudioClip& c) {
  Noise n(7);
  const double len = c.length();
  double phase = 0.0;
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    const double t = timeOf(c, i);
    // Rises from 20 Hz to 55 Hz, the pitch of engine, over the first 70% of the clip and then
    // holds it; in a 1.2 s clip the rise takes 0.84 s.
    const double f = 20.0 + 35.0 * std::min(1.0, t / (0.7 * len));  // the starter catches
    // Summing the phase step by step keeps the wave continuous while f changes; sin(kTau * f * t)
    // with a moving f would sweep further than f itself does.
    phase += kTau * f / c.sampleRate;
    const double env = std::min(1.0, t * 8.0) * std::min(1.0, (len - t) * 6.0);
    c.samples[i] = static_cast<float>(env * (0.4 * std::sin(phase) + 0.15 * std::sin(2 * phase) + 0.08 * n.low(0.9)));
  }
}

void shutDown(AudioClip& c) {
  const double len = c.length();
  double phase = 0.0;
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    const double t = timeOf(c, i);
    const double f = 55.0 - 35.0 * t / len;
    phase += kTau * f / c.sampleRate;
    c.samples[i] = static_cast<float>((1.0 - t / len) * (0.4 * std::sin(phase) + 0.15 * std::sin(2 * phase)));
  }
}

void hydraulic(AudioClip& c) {
  fill(c, 0.25, [](double t) {
    // The inner sine sways the phase of the 220 Hz tone by up to 0.6 radians, six times a second.
    // Whole-number frequencies let a 1 s loop close.
    return std::sin(kTau * 220.0 * t + 0.6 * std::sin(kTau * 6.0 * t)) + 0.5 * std::sin(kTau * 440.0 * t) +
           0.2 * std::sin(kTau * 660.0 * t);
  });
}

void clank(AudioClip& c) {
  const double beat = c.length() / 4.0;  // four links a loop
  fill(c, 0.35, [beat](double t) {
    // Time restarts at each beat, so all links sound alike. In a 0.5 s clip a beat lasts 0.125 s,
    // by which time the strike has decayed to e^-7.5, about 0.0006.
    const double s = std::fmod(t, beat);
    return strike(s, 60.0) * (std::sin(kTau * 900.0 * s) + 0.6 * std::sin(kTau * 1430.0 * s));
  });
}

void beep(AudioClip& c) {
  const double half = c.length() / 2.0;
  fill(c, 0.3, [half](double t) {
    if (t >= half) return 0.0;
    // Ramps of 5 ms at both ends of the tone prevent clicks.
    const double env = std::min(1.0, std::min(t, half - t) * 200.0);
    return env * std::sin(kTau * 1000.0 * t);
  });
}

void churn(AudioClip& c) {
  const double len = c.length();
  fill(c, 0.3, [len](double t) {
    const double turn = 0.6 + 0.4 * std::sin(kTau * 2.0 / len * t);  // two turns a loop
    return turn * (std::sin(kTau * 40.0 * t) + 0.5 * std::sin(kTau * 83.0 * t) + 0.3 * std::sin(kTau * 131.0 * t));
  });
}

void trolley(AudioClip& c) {
  fill(c, 0.25, [](double t) {
    return std::sin(kTau * 120.0 * t) + 0.5 * std::sin(kTau * 240.0 * t) + 0.2 * std::sin(kTau * 360.0 * t);
  });
}

void dig(AudioClip& c) {
  Noise n(11);
  // The generator is captured by reference, so its state advances between samples. The ramp
  // reaches full level after 1/60 s.
  fill(c, 0.7, [&n](double t) { return std::min(1.0, t * 60.0) * strike(t, 9.0) * n.low(0.8); });
}

void pour(AudioClip& c) {
  Noise n(13);
  const double len = c.length();
  fill(c, 0.5, [&n, len](double t) { return std::sin(kPi * t / len) * n.low(0.6); });
}

void splash(AudioClip& c) {
  Noise n(17);
  fill(c, 0.5, [&n](double t) {
    const double bubble = std::sin(kTau * (300.0 + 500.0 * std::exp(-t * 6.0)) * t);
    return strike(t, 6.0) * (0.6 * n.low(0.3) + 0.4 * bubble);
  });
}

void crack(AudioClip& c) {
  Noise n(19);
  // The noise dies much faster than the 60 Hz body: after 0.1 s their factors are about 0.05 and
  // 0.27.
  fill(c, 0.8, [&n](double t) { return strike(t, 30.0) * n.next() + strike(t, 8.0) * 0.6 * std::sin(kTau * 60.0 * t); });
}

void thud(AudioClip& c) {
  Noise n(23);
  fill(c, 0.8, [&n](double t) { return strike(t, 14.0) * (std::sin(kTau * 70.0 * t) + 0.2 * n.low(0.7)); });
}

void lift(AudioClip& c) {
  const double len = c.length();
  double phase = 0.0;
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    const double t = timeOf(c, i);
    // Glides from 300 to 500 Hz, with the phase summed as in startUp.
    phase += kTau * (300.0 + 200.0 * t / len) / c.sampleRate;
    const double env = std::sin(kPi * t / len);
    c.samples[i] = static_cast<float>(0.3 * env * (std::sin(phase) + 0.4 * std::sin(3 * phase)));
  }
}

void tailgate(AudioClip& c) {
  fill(c, 0.5, [](double t) {
    const double second = t - 0.35;  // the gate swings, then stops against its chains
    // Until 0.35 s `second` is negative and strike returns 0, so the second hit is silent before
    // its time.
    return strike(t, 25.0) * std::sin(kTau * 500.0 * t) + strike(second, 20.0) * std::sin(kTau * 380.0 * second);
  });
}

}  // namespace host::synth
