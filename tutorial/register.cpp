/*
 * Binds the Tutorial component's two lists, step index and two public step methods to string names
 * in a host registry.
 */
#include "tutorial/register.h"

#include "host/scene/registry.h"
#include "tutorial/tutorial.h"

namespace groundworks {

void registerTutorialKinds(host::Registry& r) {
  r.add<Tutorial>("Tutorial")
      .field("uiElements", &Tutorial::uiElements)
      .field("gesture", &Tutorial::gesture)
      .field("i", &Tutorial::i, host::kOptional)
      .op("Increment", &Tutorial::Increment)
      .op("Skip", &Tutorial::Skip);
}

}  // namespace groundworks
