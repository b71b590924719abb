// Particles that hit an object tell it (and the emitter) once per frame,
// however many particles hit it in that frame.
#include <gtest/gtest.h>

#include "host/kits/particle_system.h"
#include "kits_fixture.h"

namespace host::testing {
namespace {

// Records collision notices together with the frame in which they came, so that two notices in one
// frame can be told apart from two in different frames. One recorder sits on the object being hit
// and one on the emitter, and each stores the name of the other side. A third sits on a box off to
// the side and must stay empty.
class HitRecorder : public Component {
 public:
  std::vector<std::pair<std::uint64_t, std::string>> hits;
  void onParticleCollision(SceneObject& other) override {
    hits.emplace_back(engine().clock.frame(), other.name());
  }
};

TEST(Particles, HitsAreToldOncePerFramePerObject) {
  KitsFixture f;
  SceneObject& target = f.box("Heap", {0, 0, 3}, {6, 6, 1});
  auto& heapHits = target.addComponent<HitRecorder>();
  SceneObject& other = f.box("Bin", {8, 0, 3}, {2, 2, 1});
  auto& binHits = other.addComponent<HitRecorder>();
  SceneObject& nozzle = f.engine.scene.createObject("Nozzle");
  auto& ps = nozzle.addComponent<ParticleSystem>();
  ps.rate = 600.0f;  // ten a frame
  ps.speed = 20.0f;
  ps.gravityModifier = 0.0f;
  auto& emitterHits = nozzle.addComponent<HitRecorder>();

  // Particles cover the 2.5 m to the heap's face in about 0.125 s, so most of the 60 frames have
  // hits. Ten particles are emitted per frame, so notices sent per particle would repeat a frame
  // number and fail the strict comparison below.
  f.seconds(1.0);
  ASSERT_GT(heapHits.hits.size(), 30u);
  for (std::size_t i = 1; i < heapHits.hits.size(); ++i)
    EXPECT_LT(heapHits.hits[i - 1].first, heapHits.hits[i].first) << "two reports in one frame";
  EXPECT_EQ(heapHits.hits.front().second, "Nozzle");
  // The two counts match because the heap is the one object being hit; a second one would add
  // notices to the emitter alone.
  EXPECT_EQ(emitterHits.hits.size(), heapHits.hits.size());
  EXPECT_EQ(emitterHits.hits.front().second, "Heap");
  EXPECT_TRUE(binHits.hits.empty());

  ps.setEmissionEnabled(false);
  f.seconds(0.5);  // the last ones land
  const std::size_t settled = heapHits.hits.size();
  f.seconds(0.5);
  EXPECT_EQ(heapHits.hits.size(), settled);
  EXPECT_TRUE(ps.particles().empty());
}

TEST(Particles, WithoutCollisionsTheyDieOfAge) {
  KitsFixture f;
  f.box("Heap", {0, 0, 3}, {6, 6, 1}).addComponent<HitRecorder>();
  SceneObject& nozzle = f.engine.scene.createObject("Nozzle");
  auto& ps = nozzle.addComponent<ParticleSystem>();
  ps.collides = false;
  ps.lifetime = 0.5f;
  f.seconds(0.4);
  EXPECT_GT(ps.particles().size(), 5u);
  ps.setEmissionEnabled(false);
  // 0.6 s is longer than the 0.5 s lifetime, so even the youngest particle has expired once
  // emission is off.
  f.seconds(0.6);
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_TRUE(f.engine.scene.find("Heap")->getComponent<HitRecorder>()->hits.empty());
}

}  // namespace
}  // namespace host::testing
