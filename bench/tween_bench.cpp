// The tween engine beside tweeny: the same 65,536 float tweens with a
// quadratic ease, stepped by the same 16 ms a frame, each writing its value
// into an array. Ours also checks each tween's target through the handle
// table (one live Object per tween), which tweeny has no notion of. And the
// cost of making a tween as components do (a local move with an ease and a
// completion callback).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <tweeny/tweeny.h>

#include "bench/alloc_counter.h"
#include "host/core/random.h"
#include "host/engine/engine.h"
#include "host/tween/tween_engine.h"

namespace {

using namespace host;

// Long enough that no tween ends during a run: progress stays well below 1.
constexpr float kDurationSeconds = 1.0e6f;
constexpr std::uint32_t kDurationMs = 1000000000u;
constexpr float kStepSeconds = 0.016f;
constexpr std::int32_t kStepMs = 16;

void reportAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations()));
}

// Time per tween, shown beside the time per iteration.
void reportPerTween(benchmark::State& state, std::int64_t tweensPerIteration) {
  state.SetItemsProcessed(state.iterations() * tweensPerIteration);
  state.counters["per_tween"] = benchmark::Counter(
      static_cast<double>(state.iterations() * tweensPerIteration),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void TweenUpdate(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  Random random;
  TweenEngine tweens(random);
  std::vector<std::unique_ptr<Object>> targets;
  std::vector<float> values(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    targets.push_back(std::make_unique<Object>());
    tweens.fromTo(*targets.back(), 0.0f, 1.0f, kDurationSeconds, [v = &values[i]](float x) { *v = x; })
        .ease(Ease::OutQuad);
  }
  tweens.advance(kStepSeconds, kStepSeconds);  // every tween starts

  const long long before = bench::allocations();
  for (auto _ : state) {
    tweens.advance(kStepSeconds, kStepSeconds);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
  reportPerTween(state, state.range(0));
  if (tweens.size() != n) state.SkipWithError("a tween ended during the run");
}
BENCHMARK(TweenUpdate)->Arg(65536);

void TweenyUpdate(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(n);
  std::vector<float> values(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i)
    tweens.push_back(
        tweeny::from(0.0f).to(1.0f).during(kDurationMs).via(tweeny::easing::quadraticOut));
  for (std::size_t i = 0; i < n; ++i) values[i] = tweens[i].step(kStepMs);

  const long long before = bench::allocations();
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) values[i] = tweens[i].step(kStepMs);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
  reportPerTween(state, state.range(0));
}
BENCHMARK(TweenyUpdate)->Arg(65536);

// Making tweens after warm-up: each iteration makes a batch and then (off
// the clock) kills it, so the pools are reused and never grow again.
void TweenCreate(benchmark::State& state) {
  const auto batch = static_cast<int>(state.range(0));
  Engine engine;
  std::vector<Transform*> transforms;
  for (int i = 0; i < batch; ++i) transforms.push_back(&engine.scene.createObject("o").transform());
  std::vector<TweenId> ids(transforms.size());
  int completions = 0;
  auto makeBatch = [&] {
    for (std::size_t i = 0; i < transforms.size(); ++i)
      ids[i] = engine.tweens.moveLocal(*transforms[i], {1.0f, 2.0f, 3.0f}, 0.5f)
                   .ease(Ease::Linear)
                   .onComplete([&completions] { ++completions; });
  };
  auto clearBatch = [&] {
    for (const TweenId id : ids) engine.tweens.kill(id);
    engine.tweens.advance(0.0f, 0.0f);
  };
  makeBatch();  // warm-up: the pools grow to one batch
  clearBatch();

  const long long before = bench::allocations();
  for (auto _ : state) {
    makeBatch();
    state.PauseTiming();
    clearBatch();
    state.ResumeTiming();
  }
  reportAllocations(state, before);
  reportPerTween(state, batch);
  benchmark::DoNotOptimize(completions);
}
BENCHMARK(TweenCreate)->Arg(1024);

}  // namespace
