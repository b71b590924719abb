/*
 * Owns the object tree and drives its components through their lifecycle. Activation awakes and
 * enables components and queues their first start; runStarts then starts them and enters them in
 * the per-frame dispatch lists. Destroy requests are only queued, and flushDestroys carries them
 * out, so objects stay in memory while hooks run. Hooks may change activation, add components or
 * ask for destruction at almost any point, so the walks use indexes and check the flags again
 * after each callback.
 */
#include "host/scene/scene.h"

#include <algorithm>

#include "host/core/check.h"
#include "host/scene/deferred.h"
#include "host/time/clock.h"
#include "host/time/scheduler.h"

namespace host {

Scene::Scene(const SceneParts& parts) : parts_(parts) {}

Scene::~Scene() {
  // Tear down without hooks: the engine is going away with the scene.
  roots_.clear();
}

SceneObject& Scene::makeObject(std::string name, SceneObject* parent, bool deferred) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *obj;
  // A child of a deferred parent is deferred too, so a whole subtree can be built without hooks
  // and brought up by one releaseLifecycle.
  ref.lifecycleDeferred_ = deferred || (parent && parent->lifecycleDeferred_);
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(std::move(obj));
  } else {
    addRoot(std::move(obj));
  }
  const bool parentActive = parent ? parent->activeInHierarchy_ : true;
  // Set directly, as no hooks are due yet; onAttached brings up components that are attached while
  // the object is active.
  if (!ref.lifecycleDeferred_ && parentActive) ref.activeInHierarchy_ = true;
  return ref;
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
  return makeObject(std::move(name), parent, false);
}

SceneObject& Scene::createDeferred(std::string name, SceneObject* parent) {
  return makeObject(std::move(name), parent, true);
}

// Flags are cleared over the whole tree before the first hook runs, so an awake() that switches
// objects below it on or off takes effect at once.
void Scene::releaseLifecycle(SceneObject& root) {
  auto release = [](SceneObject& o) { o.lifecycleDeferred_ = false; };
  visitTree(root, release);
  const bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : true;
  if (parentActive && root.activeSelf_) activateTree(root);
}

// ---- lookups ---------------------------------------------------------------

SceneObject* Scene::find(std::string_view path) const {
  // "A/B/C" walks from a root; a plain name matches any active object.
  const std::size_t slash = path.find('/');
  SceneObject* found = nullptr;
  if (slash == std::string_view::npos) {
    visit([&](SceneObject& o) {
      if (!found && o.activeInHierarchy_ && o.name_ == path) found = &o;
    });
    return found;
  }
  // "A/B/C" splits into the root name "A" and the path "B/C" below it. Roots may share a name, so
  // a miss or an inactive match goes on to the next root.
  const std::string_view head = path.substr(0, slash);
  for (const auto& r : roots_) {
    // A null root is the hole left by detach until squeezeRoots runs.
    if (!r || r->name_ != head) continue;
    Transform* t = r->transform_.find(path.substr(slash + 1));
    if (t && t->object().activeInHierarchy_) return &t->object();
  }
  return nullptr;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  visit([&](SceneObject& o) {
    if (!found && o.activeInHierarchy_ && o.tag_ == tag) found = &o;
  });
  return found;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  visit([&](SceneObject& o) {
    if (o.activeInHierarchy_ && o.tag_ == tag) out.push_back(&o);
  });
  return out;
}

std::size_t Scene::objectCount() const {
  std::size_t n = 0;
  visit([&](SceneObject&) { ++n; });
  return n;
}

// ---- lifecycle ---------------------------------------------------------------

void Scene::awakeComponent(Component& c) {
  if (c.awoken_) return;
  // Set before the call, so that activation from inside awake() does not run it again.
  c.awoken_ = true;
  c.awake();
}

void Scene::enableComponent(Component& c) {
  if (c.live_) return;
  c.live_ = true;
  c.onEnable();
  if (c.destroyed_ || !c.isActiveAndEnabled()) return;  // onEnable may switch it off again
  // Only a started component gets per-frame hooks at once; others wait for runStarts, so update
  // never comes before start. startQueued_ stops a component switched off and on again before its
  // start from being queued twice.
  if (c.started_) {
    addHooks(c);
  } else if (!c.startQueued_) {
    c.startQueued_ = true;
    pendingStart_.push_back(Ref<Component>(&c));
  }
}

// Leaves the dispatch lists before onDisable runs. live_ pairs each onDisable with one earlier
// onEnable.
void Scene::disableComponent(Component& c) {
  removeHooks(c);
  if (!c.live_) return;
  c.live_ = false;
  c.onDisable();
}

void Scene::addHooks(Component& c) {
  if (c.hooked_) return;
  c.hooked_ = true;
  if (c.hookMask_ & kHookFixedUpdate) fixedUpdates_.add(c);
  if (c.hookMask_ & kHookUpdate) updates_.add(c);
  if (c.hookMask_ & kHookLateUpdate) lateUpdates_.add(c);
}

void Scene::removeHooks(Component& c) {
  if (!c.hooked_) return;
  c.hooked_ = false;
  fixedUpdates_.remove(c);
  updates_.remove(c);
  lateUpdates_.remove(c);
}

