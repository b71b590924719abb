#pragma once
// The engine's parts that the scene and its components reach. The engine owns
// them and hands them to its scene at construction; the scene holds only
// references, so host/scene depends on the folders below it (core, time) and
// on nothing above. Component kinds that need more of the engine than this
// (physics, UI, input, tweens) reach it through Component::engine().
namespace host {

class Engine;
class Clock;
class Log;
class Registry;
class SequenceScheduler;
class DeferredCalls;
struct Audio;

struct SceneParts {
  Engine& engine;
  Clock& clock;
  Log& log;
  Registry& registry;
  SequenceScheduler& sequences;
  DeferredCalls& deferred;
  Audio& audio;
};

}  // namespace host
