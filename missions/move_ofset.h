#pragma once
// MoveOfset: scrolls its renderer's main texture ("_MainTex") sideways with
// game time: the offset is (game time x `scrollSpeed`, 0), so it follows the
// time scale and every scroller of the same speed shows the same offset.
//
// Before the first frame `rend` becomes the object's own renderer. An object
// without one keeps the renderer content named (none named: a log line, and
// nothing scrolls).
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class MeshRenderer;
}

namespace groundworks {

class MoveOfset : public host::Component {
 public:
  float scrollSpeed = 0.5f;  // texture widths per second
  host::Ref<host::MeshRenderer> rend;

  void start() override;
  void update() override;

 private:
  bool reported_ = false;  // the missing renderer, logged once
};

}  // namespace groundworks
