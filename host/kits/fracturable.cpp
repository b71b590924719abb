#include "host/kits/fracturable.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_source.h"
#include "host/engine/engine.h"
#include "host/kits/particle_system.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/scene/scene.h"

namespace host {
namespace {

// A chunk's BoxCollider as a box in its structure's frame: chunks are the
// structure's own children, so their local pose is that frame.
struct Block {
  Vec3 min{0.0f}, max{0.0f};
  bool known = false;
};

Block blockOf(const SceneObject& chunk) {
  const BoxCollider* box = chunk.getComponent<BoxCollider>();
  if (!box) return {};
  const Transform& t = chunk.transform();
  const Quat turn = t.localRotation();
  const Vec3 half = box->size * t.localScale() * 0.5f;
  Vec3 reach{0.0f};  // half extents of the turned box along the structure's axes
  for (const Vec3 axis : {kRight, kUp, kForward}) reach += glm::abs(turn * (axis * half));
  const Vec3 middle = t.localPosition() + turn * (box->center * t.localScale());
  return {middle - reach, middle + reach, true};
}

// The joint between two courses may be a few centimetres; a chunk only
// grazing another's edge does not stand on it.
constexpr float kJoint = 0.06f;
constexpr float kBearing = 0.05f;

bool standsOnTop(const Block& upper, const Block& lower) {
  if (!upper.known || !lower.known || std::abs(upper.min.y - lower.max.y) > kJoint) return false;
  const float overlapX = std::min(upper.max.x, lower.max.x) - std::max(upper.min.x, lower.min.x);
  const float overlapZ = std::min(upper.max.z, lower.max.z) - std::max(upper.min.z, lower.min.z);
  return overlapX > kBearing && overlapZ > kBearing;
}

const std::vector<int> kNone;

}  // namespace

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
    chunk->structure_ = this;
    chunk->index_ = chunkCount();
    chunks_.emplace_back(chunk);
  }
  findSupports();
  if (BrokenChunkCount* broken = BrokenChunkCount::of(scene())) broken->reset();
}

void Fracturable::findSupports() {
  std::vector<Block> blocks;
  for (const Ref<FractureChunk>& c : chunks_) blocks.push_back(c ? blockOf(c->object()) : Block{});
  standsOn_.assign(blocks.size(), {});
  for (std::size_t upper = 0; upper < blocks.size(); ++upper)
    for (std::size_t lower = 0; lower < blocks.size(); ++lower)
      if (upper != lower && standsOnTop(blocks[upper], blocks[lower]))
        standsOn_[upper].push_back(static_cast<int>(lower));
}

const std::vector<int>& Fracturable::standsOn(int index) const {
  if (index < 0 || index >= static_cast<int>(standsOn_.size())) return kNone;
  return standsOn_[static_cast<std::size_t>(index)];
}

void Fracturable::breakChunk(int index) {
  if (index < 0 || index >= chunkCount()) {
    log("Fracturable on " + object().path() + ": no chunk " + std::to_string(index));
    return;
  }
  if (FractureChunk* c = chunks_[static_cast<std::size_t>(index)].get()) c->breakOff();
}

void Fracturable::breakAll() {
  // Walks chunks_ and not the children, because breakOff reparents the chunk and so changes the
  // child list.
  for (std::size_t i = 0; i < chunks_.size(); ++i)
    if (FractureChunk* c = chunks_[i].get()) c->breakOff();
}

void Fracturable::chunkBroke(int index) {
  auto down = [this](int i) {
    const FractureChunk* c = chunks_[static_cast<std::size_t>(i)].get();
    return !c || c->broken();
  };
  for (int upper = 0; upper < chunkCount(); ++upper) {
    const std::vector<int>& under = standsOn_[static_cast<std::size_t>(upper)];
    if (std::find(under.begin(), under.end(), index) == under.end()) continue;
    if (!std::all_of(under.begin(), under.end(), down)) continue;
    FractureChunk* c = chunks_[static_cast<std::size_t>(upper)].get();
    if (c && !c->broken()) c->breakOff();
  }
}

void FractureChunk::hitBy(SceneObject& other) {
  if (broken_) return;
  // A broken-off chunk breaks another only by coming down on top of it; one
  // tumbling past at its side leaves it standing. What it crushes spills out
  // any way, so a fallen column splays instead of sliding off in one piece.
  const bool debris = other.getComponent<FractureChunk>() != nullptr;
  if (debris && other.transform().position().y < transform().position().y + kAbove) return;
  // The hitter's speed: its body's going into the step (contacts have
  // stopped it since), or its own colliders' (a tool swung on a parked machine).
  float speed = 0.0f;
  if (const Rigidbody* rb = other.getComponentInParent<Rigidbody>())
    speed = std::max(glm::length(rb->velocity()), glm::length(rb->velocityBeforeStep()));
  for (const Collider* c : other.getComponents<Collider>())
    speed = std::max(speed, glm::length(c->velocity()));
  if (speed < breakSpeed) return;
  if (debris) knockOff(std::nullopt, kKnockSpeed);
  else knockOff(other.transform().position(), kKnockSpeed);
}

