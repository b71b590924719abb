// The joystick icon by level index, once the tutorial is done.
#include <gtest/gtest.h>

#include "flow/joystick_icon.h"
#include "host/input/joystick_icon_animator.h"
#include "host/input/register.h"
#include "tests/flow/game_world.h"

namespace groundworks {
namespace {

using testing_support::GameWorld;

struct IconWorld : GameWorld {
  host::Image* icon = nullptr;
  host::JoystickIconAnimator* animator = nullptr;

  IconWorld() {
    // The field lookup below goes by kind name, so the input kinds have to be registered first.
    host::registerInputKinds(engine.registry);
    icon = &engine.scene.createObject("Icon", &execBase).addComponent<host::Image>();
    icon->setSprite({"authored"});
    animator = &execBase.addComponent<host::JoystickIconAnimator>();
    // The icon is a content field of the animator.
    const host::Field* f = engine.registry.find("JoystickIconAnimator")->field("icon");
    *static_cast<host::Ref<host::Image>*>(f->address(*animator)) = icon;
    // Activated once the icon is wired, so the animator never wakes without it.
    execBase.setActive(true);
  }
};

TEST(JoystickIcon, ByLevelIndexInEveryMode) {
  struct Case {
    int level;
    const char* sprite;  // nullptr: the animator is off
  };
  // Index 2 keeps the authored sprite with the animator running, while index 7 switches the
  // animator off and leaves the sprite alone.
  const Case cases[] = {{0, "simple"}, {1, "hand"},    {2, "authored"}, {3, "simple"},
                        {4, "grapple"}, {5, "simple"}, {6, "simple"},   {7, nullptr},
                        {8, "grapple"}, {9, "hand"}};
  for (int mode = 1; mode <= 3; ++mode)
    for (const Case& c : cases) {
      IconWorld w;
      w.store(mode, c.level);
      w.startSceneWith([](GameManager& gm) {
        gm.simpleSprite = {"simple"};
        gm.handSprite = {"hand"};
        gm.graapleSprite = {"grapple"};
      });
      // With the animator off the sprite is still checked: it must be the authored one.
      const std::string expected = c.sprite ? c.sprite : "authored";
      EXPECT_EQ(w.icon->sprite().name, expected) << "mode " << mode << " level " << c.level;
      EXPECT_EQ(w.animator->enabled(), c.sprite != nullptr) << "level " << c.level;
    }
}

TEST(JoystickIcon, LeftAloneWhileTheTutorialIsNotDone) {
  // Index 1 would otherwise change the sprite to the hand and index 7 would switch the animator
  // off, so the two cover both effects.
  for (int level : {1, 7}) {
    IconWorld w;
    // The mode is 2, so the icon waits for the tutorial outside mode 1 as well, unlike the choice
    // of level.
    w.store(2, level, 0, /*tutorial=*/0);
    w.startSceneWith([](GameManager& gm) { gm.handSprite = {"hand"}; });
    EXPECT_EQ(w.icon->sprite().name, "authored");
    EXPECT_TRUE(w.animator->enabled());
  }
}

}  // namespace
}  // namespace groundworks
