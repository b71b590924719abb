// What a player hears, measured: the mixer is rendered offline into a stereo
// buffer and its levels are read, rather than its waveform compared. The
// engine is louder and higher at full throttle, the hydraulic whine sounds
// exactly while a joint moves, a far source is quieter than a near one, a
// source on the right is louder on the right, and volumes scale the output.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/audio/audio.h"
#include "host/audio/audio_listener.h"
#include "host/audio/audio_source.h"
#include "host/kits/contact_sound.h"
#include "host/kits/engine_sound.h"
#include "host/kits/motion_sound.h"
#include "host/kits/vehicle_controller.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

constexpr int kRate = 22050;

struct Heard {
  double left = 0.0, right = 0.0;  // RMS of each side
  double crossings = 0.0;          // zero crossings a second: how high it sounds
  double rms() const { return std::sqrt((left * left + right * right) / 2.0); }
};

// Renders `seconds` of what plays now.
Heard listen(Engine& engine, double seconds = 0.25) {
  const int frames = static_cast<int>(seconds * kRate);
  std::vector<float> buffer(2 * static_cast<std::size_t>(frames));
  engine.audio.mixer.renderStereo(buffer.data(), frames, kRate);
  Heard h;
  int crossings = 0;
  for (int i = 0; i < frames; ++i) {
    const float l = buffer[2 * i], r = buffer[2 * i + 1];
    h.left += l * l;
    h.right += r * r;
    if (i > 0 && (buffer[2 * (i - 1)] < 0.0f) != (l < 0.0f)) ++crossings;
  }
  h.left = std::sqrt(h.left / frames);
  h.right = std::sqrt(h.right / frames);
  h.crossings = crossings / seconds;
  return h;
}

struct SoundWorld : KitsFixture {
  SceneObject& ears = engine.scene.createObject("Ears");
  SoundWorld() {
    ears.addComponent<AudioListener>();
    engine.audio.mixer.setRealtime(true);  // voices move with what is rendered
  }
  AudioSource& source(SceneObject& on, const char* clip, bool loop, bool spatial) {
    auto& s = on.addComponent<AudioSource>();
    s.setClip(ClipRef{clip});
    s.setLoop(loop);
    s.setSpatial(spatial);
    s.setPlayOnAwake(false);
    return s;
  }
};

TEST(Sound, TheEngineIsLouderAndHigherAtFullThrottleThanAtIdle) {
  SoundWorld w;
  w.ground();
  SceneObject& machine = w.engine.scene.createObject("Dozer");
  machine.transform().setLocalPosition({0, 1, 0});
  w.box("Chassis", {0, 0.5f, 0}, {2, 1, 4}, &machine);
  machine.addComponent<Rigidbody>().mass = 1000.0f;
  machine.addComponent<VehicleController>().tracked = true;
  auto& sound = machine.addComponent<EngineSound>();
  sound.engine = &w.source(machine, "engine", true, false);
  sound.startClip = ClipRef{};
  w.seconds(1.0);
  const Heard idle = listen(w.engine);
  w.input.setAxis("Throttle", 1.0f);
  w.seconds(1.0);
  const Heard full = listen(w.engine);
  EXPECT_GT(idle.rms(), 0.01) << "the engine idles audibly";
  EXPECT_GT(full.rms(), idle.rms() * 1.5);
  EXPECT_GT(full.crossings, idle.crossings * 1.3);
  // Control passing away stops the hum; the engine running down is heard,
  // then nothing.
  machine.getComponent<VehicleController>()->setDrivingEnabled(false);
  w.seconds(0.1);
  EXPECT_GT(listen(w.engine, 1.0).rms(), 0.01) << "the stop";
  EXPECT_LT(listen(w.engine).rms(), 1e-4);
}

TEST(Sound, TheHydraulicWhineSoundsExactlyWhileAJointMoves) {
  SoundWorld w;
  SceneObject& machine = w.engine.scene.createObject("Excavator");
  SceneObject& boom = w.engine.scene.createObject("Boom", &machine);
  auto& whine = machine.addComponent<MotionSound>();
  whine.sound = &w.source(machine, "hydraulic", true, false);
  whine.parts.push_back(&boom.transform());
  w.seconds(0.5);
  EXPECT_LT(listen(w.engine).rms(), 1e-4) << "still: silent";
  float angle = 0.0f;
  for (int i = 0; i < 30; ++i) {
    angle += 0.4f;  // one joint step a frame
    boom.transform().setLocalEulerAngles({angle, 0, 0});
    runFrame(w.engine, 1.0 / 60.0);
  }
  EXPECT_TRUE(whine.moving());
  EXPECT_GT(listen(w.engine, 0.05).rms(), 0.02) << "moving: the whine";
  w.seconds(0.3);
  EXPECT_LT(listen(w.engine).rms(), 1e-4) << "at rest again: silent";
}

