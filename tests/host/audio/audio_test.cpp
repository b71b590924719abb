// Audio sources keep their state in headless runs: what plays, from where,
// for how long, at what volume.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "host/audio/audio_listener.h"
#include "host/audio/audio_source.h"
#include "host/audio/synth.h"
#include "host/audio/wav.h"
#include "host/engine/engine.h"

namespace host {
namespace {

// Members are built in the order written, so engine has to stay first: o and src are references to
// things made inside it.
struct AudioFixture {
  Engine engine;
  SceneObject& o = engine.scene.createObject("Speaker");
  AudioSource& src = o.addComponent<AudioSource>();
  // One frame is 0.1 s, so frames(5) moves the sound on by half a second.
  void frames(int n) {
    for (int i = 0; i < n; ++i) runFrame(engine, 0.1);
  }
};

TEST(AudioSource, PlaysAClipForItsLengthThenStops) {
  AudioFixture f;  // "complete" lasts 0.9 s
  f.src.setClip({"complete"});
  f.src.play();
  EXPECT_TRUE(f.src.isPlaying());
  f.frames(5);
  // Five steps of 0.1 s add up with rounding, hence the tolerance.
  EXPECT_NEAR(f.src.time(), 0.5f, 1e-4f);
  f.src.play();  // from the start again
  EXPECT_FLOAT_EQ(f.src.time(), 0.0f);
  // 10 frames make 1.0 s, just past the 0.9 s clip.
  f.frames(10);
  EXPECT_FALSE(f.src.isPlaying());
}

TEST(AudioSource, ALoopGoesRoundAndStopEndsIt) {
  AudioFixture f;  // "engine" lasts 1 s
  f.src.setClip({"engine"});
  f.src.setLoop(true);
  f.src.play();
  // 1.5 s in a clip of 1 s is one full round plus 0.5 s, so the time read below is the place in
  // the clip, not the total played.
  f.frames(15);
  EXPECT_TRUE(f.src.isPlaying());
  EXPECT_NEAR(f.src.time(), 0.5f, 1e-4f);
  f.src.stop();
  EXPECT_FALSE(f.src.isPlaying());
}

TEST(AudioSource, AOneShotLeavesTheOwnClipAloneAndTheListenerPausesBoth) {
  AudioFixture f;
  f.src.setClip({"music"});
  f.src.play();
  f.src.playOneShot({"click"});
  // The one-shot gets a voice of its own beside the music instead of replacing it.
  EXPECT_EQ(f.engine.audio.mixer.voiceCount(), 2u);
  EXPECT_EQ(f.src.clip().name, "music");
  AudioListener& ears = f.o.addComponent<AudioListener>();
  ears.setPause(true);
  // A whole second passes while paused, far longer than the click, yet both voices must still be
  // there and the music still at 0.
  f.frames(10);
  EXPECT_FLOAT_EQ(f.src.time(), 0.0f);
  EXPECT_EQ(f.engine.audio.mixer.voiceCount(), 2u);
  ears.setPause(false);
  f.frames(1);
  EXPECT_TRUE(f.src.isPlaying());                    // brings the mixer up to date
  EXPECT_EQ(f.engine.audio.mixer.voiceCount(), 1u);  // the 0.06 s click is over
}

TEST(AudioSource, VolumeIsClampedAndSwitchingOffStops) {
  AudioFixture f;
  f.src.setVolume(1.5f);
  EXPECT_FLOAT_EQ(f.src.volume(), 1.0f);
  f.src.setVolume(-1.0f);
  EXPECT_FLOAT_EQ(f.src.volume(), 0.0f);
  f.src.setClip({"engine"});
  f.src.setLoop(true);
  // A source starts out enabled, so it has to go off first for the next line to be a real
  // switch-on. No play() is called in between.
  f.src.setEnabled(false);
  f.src.setEnabled(true);  // plays on enable, as a motor sound does
  EXPECT_TRUE(f.src.isPlaying());
  f.src.setEnabled(false);
  EXPECT_FALSE(f.src.isPlaying());
  f.src.play();  // a switched-off source stays silent
  EXPECT_FALSE(f.src.isPlaying());
}

TEST(AudioSource, AMissingClipPlaysNothingAndSaysSoOnce) {
  AudioFixture f;
  std::vector<std::string> lines;
  f.engine.log.addSink([&](const LogLine& l) { lines.push_back(l.text); });
  f.src.setClip({"../../etc/passwd"});
  f.src.play();
  f.src.play();
  EXPECT_FALSE(f.src.isPlaying());
  // Two play() calls, one line: the second failure is not logged again.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("not a plain name"), std::string::npos);
}

TEST(Wav, DecodesSixteenBitStereoToMono) {
  // Appends the low n bytes of v, lowest byte first as WAV stores them: 32000 in 4 bytes becomes
  // 00 7D 00 00.
  auto le = [](std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  std::string b = "RIFF";
  // The RIFF size counts what follows it: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
  // header, then 8 bytes of samples.
  le(b, 36 + 8, 4);
  b += "WAVEfmt ";
  // In order: chunk size 16, PCM, 2 channels, 8000 Hz, 32000 bytes a second (8000 * 4), 4 bytes a
  // frame, 16 bits a sample.
  le(b, 16, 4), le(b, 1, 2), le(b, 2, 2), le(b, 8000, 4), le(b, 32000, 4), le(b, 4, 2), le(b, 16, 2);
  b += "data";
  le(b, 8, 4);
  // Samples are signed and scaled by 32768: 16384 gives 0.5, and 0xC000 is -16384, so -0.5.
  le(b, 16384, 2), le(b, 0, 2), le(b, 0xC000, 2), le(b, 0xC000, 2);  // (0.5, 0), (-0.5, -0.5)
  std::string error;
  ClipPtr c = decodeWav(b, "beep", error);
  ASSERT_TRUE(c) << error;
  ASSERT_EQ(c->samples.size(), 2u);
  // Mono is the mean of both channels: (0.5 + 0) / 2 = 0.25.
  EXPECT_FLOAT_EQ(c->samples[0], 0.25f);
  EXPECT_FLOAT_EQ(c->samples[1], -0.5f);
  // Byte 40 is the low byte of the data size: 12 bytes of RIFF header, 24 of fmt chunk and the 4
  // letters "data" come before it.
  b[40] = 100;  // the data chunk now claims more bytes than there are
  EXPECT_FALSE(decodeWav(b, "beep", error));
  EXPECT_NE(error.find("runs past the end"), std::string::npos) << error;
}

// Float files can hold values past full scale, infinities and NaNs (the WAV
// fuzz target found the first): a clip keeps its samples in [-1, 1], and a
// value that is no number at all is silence rather than a poisoned mix.
TEST(Wav, FloatSamplesStayWithinFullScale) {
  auto le = [](std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const float in[] = {0.25f, 1.5f, -2.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()};
  const float out[] = {0.25f, 1.0f, -1.0f, 0.0f, 0.0f};
  const std::uint32_t bytes = sizeof in;
  std::string b = "RIFF";
  le(b, 36 + bytes, 4);
  b += "WAVEfmt ";
  le(b, 16, 4), le(b, 3, 2), le(b, 1, 2), le(b, 8000, 4), le(b, 32000, 4), le(b, 4, 2), le(b, 32, 2);
  b += "data";
  le(b, bytes, 4);
  for (float v : in) {
    std::uint32_t raw;
    std::memcpy(&raw, &v, sizeof raw);
    le(b, raw, 4);
  }
  std::string error;
  ClipPtr c = decodeWav(b, "odd", error);
  ASSERT_TRUE(c) << error;
  ASSERT_EQ(c->samples.size(), std::size(out));
  for (std::size_t i = 0; i < std::size(out); ++i) EXPECT_EQ(c->samples[i], out[i]) << "sample " << i;
}

TEST(Synth, EveryNamedClipHasSound) {
  for (std::string_view n : synthesizedClipNames()) {
    ClipPtr c = synthesizeClip(n);
    ASSERT_TRUE(c) << n;
    EXPECT_GT(c->length(), 0.0);
  }
  EXPECT_FALSE(synthesizeClip("nothing"));
}

}  // namespace
}  // namespace host
