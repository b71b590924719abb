/*
 * Keeps the lists of canvases and colliders and the pointers of the fingers, and answers two
 * questions from them: which object lies under a screen point, and which colliders have begun to
 * overlap. Hit tests walk the canvases from front to back and search each one's object tree.
 * Trigger dispatch compares the overlapping pairs with those in touching_, left by the previous
 * call, and reports just the new ones.
 */
#include "host/ui/ui.h"

#include <algorithm>

#include "host/engine/engine.h"
#include "host/ui/box_collider_2d.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/rect_mask.h"
#include "host/ui/rect_transform.h"

namespace host {
namespace {

// The generation tells apart two objects that used the same slot one after the other.
std::uint64_t keyOf(const Object& o) {
  const HandleTable::Id id = o.handleId();
  return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// Searches depth first, last child first, and tries the object's own image after its children. A
// point outside an enabled mask rules out the whole subtree.
SceneObject* hitIn(SceneObject& o, Vec2 p) {
  if (!o.activeInHierarchy()) return nullptr;
  const RectTransform* rect = o.getComponent<RectTransform>();
  if (const RectMask2D* mask = o.getComponent<RectMask2D>();
      mask && mask->enabled() && rect && !rect->contains(p))
    return nullptr;
  const auto& kids = o.children();
  for (std::size_t i = kids.size(); i-- > 0;)
    if (SceneObject* hit = hitIn(*kids[i], p)) return hit;
  const Image* img = o.getComponent<Image>();
  if (img && img->enabled() && img->raycastTarget() && rect && rect->contains(p)) return &o;
  return nullptr;
}

void tellTriggerBegin(SceneObject& self, SceneObject& other) {
  // Works on a copy of handles, since a handler may add or destroy components; each is tested
  // again just before its call, as an earlier handler may have switched it off.
  std::vector<Ref<Component>> comps;
  for (const auto& c : self.components()) comps.emplace_back(c.get());
  for (const Ref<Component>& r : comps) {
    Component* c = r.get();
    if (c && c->isActiveAndEnabled()) c->onTriggerEnter2D(other);
  }
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine), pointer_(*this) {}

Ui::~Ui() = default;

Ui* Ui::of(Engine& engine) { return dynamic_cast<Ui*>(engine.ui); }

Pointer& Ui::finger(int id) {
  if (id == 0) return pointer_;
  // Held by unique_ptr, so a returned reference stays valid when the map grows.
  std::unique_ptr<Pointer>& p = fingers_[id];
  if (!p) p = std::make_unique<Pointer>(*this, id);
  return *p;
}

std::vector<Pointer*> Ui::fingersDown() {
  std::vector<Pointer*> down;
  if (pointer_.down()) down.push_back(&pointer_);
  for (auto& [id, p] : fingers_)
    if (p->down()) down.push_back(p.get());
  return down;
}

void Ui::releaseFingers() {
  for (Pointer* p : fingersDown()) p->release(p->position());
}

void Ui::setScreenSize(Vec2 size) {
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  screen_ = size;
  for (Canvas* c : canvasesInDrawOrder()) c->setScreenSize(size);
}

void Ui::addCanvas(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.emplace_back(&c);
}

void Ui::removeCanvas(Canvas& c) {
  // Also drops entries whose canvas is gone.
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return r == &c || !r; });
}

void Ui::addCollider(BoxCollider2D& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.emplace_back(&c);
}

void Ui::removeCollider(BoxCollider2D& c) {
  std::erase_if(colliders_, [&](const Ref<BoxCollider2D>& r) { return r == &c || !r; });
}

std::vector<Canvas*> Ui::canvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& r : canvases_)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so canvases with equal sortingOrder stay in the order they were added, and hitTest(),
  // going backwards, tries the later one first.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

SceneObject* Ui::hitTest(Vec2 screen) const {
  const std::vector<Canvas*> order = canvasesInDrawOrder();
  for (std::size_t i = order.size(); i-- > 0;)
    if (SceneObject* hit = hitIn(order[i]->object(), screen)) return hit;
  return nullptr;
}

// Pairs are tracked per collider, not per object, so two colliders on one object can each begin a
// touch. A pair that parts or is switched off drops out of touching_ and counts as new when it
// overlaps again.
void Ui::dispatchTriggers() {
  std::vector<BoxCollider2D*> live;
  std::vector<Rect2> box;
  for (const Ref<BoxCollider2D>& r : colliders_)
    if (BoxCollider2D* c = r.get(); c && c->isActiveAndEnabled()) {
      live.push_back(c);
      box.push_back(c->worldBounds());
    }
  std::vector<std::pair<std::uint64_t, std::uint64_t>> now;
  std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> begins;
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      if (!live[i]->isTrigger() && !live[j]->isTrigger()) continue;
      // Boxes that merely share an edge do not overlap: one ending at x = 100 and one starting
      // there are apart.
      if (&live[i]->object() == &live[j]->object() || !box[i].overlaps(box[j])) continue;
      const std::uint64_t a = keyOf(*live[i]), b = keyOf(*live[j]);
      // Smaller key first, so a pair has the same entry whatever the order of the colliders in the
      // list.
      const auto key = std::minmax(a, b);
      now.emplace_back(key.first, key.second);
      if (!std::binary_search(touching_.begin(), touching_.end(), now.back()))
        begins.emplace_back(&live[i]->object(), &live[j]->object());
    }
  // The binary search of the next call needs touching_ sorted.
  std::sort(now.begin(), now.end());
  touching_ = std::move(now);
  for (auto& [a, b] : begins) {
    if (a && b && a->activeInHierarchy() && b->activeInHierarchy()) tellTriggerBegin(*a, *b);
    // Tested again because the first call may have destroyed or deactivated either object.
    if (a && b && a->activeInHierarchy() && b->activeInHierarchy()) tellTriggerBegin(*b, *a);
  }
}

}  // namespace host
