#include "host/kits/fracturable.h"

#include <algorithm>

#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/engine/engine.h"
#include "host/scene/scene.h"

namespace host {

void Fracturable::makeChunks() {
  chunks_.clear();
  for (const auto& child : object().children()) {
    SceneObject& c = *child;
    Rigidbody* rb = c.getComponent<Rigidbody>();
    if (!rb) rb = &c.addComponent<Rigidbody>();
    rb->mass = chunkMass;
    rb->setKinematic(true);
    FractureChunk* chunk = c.getComponent<FractureChunk>();
    if (!chunk) chunk = &c.addComponent<FractureChunk>();
    chunk->breakSpeed = breakSpeed;
    chunks_.emplace_back(chunk);
  }
  if (BrokenChunkCount* broken = BrokenChunkCount::of(scene())) broken->reset();
}

void Fracturable::breakChunk(int index) {
  if (index < 0 || index >= chunkCount()) {
    log("Fracturable on " + object().path() + ": no chunk " + std::to_string(index));
    return;
  }
  if (FractureChunk* c = chunks_[static_cast<std::size_t>(index)].get()) c->breakOff();
}

void Fracturable::breakAll() {
  for (std::size_t i = 0; i < chunks_.size(); ++i)
    if (FractureChunk* c = chunks_[i].get()) c->breakOff();
}

void FractureChunk::hitBy(SceneObject& other) {
  if (broken_) return;
  // The hitter's speed: its body's going into the step (contacts have
  // stopped it since), or its own colliders' (a tool swung on a parked machine).
  float speed = 0.0f;
  if (const Rigidbody* rb = other.getComponentInParent<Rigidbody>())
    speed = std::max(glm::length(rb->velocity()), glm::length(rb->velocityBeforeStep()));
  for (const Collider* c : other.getComponents<Collider>())
    speed = std::max(speed, glm::length(c->velocity()));
  if (speed >= breakSpeed) breakOff();
}

void FractureChunk::breakOff() {
  if (broken_) return;
  broken_ = true;
  transform().setParent(nullptr, true);
  if (Rigidbody* rb = object().getComponent<Rigidbody>()) rb->setKinematic(false);
  if (BrokenChunkCount* broken = BrokenChunkCount::of(scene())) broken->rise();
}

BrokenChunkCount* BrokenChunkCount::of(const Scene& scene) {
  return scene.findObjectOfType<BrokenChunkCount>();
}

void BrokenChunkCount::rise() {
  ++count_;
  if (onRise) onRise();
}

}  // namespace host