void FractureChunk::breakOff() {
  knockOff(std::nullopt, kNudgeSpeed);
}

void FractureChunk::knockOff(std::optional<Vec3> from, float speed) {
  if (broken_) return;
  broken_ = true;
  Transform* structure = transform().parent();
  transform().setParent(structure ? structure->parent() : nullptr, true);
  if (Rigidbody* rb = object().getComponent<Rigidbody>()) {
    rb->setKinematic(false);
    launch(from, speed);
  }
  puffDust();
  startSequence(lieThenSink());
  if (BrokenChunkCount* broken = BrokenChunkCount::of(scene())) broken->rise();
  if (Fracturable* s = structure_.get()) s->chunkBroke(index_);
}

// Out through the structure's face (its forward axis, level), on the side
// away from `from`; a chunk level with it goes out the front.
Vec3 FractureChunk::awayFrom(Vec3 from) const {
  const Fracturable* s = structure_.get();
  Vec3 face = s ? s->transform().forward() : kForward;
  face.y = 0.0f;
  face = glm::length(face) < 1e-3f ? kForward : glm::normalize(face);
  return glm::dot(transform().position() - from, face) < -1e-3f ? -face : face;
}

// Away from the hitter (a little askew) or, without one, any way across the
// ground; down onto whatever the chunk stood on; the higher the farther; and
// tumbling its own way.
void FractureChunk::launch(std::optional<Vec3> from, float speed) {
  constexpr float kDown = 0.5f;      // of `speed`
  constexpr float kPerMetre = 0.8f;  // more of `speed` for each metre up
  constexpr float kAskew = 35.0f;    // degrees either side of straight out
  const Fracturable* s = structure_.get();
  const float height = transform().position().y - (s ? s->transform().position().y : 0.0f);
  Random& rnd = engine().random;
  const Vec3 away = from ? angleAxis(rnd.range(-kAskew, kAskew), kUp) * awayFrom(*from)
                         : angleAxis(rnd.range(0.0f, 360.0f), kUp) * kForward;
  const float out = speed * (0.6f + kPerMetre * std::max(height, 0.0f)) * rnd.range(0.8f, 1.2f);
  Rigidbody& rb = *object().getComponent<Rigidbody>();
  rb.setVelocity(away * out - kUp * (kDown * speed));
  const Vec3 tumble = glm::cross(kUp, away) * rnd.range(3.0f, 6.0f);
  rb.setAngularVelocity(tumble + away * rnd.range(-2.0f, 2.0f));
}

void FractureChunk::puffDust() {
  SceneObject& dust = scene().createObject("Dust", &object());
  dust.transform().setPosition(transform().position());
  dust.transform().setRotation(quatFromEuler({-90.0f, 0.0f, 0.0f}));  // forward is up
  ParticleSystem& puff = dust.addComponent<ParticleSystem>();
  puff.emitting = false;
  puff.speed = 1.8f;
  puff.lifetime = 1.4f;
  puff.spread = 80.0f;
  puff.gravityModifier = 0.08f;
  puff.collides = false;
  puff.maxParticles = kDustParticles;
  puff.burst(kDustParticles);
  // The structure's own source, when it has one, is heard cracking (its
  // volume is the level's sound volume, like every source it starts with).
  if (Fracturable* whole = structure_.get())
    if (AudioSource* sound = whole->object().getComponent<AudioSource>()) sound->playOneShot(ClipRef{"crack"});
}

Sequence FractureChunk::lieThenSink() {
  co_await wait(kLieSeconds);
  // Out of the physics world, so nothing lands on it or knocks it while it goes.
  const BoxCollider* box = object().getComponent<BoxCollider>();
  const Vec3 size = box ? box->size : Vec3(1.0f);
  for (Collider* c : object().getComponents<Collider>()) c->setEnabled(false);
  if (Rigidbody* rb = object().getComponent<Rigidbody>()) rb->setEnabled(false);
  Transform& t = transform();
  const Vec3 extent = size * t.lossyScale();
  const float depth = std::max({extent.x, extent.y, extent.z}) + 0.1f;
  engine().tweens.moveWorldAxis(t, Axis::Y, t.position().y - depth, kSinkSeconds);
  engine().tweens.scale(t, t.localScale() * 0.5f, kSinkSeconds);
  co_await wait(kSinkSeconds);
  scene().destroy(object());
}

BrokenChunkCount* BrokenChunkCount::of(const Scene& scene) {
  return scene.findObjectOfType<BrokenChunkCount>();
}

void BrokenChunkCount::rise() {
  ++count_;
  if (onRise) onRise();
}

}  // namespace host
