// SceneLoad/N: read, validate and build a generated scene of N objects with
// three components each (numbers, a vector, a text, a colour and a reference
// by path per object), parsing included. Goal: at most 2 us per object.
// Clearing the built scene between runs is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/content/json_reader.h"
#include "host/content/loader.h"
#include "host/engine/engine.h"
#include "host/services/scratch_dir.h"

namespace {

using namespace host;

struct Mover : Component {
  float speed = 0.0f;
  Vec3 axis{0.0f};
};
struct Counter : Component {
  int count = 0;
  std::string label;
};
// The scene text gives target as a path, so loading this kind includes finding another object.
struct Linker : Component {
  Ref<SceneObject> target;
  Color tint;
};

// These kind and field names must match the ones generate() writes into the JSON; rename them in
// both places.
void registerKinds(Registry& r) {
  r.add<Mover>("Mover").field("speed", &Mover::speed).field("axis", &Mover::axis);
  r.add<Counter>("Counter").field("count", &Counter::count).field("label", &Counter::label);
  r.add<Linker>("Linker").field("target", &Linker::target).field("tint", &Linker::tint);
}

// Groups of 50 objects under one root each; every object's Linker points at
// its group's first object, half by relative path, half from the top.
std::string generate(int n) {
  // For n = 120 this writes Group0 and Group1 with 50 objects each and Group2 with 20. The group
  // roots come on top of n: 2,000 objects bring 40 more, which the per-object figures do not
  // count.
  std::string s = "{\"objects\": [\n";
  const int group = 50;
  for (int g = 0; g * group < n; ++g) {
    // The separator goes before each group but the first, because JSON allows no trailing comma.
    if (g) s += ",\n";
    const std::string root = "Group" + std::to_string(g);
    s += "{\"name\": \"" + root + "\", \"children\": [\n";
    for (int i = 0; i < group && g * group + i < n; ++i) {
      // Numbering runs on through the groups, so Group1 starts at Obj50 and no two objects share a
      // name.
      const int id = g * group + i;
      if (i) s += ",\n";
      // Object 51 is odd and gets "../Obj50"; object 52 gets "/Group1/Obj50". Both name the same
      // object. A group's first object has an even id and points at itself by the full path.
      const std::string target = id % 2 ? "../Obj" + std::to_string(g * group) : "/" + root + "/Obj" + std::to_string(g * group);
      // The remainder keeps x between 0 and 96 while still varying it from object to object.
      s += "  {\"name\": \"Obj" + std::to_string(id) + "\", \"position\": [" + std::to_string(id % 97) +
           ", 0.5, -2.25], \"components\": [\n"
           "    {\"kind\": \"Mover\", \"fields\": {\"speed\": 2.5, \"axis\": [0, 1, 0]}},\n"
           "    {\"kind\": \"Counter\", \"fields\": {\"count\": " + std::to_string(id) + ", \"label\": \"load\"}},\n"
           "    {\"kind\": \"Linker\", \"fields\": {\"target\": \"" + target + "\", \"tint\": [1, 0.5, 0.25, 1]}}]}";
    }
    s += "]}";
  }
  return s + "\n]}\n";
}

void SceneLoad(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const ScratchDir scratch("gw-bench-scene");
  const std::filesystem::path& dir = scratch.path();
  std::filesystem::create_directories(dir / "scenes");
  const std::string text = generate(n);
  std::ofstream(dir / "scenes" / "Bench.json", std::ios::binary) << text;

  Engine engine;
  registerKinds(engine.registry);
  SceneLoader loader(engine.registry, dir);
  for (auto _ : state) {
    std::vector<ContentError> errors;
    auto prepared = loader.prepare("Bench", errors);
    if (!prepared || !loader.instantiate(*prepared, engine.scene, errors)) {
      state.SkipWithError(errors.empty() ? "load failed" : errors.front().describe().c_str());
      break;
    }
    state.PauseTiming();
    prepared.reset();
    engine.scene.clearForSceneLoad();
    state.ResumeTiming();
  }
  state.counters["objects"] = n;
  state.counters["bytes_per_object"] = static_cast<double>(text.size()) / n;
  state.counters["per_object"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// The parts of SceneLoad: the JSON reader alone, prepare() without building,
// and building alone.
void SceneLoadParseOnly(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = generate(n);
  for (auto _ : state) {
    // A new document each time, so building and freeing it are part of the parse time.
    json::Document doc;
    json::ParseError error;
    benchmark::DoNotOptimize(doc.parse(text, error));
  }
  state.counters["per_object"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SceneLoadPrepareOnly(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const ScratchDir scratch("gw-bench-prepare");
  const std::filesystem::path& dir = scratch.path();
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "Bench.json", std::ios::binary) << generate(n);
  Engine engine;
  registerKinds(engine.registry);
  SceneLoader loader(engine.registry, dir);
  for (auto _ : state) {
    std::vector<ContentError> errors;
    benchmark::DoNotOptimize(loader.prepare("Bench", errors));
  }
  state.counters["per_object"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// instantiate() alone, from one scene prepared before timing starts.
void SceneLoadInstantiateOnly(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const ScratchDir scratch("gw-bench-build");
  const std::filesystem::path& dir = scratch.path();
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "Bench.json", std::ios::binary) << generate(n);
  Engine engine;
  registerKinds(engine.registry);
  SceneLoader loader(engine.registry, dir);
  std::vector<ContentError> errors;
  const auto prepared = loader.prepare("Bench", errors);
  for (auto _ : state) {
    if (!prepared || !loader.instantiate(*prepared, engine.scene, errors)) {
      state.SkipWithError("load failed");
      break;
    }
    state.PauseTiming();
    engine.scene.clearForSceneLoad();
    state.ResumeTiming();
  }
  state.counters["per_object"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A file that is all faults: N numbers where objects belong, one a line.
// Faults past the per-file cap are only counted, and each kept one finds its
// line from the document's index, so the cost per element stays flat as N
// grows (it grew with N, and with the faults before it, when every fault
// counted lines from the start of the file).
void SceneCheckManyFaults(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const ScratchDir scratch("gw-bench-faults");
  const std::filesystem::path& dir = scratch.path();
  std::filesystem::create_directories(dir / "scenes");
  std::string text = "{\"objects\": [\n";
  for (int i = 0; i < n; ++i) text += i ? ",\n1" : "1";
  std::ofstream(dir / "scenes" / "Faults.json", std::ios::binary) << text << "\n]}\n";
  Engine engine;
  SceneLoader loader(engine.registry, dir);
  for (auto _ : state) benchmark::DoNotOptimize(loader.check(dir / "scenes" / "Faults.json"));
  state.counters["per_element"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A prefab bomb: prefab k holds ten instances of prefab k+1, each object
// with a field set, ten levels deep (10^9 objects asked for). The check stops
// at the object cap, so depth 6 (a scene it accepts, 10^5 objects) and depth
// 10 (refused at the cap) cost what the objects up to the cap cost; per
// object it should match SceneLoadPrepareOnly.
void ScenePrefabBomb(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  const ScratchDir scratch("gw-bench-bomb");
  const std::filesystem::path& dir = scratch.path();
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "prefabs");
  for (int k = 0; k < depth; ++k) {
    std::string obj = "{\"name\": \"P" + std::to_string(k) +
                      "\", \"components\": [{\"kind\": \"Mover\", \"fields\": {\"speed\": 1}}]";
    if (k + 1 < depth) {
      obj += ", \"children\": [";
      for (int c = 0; c < 10; ++c)
        obj += std::string(c ? ", " : "") + "{\"name\": \"c" + std::to_string(c) + "\", \"prefab\": \"prefabs/p" +
               std::to_string(k + 1) + ".json\"}";
      obj += "]";
    }
    std::ofstream(dir / "prefabs" / ("p" + std::to_string(k) + ".json"), std::ios::binary)
        << "{\"objects\": [" << obj << "}]}";
  }
  std::ofstream(dir / "scenes" / "Bomb.json", std::ios::binary)
      << "{\"objects\": [{\"name\": \"Root\", \"prefab\": \"prefabs/p0.json\"}]}";
  Engine engine;
  registerKinds(engine.registry);
  SceneLoader loader(engine.registry, dir);
  for (auto _ : state) benchmark::DoNotOptimize(loader.check(dir / "scenes" / "Bomb.json"));
}

BENCHMARK(SceneCheckManyFaults)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScenePrefabBomb)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneLoadParseOnly)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneLoadPrepareOnly)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneLoadInstantiateOnly)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneLoad)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
