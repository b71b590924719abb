// The per-frame cost of the engine's own dispatch: component hooks, timed
// sequences and deferred calls, per item.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "host/engine/engine.h"

namespace {

using namespace host;

// One component serves three benchmarks: update() for dispatch, Tick() for sequences and Ping()
// for deferred calls. Each only bumps n, so the time measured is mostly the engine's.
class Counter : public Component {
 public:
  int n = 0;
  void update() override { ++n; }
  void Ping() { ++n; }
  Sequence Tick() {
    // The loop never finishes, so every started sequence stays alive for the whole benchmark.
    for (;;) {
      co_await nextFrame();
      ++n;
    }
  }
};

class Idle : public Component {};

// Every object is created without a parent, so the benchmarks can reach each component through
// scene.roots(). The single frame run here keeps first-frame work out of the timed loops.
void fill(Engine& e, int count, bool withUpdate) {
  for (int i = 0; i < count; ++i) {
    SceneObject& o = e.scene.createObject("o");
    if (withUpdate) o.addComponent<Counter>();
    else o.addComponent<Idle>();
  }
  runFrame(e, 1.0 / 60.0);  // starts
}

void UpdateDispatch(benchmark::State& state) {
  Engine e;
  fill(e, static_cast<int>(state.range(0)), true);
  for (auto _ : state) e.scene.dispatchUpdate();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UpdateDispatch)->Arg(10000);

// Components without an update() never enter the dispatch list.
void UpdateDispatchNoHooks(benchmark::State& state) {
  Engine e;
  fill(e, static_cast<int>(state.range(0)), false);
  for (auto _ : state) e.scene.dispatchUpdate();
  // Items still count the idle components, so the per-item figure compares directly with
  // UpdateDispatch.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UpdateDispatchNoHooks)->Arg(10000);

void SequenceResume(benchmark::State& state) {
  Engine e;
  fill(e, static_cast<int>(state.range(0)), true);
  for (const auto& o : e.scene.roots()) {
    auto* c = o->getComponent<Counter>();
    c->startSequence(c->Tick());
  }
  // Read after all sequences have started, so allocations made by starting them are not counted.
  const long long before = bench::allocations();
  for (auto _ : state) {
    // Only the clock and the sequence phase run, not a whole runFrame, which keeps update()
    // dispatch out of the timing.
    e.clock.beginFrame(1.0 / 60.0);
    e.sequences.resumeDue();
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SequenceResume)->Arg(10000);

// Starting a sequence after warm-up takes its frame from the pool.
void SequenceStart(benchmark::State& state) {
  Engine e;
  fill(e, 1, true);
  auto* c = e.scene.roots()[0]->getComponent<Counter>();
  // Each start is paired with a stop, just as in the timed loop, so the warm-up leaves the pool in
  // the state that loop reuses.
  for (int i = 0; i < 64; ++i) c->stopSequence(c->startSequence(c->Tick()));
  const long long before = bench::allocations();
  for (auto _ : state) c->stopSequence(c->startSequence(c->Tick()));
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(SequenceStart);

void DeferredCall(benchmark::State& state) {
  Engine e;
  // invokeRepeating names its method by string, so "Ping" is registered as an op before any call
  // is scheduled.
  e.registry.add<Counter>("Counter").op("Ping", &Counter::Ping);
  fill(e, static_cast<int>(state.range(0)), true);
  // With no delay and a period equal to the 1/60 s clock step, each component comes due about once
  // per iteration, which is why items are counted as iterations times N.
  for (const auto& o : e.scene.roots())
    o->getComponent<Counter>()->invokeRepeating("Ping", 0.0f, 1.0f / 60.0f);
  const long long before = bench::allocations();
  for (auto _ : state) {
    e.clock.beginFrame(1.0 / 60.0);
    e.deferred.runDue();
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DeferredCall)->Arg(10000);

}  // namespace
