#pragma once
// Relays that raise one editor-wired event at a fixed moment of their scene
// object's life, so a level designer can hang actions on it without code:
//   onstart    before the object's first frame (once)
//   onenable   every time the object becomes active, not only the first
//   ondisable  every time it stops being active
#include "host/scene/component.h"
#include "host/scene/event.h"

namespace groundworks {

class onstart : public host::Component {
 public:
  host::Event managerevent;
  void start() override { managerevent.raise(); }
};

class onenable : public host::Component {
 public:
  host::Event managerevent;
  void onEnable() override { managerevent.raise(); }
};

class ondisable : public host::Component {
 public:
  host::Event managerevent;
  void onDisable() override { managerevent.raise(); }
};

}  // namespace groundworks