TEST(Sound, PlacedSourcesFadeWithDistanceAndPanToTheirSide) {
  struct Case {
    Vec3 at;
    const char* what;
  };
  auto heardFrom = [](Vec3 at) {
    SoundWorld w;
    SceneObject& o = w.engine.scene.createObject("Source");
    o.transform().setLocalPosition(at);
    w.source(o, "engine", true, true).play();
    runFrame(w.engine, 1.0 / 60.0);
    return listen(w.engine);
  };
  const Heard near = heardFrom({0, 0, 3});
  const Heard far = heardFrom({0, 0, 30});
  const Heard beyond = heardFrom({0, 0, 80});
  const Heard right = heardFrom({5, 0, 0});
  const Heard left = heardFrom({-5, 0, 0});
  EXPECT_GT(near.rms(), far.rms() * 3.0);
  EXPECT_LT(beyond.rms(), 1e-6) << "past the far distance nothing is heard";
  EXPECT_NEAR(near.left, near.right, near.left * 0.05) << "ahead: centred";
  EXPECT_GT(right.right, right.left * 5.0);
  EXPECT_GT(left.left, left.right * 5.0);
}

TEST(Sound, TheListenerFollowsTheCameraItSitsOn) {
  SoundWorld w;
  SceneObject& o = w.engine.scene.createObject("Source");
  o.transform().setLocalPosition({5, 0, 0});
  w.source(o, "engine", true, true).play();
  runFrame(w.engine, 1.0 / 60.0);
  const Heard before = listen(w.engine);
  w.ears.transform().setLocalEulerAngles({0, 180, 0});  // the camera turns round
  runFrame(w.engine, 1.0 / 60.0);
  const Heard after = listen(w.engine);
  EXPECT_GT(before.right, before.left * 5.0);
  EXPECT_GT(after.left, after.right * 5.0);
}

TEST(Sound, TheSourceAndListenerVolumesScaleWhatComesOut) {
  SoundWorld w;
  // A steady loop, so each second of it is as loud as the last.
  AudioSource& music = w.source(w.engine.scene.createObject("Music"), "engine", true, false);
  music.play();
  runFrame(w.engine, 1.0 / 60.0);
  const Heard full = listen(w.engine, 1.0);
  music.setVolume(0.25f);
  const Heard quarter = listen(w.engine, 1.0);
  w.ears.getComponent<AudioListener>()->setVolume(0.5f);
  const Heard eighth = listen(w.engine, 1.0);
  EXPECT_NEAR(quarter.rms() / full.rms(), 0.25, 0.05);
  EXPECT_NEAR(eighth.rms() / full.rms(), 0.125, 0.03);
}

// Something set down where it belongs is heard once: a crate dropped into
// the rack's volume thuds, a crate of another tag does not, and nothing that
// starts inside the volume as the level is laid out is heard.
TEST(Sound, ALoadSetDownInItsPlaceIsHeard) {
  SoundWorld w;
  w.ground();
  SceneObject& rack = w.box("Rack", {0, 1, 0}, {4, 2, 4});
  rack.getComponent<BoxCollider>()->isTrigger = true;
  w.source(rack, "thud", false, true);
  rack.addComponent<ContactSound>().tag = "wood";
  SceneObject& early = w.box("Early", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
  early.setTag("wood");
  early.addComponent<Rigidbody>();
  w.seconds(1.5);
  EXPECT_LT(listen(w.engine).rms(), 1e-4) << "what lay there from the start is not heard";
  SceneObject& stone = w.box("Stone", {0, 6, 0}, {0.5f, 0.5f, 0.5f});
  stone.setTag("stone");
  stone.addComponent<Rigidbody>();
  w.seconds(1.5);
  EXPECT_LT(listen(w.engine).rms(), 1e-4) << "another tag";
  SceneObject& log = w.box("Log", {0, 6, 0}, {0.5f, 0.5f, 0.5f});
  log.setTag("wood");
  log.addComponent<Rigidbody>();
  w.seconds(1.5);
  EXPECT_GT(listen(w.engine, 0.35).rms(), 0.01) << "the log laid on the rack";
}

}  // namespace
}  // namespace host::testing
