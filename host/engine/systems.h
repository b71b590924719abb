#pragma once
// The engine parts that the frame drives but that live in their own folders
// (physics, input and UI, the scene manager, drawing). Each is optional: a
// headless unit test runs frames with none of them.
#include "host/core/event_sink.h"

namespace host {

class PhysicsSystem {
 public:
  virtual ~PhysicsSystem() = default;
  // One fixed step of the world.
  virtual void step(float dt) = 0;
  // Contacts of that step: ends, then begins, then stays.
  virtual void dispatchContacts() = 0;
};

class InputSystem {
 public:
  virtual ~InputSystem() = default;
  // Pointer and key events -> UI events -> named axes.
  virtual void process() = 0;
};

class UiSystem {
 public:
  virtual ~UiSystem() = default;
  // Begin contacts of 2D trigger areas that moved over each other.
  virtual void dispatchTriggers() = 0;
};

class SceneChanger {
 public:
  virtual ~SceneChanger() = default;
  // Background loads take their share; a requested scene change happens.
  virtual void endOfFrame() = 0;
};

class Drawer {
 public:
  virtual ~Drawer() = default;
  virtual void draw() = 0;
};

}  // namespace host