void Scene::activateTree(SceneObject& o) {
  // Parents first. Every callback may change activation, so re-check.
  o.activeInHierarchy_ = true;
  // The size is read anew each round, since awake() may attach components. One that onAttached has
  // already brought up is met again here, and awoken_ and live_ make that harmless.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyed_) continue;
    awakeComponent(c);
    // A callback switched the object off; going on would enable components under an inactive
    // object.
    if (!o.activeInHierarchy_) return;
    if (c.enabled_) enableComponent(c);
    if (!o.activeInHierarchy_) return;
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) {
    SceneObject& ch = *o.children_[i];
    // A child may already be active, brought up by a callback earlier in this walk.
    if (ch.activeSelf_ && !ch.activeInHierarchy_ && !ch.destroyed_) activateTree(ch);
    if (!o.activeInHierarchy_) return;
  }
}

void Scene::deactivateTree(SceneObject& o) {
  // Children first.
  for (std::size_t i = o.children_.size(); i-- > 0;) {
    SceneObject& ch = *o.children_[i];
    if (ch.activeInHierarchy_) deactivateTree(ch);
  }
  // Cleared before the components' onDisable hooks, which therefore see their object as inactive
  // while its parent may still be active.
  o.activeInHierarchy_ = false;
  for (std::size_t i = o.components_.size(); i-- > 0;) {
    Component& c = *o.components_[i];
    if (c.destroyed_) continue;
    // Sequences end even on a disabled component. Deferred calls are left alone, as they go on
    // while the object is inactive.
    c.stopAllSequences();
    if (c.enabled_) disableComponent(c);
  }
}

// Compares the wanted state with the current one and walks the tree only on a difference:
// switching on an object under an inactive parent changes nothing until the parent is activated.
void Scene::onActiveChanged(SceneObject& o) {
  if (o.lifecycleDeferred_) return;
  const bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : true;
  const bool shouldBe = parentActive && o.activeSelf_;
  if (shouldBe == o.activeInHierarchy_) return;
  if (shouldBe) activateTree(o);
  else deactivateTree(o);
}

void Scene::onAttached(Component& c) {
  SceneObject& o = c.object();
  if (o.lifecycleDeferred_ || !o.activeInHierarchy_) return;
  awakeComponent(c);
  // Checked again because awake() may have disabled the component or switched off its object.
  if (c.enabled_ && o.activeInHierarchy_ && !c.destroyed_) enableComponent(c);
}

void Scene::onComponentEnabledChanged(Component& c, bool enabled) {
  SceneObject& o = c.object();
  if (o.lifecycleDeferred_ || !o.activeInHierarchy_) return;
  if (enabled) {
    awakeComponent(c);
    enableComponent(c);
  } else {
    disableComponent(c);
  }
}

// Hands ownership to the caller, or null if the object is not where its links say. Dropping the
// result destroys the object and its subtree. Activation is not touched.
std::unique_ptr<SceneObject> Scene::detach(SceneObject& o) {
  std::unique_ptr<SceneObject> owned;
  if (o.parent_) {
    auto& list = o.parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
    GW_CHECK_OR_RETURN(it != list.end(), nullptr);
    owned = std::move(*it);
    list.erase(it);
  } else {
    GW_CHECK_OR_RETURN(o.rootSlot_ < roots_.size() && roots_[o.rootSlot_].get() == &o, nullptr);
    owned = std::move(roots_[o.rootSlot_]);
    // The slot stays as a hole, so the other roots keep their rootSlot_ and a walk over roots_
    // does not skip one.
    ++rootHoles_;
  }
  o.parent_ = nullptr;
  return owned;
}

void Scene::addRoot(std::unique_ptr<SceneObject> o) {
  o->rootSlot_ = roots_.size();
  roots_.push_back(std::move(o));
}

// Closes the holes in order: [A, null, B] becomes [A, B], with B's rootSlot_ going from 2 to 1.
// The slot is written before the move, which leaves roots_[i] null.
void Scene::squeezeRoots() const {
  if (rootHoles_ == 0) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i]) continue;
    roots_[i]->rootSlot_ = out;
    if (out != i) roots_[out] = std::move(roots_[i]);
    ++out;
  }
  roots_.resize(out);
  rootHoles_ = 0;
}

void Scene::reparent(SceneObject& o, SceneObject* newParent) {
  std::unique_ptr<SceneObject> owned = detach(o);
  if (!owned) return;
  ++hierarchyVersion_;
  o.parent_ = newParent;
  if (newParent) newParent->children_.push_back(std::move(owned));
  else addRoot(std::move(owned));
  // Runs once the object is in its new place, as the new parent decides whether it is active.
  onActiveChanged(o);
}

// ---- frame phases -------------------------------------------------------------

void Scene::runStarts() {
  // Index loop: a start() may enable more components, which start this frame too.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c) continue;
    // Cleared before the checks, so a component that is inactive now is queued again when it is
    // next enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
    // start() may have switched the component off. If it went off and on again, enableComponent
    // has already added the hooks and hooked_ prevents a second entry.
    if (c->isActiveAndEnabled()) addHooks(*c);
  }
  pendingStart_.clear();
}

