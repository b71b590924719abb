/*
 * Builds small collider scenes for contact tests and gathers what is heard as text. A test places
 * objects with box, adds body and record to the ones that need them, then calls frames; contacts
 * raised meanwhile reach the recorders, which append a line apiece to the ContactLog they point
 * at. Recorders may share one log, whose lines then keep the order in which the contacts were
 * told.
 */
#pragma once
// A real engine with a physics world, and a component that writes down the
// contacts its object hears ("enter Sand", "stay Sand", "exit Sand",
// "collision Ground"), tagged with the frame they came in.
#include <memory>
#include <string>
#include <vector>

#include "host/physics/collider.h"
#include "host/physics/physics_world.h"
#include "host/physics/rigidbody.h"
#include "host/engine/engine.h"

namespace host::testing {

struct ContactLog {
  std::vector<std::string> lines;
  std::size_t count(const std::string& line) const {
    std::size_t n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
};

class ContactRecorder : public Component {
 public:
  ContactLog* log = nullptr;
  bool withFrame = false;
  void onTriggerEnter(SceneObject& o) override { write("enter", o); }
  void onTriggerStay(SceneObject& o) override { write("stay", o); }
  void onTriggerExit(SceneObject& o) override { write("exit", o); }
  void onCollisionEnter(SceneObject& o) override { write("collision", o); }

 private:
  void write(const char* what, SceneObject& o) {
    std::string line = std::string(what) + " " + o.name();
    // With the tag on, "enter Sand" heard by Bucket in frame 7 becomes "7 Bucket enter Sand".
    if (withFrame)
      line = std::to_string(engine().clock.frame()) + " " + object().name() + " " + line;
    log->lines.push_back(line);
  }
};

struct PhysicsFixture {
  Engine engine;
  // Built from engine, so it must stay declared after it: members are constructed in this order
  // and destroyed in reverse.
  PhysicsWorld world{engine};

  SceneObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                   SceneObject* parent = nullptr) {
    SceneObject& o = engine.scene.createObject(name, parent);
    o.transform().setLocalPosition(position);
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
  }
  Rigidbody& body(SceneObject& o, bool kinematic = false) {
    auto& rb = o.addComponent<Rigidbody>();
    rb.isKinematic = kinematic;
    return rb;
  }
  ContactRecorder& record(SceneObject& o, ContactLog& log) {
    auto& r = o.addComponent<ContactRecorder>();
    // write follows this pointer unchecked, so it is set before a frame can deliver a contact.
    r.log = &log;
    return r;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runFrame(engine, 1.0 / 60.0);
  }
};

}  // namespace host::testing
