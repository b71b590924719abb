// PickObjects: at level index 2 touching "Destroyer" removes it; at level
// index 0 each contact with "Final" counts an objective; other indices and
// other names do nothing.
#include <gtest/gtest.h>

#include "missions/pick_objects.h"
#include "tests/missions/contact_world.h"

namespace groundworks {
namespace {

using testing_support::ContactWorld;

struct PickCase {
  int level;
  const char* touched;
  bool removed;
  int counted;  // after two trigger contacts
};

TEST(PickObjects, ContactsByLevelIndexAndName) {
  const PickCase cases[] = {
      {2, "Destroyer", true, 0}, {0, "Destroyer", false, 0}, {5, "Destroyer", false, 0},
      {2, "destroyer", false, 0}, {0, "Final", false, 2},    {2, "Final", false, 0},
      {7, "Final", false, 0},     {0, "Finals", false, 0},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.touched);
    ContactWorld w(c.level);
    auto& pick = w.add<PickObjects>("Log");
    host::Ref<host::SceneObject> self(&pick.object());
    host::SceneObject& other = w.engine.scene.createObject(c.touched);
    pick.onCollisionEnter(other);
    pick.onTriggerEnter(other);
    pick.onTriggerEnter(other);
    w.frame();
    EXPECT_EQ(!self, c.removed);
    EXPECT_EQ(w.counted(), c.counted);
  }
}

}  // namespace
}  // namespace groundworks
