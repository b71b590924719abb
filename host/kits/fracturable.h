#pragma once
// Fracturable structures. A Fracturable's children are its chunks: each gets
// a kinematic Rigidbody (and a FractureChunk) when the structure wakes, so it
// stands still until it breaks off. A chunk breaks off when something at
// least `breakSpeed` fast touches it (a driven machine, a tool swung on a
// parked one; another broken-off chunk only by coming down on top of it) or
// when told to.
//
// A chunk that breaks off is seen to go: it leaves the structure for the
// structure's parent, keeping its world pose, so it stays with its level
// (and that level's ground) and goes when the level is put away. It becomes
// a dynamic body knocked out through the structure's face on the side away
// from what hit it (the structure's forward axis, so never along a course
// into its neighbours), downwards onto what it stood on and tumbling, in a
// puff of dust. It lies where it fell for `kLieSeconds`, then sinks into the
// ground and is gone, so broken walls do not pile up.
//
// Chunks stand on each other: a chunk whose underside lies on the tops of
// other chunks of its structure (boxes, read from their BoxColliders when the
// chunks are made) stands on those. When the last of them breaks off, it
// breaks off too, since nothing holds it up any more; a chunk standing on
// nothing of its structure stands on the ground and never falls that way.
// So whatever is left in place is what is still standing.
//
// The broken-off chunk count belongs to one level run, not to the process:
// it is a BrokenChunkCount the level's mission adds to its own object when
// its level root becomes active, so every run starts at 0 (a later level, a
// replay) and the count goes with the scene. The structures use the scene's
// first active one: a structure making its chunks sets it to 0, each chunk
// that breaks off raises it by 1 (once per chunk, whatever broke it), and
// each rise calls its `onRise` at once (the mission's progress update). In a
// scene without one, chunks still break and nothing counts them.
#include <functional>
#include <optional>
#include <vector>

#include "host/core/math.h"
#include "host/scene/component.h"
#include "host/time/sequence.h"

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
  // The chunks the one at `index` stands on (indices); empty for one on the ground.
  const std::vector<int>& standsOn(int index) const;

 private:
  friend class FractureChunk;
  void findSupports();
  // The chunk at `index` broke off: those left standing on nothing follow it.
  void chunkBroke(int index);

  std::vector<Ref<FractureChunk>> chunks_;
  std::vector<std::vector<int>> standsOn_;  // per chunk, as standsOn()
};

class FractureChunk : public Component {
 public:
  // How long a broken-off chunk lies before it sinks, and how long it sinks.
  static constexpr float kLieSeconds = 5.0f;
  static constexpr float kSinkSeconds = 1.5f;
  // Speed of the knock away from a hitter, and of the nudge a chunk gets
  // when it breaks off by itself (told to, or left standing on nothing).
  static constexpr float kKnockSpeed = 2.2f;
  static constexpr float kNudgeSpeed = 0.6f;
  static constexpr int kDustParticles = 24;
  // A broken-off chunk hitting another breaks it only from above: its
  // middle at least this far over the other's.
  static constexpr float kAbove = 0.1f;

  float breakSpeed = 1.0f;

  bool broken() const { return broken_; }
  // Breaks off without a hitter: nudged out any way.
  void breakOff();

  void onCollisionEnter(SceneObject& other) override { hitBy(other); }
  void onTriggerEnter(SceneObject& other) override { hitBy(other); }

 private:
  friend class Fracturable;
  void hitBy(SceneObject& other);
  // Breaks off, knocked away from `from` (any way without one) at `speed`.
  void knockOff(std::optional<Vec3> from, float speed);
  Vec3 awayFrom(Vec3 from) const;
  void launch(std::optional<Vec3> from, float speed);
  void puffDust();
  Sequence lieThenSink();

  bool broken_ = false;
  Ref<Fracturable> structure_;
  int index_ = -1;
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
