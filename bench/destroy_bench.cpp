// The cost of ending objects: destroying objects whose components own timed
// work, and unloading a scene. One iteration ends all N objects; building them
// is not timed. Goal: at most 2 us per object, and the same per-object cost at
// 1,000 and 16,000 objects (no pass over every entry per destroyed component).
#include <benchmark/benchmark.h>

#include "host/engine/engine.h"

namespace {

using namespace host;

class Owner : public Component {
 public:
  int n = 0;
  void Ping() { ++n; }
  Sequence Tick() {
    for (;;) {
      co_await wait(1.0f);
      ++n;
    }
  }
};

void perObject(benchmark::State& state, int n) {
  state.counters["per_object"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// DestroyOwned/N: N top-level objects, each with a running sequence and a
// repeating deferred call, destroyed in one end-of-frame pass.
void DestroyOwned(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine e;
  e.registry.add<Owner>("Owner").op("Ping", &Owner::Ping);
  std::vector<SceneObject*> objects;
  objects.reserve(static_cast<std::size_t>(n));
  for (auto _ : state) {
    state.PauseTiming();
    objects.clear();
    for (int i = 0; i < n; ++i) {
      SceneObject& o = e.scene.createObject("o");
      auto& c = o.addComponent<Owner>();
      c.startSequence(c.Tick());
      c.invokeRepeating("Ping", 1.0f, 1.0f);
      objects.push_back(&o);
    }
    state.ResumeTiming();
    for (SceneObject* o : objects) e.scene.destroy(*o);
    e.scene.flushDestroys();
    // Dead entries are dropped by the phases that walk them.
    e.sequences.resumeDue();
    e.deferred.runDue();
  }
  if (e.sequences.activeCount() != 0 || e.scene.objectCount() != 0)
    state.SkipWithError("objects or sequences outlived their destroy");
  perObject(state, n);
}
BENCHMARK(DestroyOwned)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

// Unload/N: a scene of N top-level objects (one component each) cleared for
// the next scene load.
void Unload(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine e;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < n; ++i) e.scene.createObject("o").addComponent<Owner>();
    state.ResumeTiming();
    e.scene.clearForSceneLoad();
  }
  if (e.scene.objectCount() != 0) state.SkipWithError("objects outlived the unload");
  perObject(state, n);
}
BENCHMARK(Unload)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