void Scene::dispatchFixedUpdate() {
  fixedUpdates_.forEach([](Component& c) { c.fixedUpdate(); });
}

void Scene::dispatchUpdate() {
  updates_.forEach([](Component& c) { c.update(); });
}

void Scene::dispatchLateUpdate() {
  lateUpdates_.forEach([](Component& c) { c.lateUpdate(); });
}

// ---- destruction ------------------------------------------------------------

void Scene::destroy(SceneObject& object, float delaySeconds) {
  if (object.destroyPending_) return;
  if (delaySeconds > 0.0f) {
    // destroyPending_ stays false here, so an immediate destroy can still come first; the timed
    // entry's handle is then empty and is skipped.
    timedDestroys_.push_back({Ref<SceneObject>(&object), parts_.clock.time() + delaySeconds});
    return;
  }
  object.destroyPending_ = true;
  pendingObjects_.push_back(Ref<SceneObject>(&object));
}

void Scene::destroy(Component& component) {
  pendingComponents_.push_back(Ref<Component>(&component));
}

void Scene::destroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  disableComponent(c);
  removeHooks(c);
  c.stopAllSequences();
  c.cancelInvoke();
  // A component that never awoke, because its object was never active, gets no onDestroy.
  if (c.awoken_) c.onDestroy();
  c.destroyed_ = true;
  // onDestroy of a component destroyed on its own (its object still active)
  // may start sequences or calls; they end with it, not on freed memory.
  c.stopAllSequences();
  c.cancelInvoke();
}

void Scene::destroyTree(SceneObject& o) {
  // Children before parents; disable everything first, as deactivation does.
  if (o.activeInHierarchy_) deactivateTree(o);
  o.destroyed_ = true;
  for (std::size_t i = o.children_.size(); i-- > 0;) destroyTree(*o.children_[i]);
  for (std::size_t i = o.components_.size(); i-- > 0;) destroyComponentNow(*o.components_[i]);
}

namespace {
// A batch taken from a pending list gives its room back once carried out, so
// a game that destroys many objects every frame does not grow the list anew
// each frame.
template <class T>
void giveBack(std::vector<T>& batch, std::vector<T>& pending) {
  // The swap below happens only if no hook queued more meanwhile; swapping then would throw those
  // new requests away with the batch.
  batch.clear();
  if (pending.empty()) pending.swap(batch);
}
}  // namespace

void Scene::queueTimedDestroys() {
  const double now = parts_.clock.time();
  // Due ones are queued in the order they were asked for; the rest keep
  // theirs. destroy() without a delay never adds to this list.
  std::size_t kept = 0;
  // Kept entries slide down over the due ones: at time 3, dues 1, 9 and 2 queue the first and
  // last, move 9 to slot 0 and shrink the list to one.
  for (std::size_t i = 0; i < timedDestroys_.size(); ++i) {
    if (timedDestroys_[i].due <= now + kTimeEpsilon) {
      if (SceneObject* o = timedDestroys_[i].object.get()) destroy(*o);
    } else {
      timedDestroys_[kept++] = timedDestroys_[i];
    }
  }
  timedDestroys_.resize(kept);
}

void Scene::destroyPendingComponents() {
  std::vector<Ref<Component>> batch;
  // Hooks may queue more components while the batch is walked; those land in the emptied member
  // list and leave the loop undisturbed.
  batch.swap(pendingComponents_);
  for (auto& ref : batch) {
    Component* c = ref.get();
    // A component queued twice is skipped the second time: its handle is empty once the first pass
    // has freed it.
    if (!c || c->destroyed_) continue;
    destroyComponentNow(*c);
    std::erase_if(c->object().components_, [c](const auto& p) { return p.get() == c; });
  }
  giveBack(batch, pendingComponents_);
}

void Scene::destroyPendingObjects() {
  std::vector<Ref<SceneObject>> batch;
  batch.swap(pendingObjects_);
  for (auto& ref : batch) {
    SceneObject* o = ref.get();
    // The handle is empty if an ancestor earlier in the batch took this object with it.
    if (!o || o->destroyed_) continue;
    destroyTree(*o);
    detach(*o);  // the unique_ptr dies here, releasing every handle below
  }
  giveBack(batch, pendingObjects_);
}

void Scene::flushDestroys() {
  // Done once, before the loop: a destroy with a delay asked for by onDestroy waits for a later
  // flush.
  queueTimedDestroys();
  // onDestroy may ask for more destroys; those are carried out in this pass too.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    destroyPendingComponents();
    destroyPendingObjects();
  }
  squeezeRoots();
}

void Scene::clearForSceneLoad() {
  // destroy() only queues, so roots_ does not change during the loop. A surviving root keeps its
  // whole tree.
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i] && !roots_[i]->survives_) destroy(*roots_[i]);
  flushDestroys();
  // Drops the entries of components just freed; survivors still waiting for start() keep their
  // place and order.
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](const Ref<Component>& r) { return !r; }),
                      pendingStart_.end());
}

}  // namespace host
