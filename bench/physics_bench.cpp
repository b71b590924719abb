// PhysicsStep: 300 machines (compound bodies of three boxes) resting on the
// ground, 50 trigger volumes around groups of them. "ours" is a fixed step as
// the frame runs it: fields and poses in, the Bullet step, poses back out,
// contacts worked out and told to components. "raw" steps an identical
// world with Bullet alone. Sleeping is off so every body is simulated in
// every step, as while machines drive.
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "host/physics/collider.h"
#include "host/physics/physics_world.h"
#include "host/physics/rigidbody.h"
#include "host/physics/world_impl.h"
#include "host/engine/engine.h"

namespace {

using namespace host;

constexpr int kMachines = 300;
constexpr int kTriggers = 50;
constexpr int kColumns = 20;
constexpr float kSpacing = 6.0f;

class Counter : public Component {
 public:
  long long* events = nullptr;
  void onTriggerEnter(SceneObject&) override { ++*events; }
  void onTriggerStay(SceneObject&) override { ++*events; }
  void onTriggerExit(SceneObject&) override { ++*events; }
};

void addBox(Engine& e, SceneObject& parent, const char* name, Vec3 at, Vec3 size) {
  SceneObject& o = e.scene.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  o.addComponent<BoxCollider>().size = size;
}

struct Yard {
  Engine engine;
  PhysicsWorld world{engine};
  long long events = 0;

  Yard() {
    SceneObject& ground = engine.scene.createObject("Ground");
    ground.transform().setLocalPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {400, 1, 400};
    for (int i = 0; i < kMachines; ++i) {
      SceneObject& m = engine.scene.createObject("Machine");
      m.transform().setLocalPosition({(i % kColumns) * kSpacing, 0.55f, (i / kColumns) * kSpacing});
      m.addComponent<Rigidbody>().mass = 1000.0f;
      addBox(engine, m, "Chassis", {0, 0, 0}, {2, 1, 4});
      addBox(engine, m, "Cab", {0, 1, -1}, {1.5f, 1, 1.5f});
      addBox(engine, m, "Boom", {0, 1.5f, 1.5f}, {0.5f, 0.5f, 3});
    }
    for (int t = 0; t < kTriggers; ++t) {
      SceneObject& v = engine.scene.createObject("Zone");
      const int i = t * (kMachines / kTriggers);
      v.transform().setLocalPosition({(i % kColumns) * kSpacing, 1, (i / kColumns) * kSpacing});
      auto& box = v.addComponent<BoxCollider>();
      box.size = {8, 4, 8};
      box.isTrigger = true;
      v.addComponent<Counter>().events = &events;
    }
    world.step(0.02f);  // builds the Bullet objects
    for (Rigidbody* rb : engine.scene.findObjectsOfType<Rigidbody>())
      physics_detail::bulletBodyOf(*rb)->forceActivationState(DISABLE_DEACTIVATION);
    for (int i = 0; i < 100; ++i) ours();  // settle on the ground
  }
  void ours() {
    world.step(0.02f);
    world.dispatchContacts();
  }
  void raw() { world.impl().world.stepSimulation(0.02f, 0, 0.02f); }
};

void PhysicsStep_Ours(benchmark::State& state) {
  auto yard = std::make_unique<Yard>();
  const long long before = yard->events;
  const long long allocs = bench::allocations();
  for (auto _ : state) yard->ours();
  state.counters["contactEvents/step"] = benchmark::Counter(
      static_cast<double>(yard->events - before), benchmark::Counter::kAvgIterations);
  state.counters["allocs/step"] = benchmark::Counter(
      static_cast<double>(bench::allocations() - allocs), benchmark::Counter::kAvgIterations);
}

void PhysicsStep_RawBullet(benchmark::State& state) {
  auto yard = std::make_unique<Yard>();
  for (auto _ : state) yard->raw();
}

BENCHMARK(PhysicsStep_Ours)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(PhysicsStep_RawBullet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
