#pragma once
// Fracturable structures. A Fracturable's children are its chunks: each gets
// a kinematic Rigidbody (and a FractureChunk) when the structure wakes, so it
// stands still until it breaks off. A chunk breaks off when something at
// least `breakSpeed` fast touches it (a driven machine, a tool swung on a
// parked one) or when told to; it then leaves the structure, keeping its world pose, and falls as
// a dynamic body.
//
// The broken-off chunk count is one number for the whole game: set to 0 when
// a structure makes its chunks, raised by 1 for each chunk that breaks off
// (once per chunk), and each rise calls the chunk hook at once (the mission
// sets it to its progress update).
#include <functional>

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

  static int brokenChunkCount() { return brokenCount_; }
  static void setChunkHook(std::function<void()> hook) { hook_ = std::move(hook); }
  static void resetChunkCount() { brokenCount_ = 0; }

 private:
  friend class FractureChunk;
  static void chunkBroke();
  std::vector<Ref<FractureChunk>> chunks_;
  static inline int brokenCount_ = 0;
  static inline std::function<void()> hook_;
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

}  // namespace host
