#pragma once
// Fracturable structures. A Fracturable's children are its chunks: each gets
// a kinematic Rigidbody (and a FractureChunk) when the structure wakes, so it
// stands still until it breaks off. A chunk breaks off when something at
// least `breakSpeed` fast touches it (a driven machine, a tool swung on a
// parked one) or when told to; it then leaves the structure, keeping its world pose, and falls as
// a dynamic body.
//
// The broken-off chunk count belongs to one level run, not to the process:
// it is a BrokenChunkCount the level's mission adds to its own object when
// its level root becomes active, so every run starts at 0 (a later level, a
// replay) and the count goes with the scene. The structures use the scene's
// first active one: a structure making its chunks sets it to 0, each chunk
// that breaks off raises it by 1 (once per chunk), and each rise calls its
// `onRise` at once (the mission's progress update). In a scene without one,
// chunks still break and nothing counts them.
#include <functional>
#include <vector>

#include "host/scene/component.h"

namespace host {

class FractureChunk;

class Fracturable : public Component {
 public:
  float breakSpeed = 1.0f;  // m/s
  float chunkMass = 1.0f;

  void awake() override { makeChunks(); }
  // Makes every child a chunk (again) and sets the broken-off count to 0.
  void makeChunks();
  // Breaks off the chunk at `index` among the chunks made at wake-up.
  void breakChunk(int index);
  void breakAll();
  int chunkCount() const { return static_cast<int>(chunks_.size()); }

 private:
  std::vector<Ref<FractureChunk>> chunks_;
};

class FractureChunk : public Component {
 public:
  float breakSpeed = 1.0f;

  bool broken() const { return broken_; }
  void breakOff();

  void onCollisionEnter(SceneObject& other) override { hitBy(other); }
  void onTriggerEnter(SceneObject& other) override { hitBy(other); }

 private:
  void hitBy(SceneObject& other);
  bool broken_ = false;
};

class BrokenChunkCount : public Component {
 public:
  // Called at once after each rise.
  std::function<void()> onRise;

  int count() const { return count_; }

  // The scene's first active count, or nullptr.
  static BrokenChunkCount* of(const Scene& scene);

 private:
  friend class Fracturable;
  friend class FractureChunk;
  void reset() { count_ = 0; }
  void rise();
  int count_ = 0;
};

}  // namespace host
