// SDL events become the game's input without a window: the mouse is the
// finger in drawable pixels with y up (high-DPI windows scale by two), keys
// go by SDL's names, repeats and double releases are dropped, and a lost
// focus lets go of everything held.
#include "render/sdl_input.h"

#include <gtest/gtest.h>

#include "host/input/input.h"
#include "host/engine/engine.h"
#include "host/ui/ui.h"

namespace render {
namespace {

// One set of host objects per test, wired as the game would have it but with no window. Members
// are built in this order because the later ones take the earlier: the UI and input need the
// engine, and the SDL adapter needs the input.
struct Fixture {
  host::Engine engine;
  host::Ui ui{engine};
  host::Input input{engine};
  SdlInput sdl{input};
  Fixture() {
    engine.ui = &ui;
    engine.input = &input;
    host::Bindings b;
    b.axes.push_back({"Throttle", {"S"}, {"W", "Up"}, "LeftY", false, false, ""});
    input.setBindings(b);
  }
  // The engine is declared first and so destroyed last, after the UI and the input. Clearing its
  // pointers here keeps it from holding addresses of objects already gone.
  ~Fixture() {
    engine.ui = nullptr;
    engine.input = nullptr;
  }
  // Handling an event and processing the input go together, so a check after this call sees the
  // event's result. The defaults mean one drawable pixel per window unit and a picture 720 high.
  void send(SDL_Event e, float toPixels = 1.0f, float height = 720.0f) {
    sdl.handle(e, toPixels, height);
    input.process();
  }
};

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event key(SDL_Keycode k, bool down, bool repeat = false) {
  SDL_Event e{};
  // The event type alone tells a press from a release here, and the key is given by keycode only;
  // the state and scancode fields stay zero.
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(SdlInput, TheMouseIsTheFingerInDrawablePixelsWithYUp) {
  struct Case {
    float toPixels, height;
    int x, y;
    host::Vec2 expected;
  };
  // The scale applies before y is turned over: at scale two, window point (100, 20) becomes (200,
  // 40), and 1440 - 40 gives y 1400.
  const Case cases[] = {{1.0f, 720.0f, 100, 20, {100, 700}}, {2.0f, 1440.0f, 100, 20, {200, 1400}}};
  for (const Case& c : cases) {
    Fixture f;
    f.send(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y), c.toPixels, c.height);
    EXPECT_TRUE(f.ui.pointer().down());
    EXPECT_EQ(f.ui.pointer().position(), c.expected);
    f.send(mouse(SDL_MOUSEMOTION, c.x + 10, c.y), c.toPixels, c.height);
    EXPECT_EQ(f.ui.pointer().position().x, c.expected.x + 10 * c.toPixels);
    f.send(mouse(SDL_MOUSEBUTTONUP, c.x + 10, c.y), c.toPixels, c.height);
    EXPECT_FALSE(f.ui.pointer().down());
  }
}

TEST(SdlInput, OnlyTheLeftButtonIsTheFinger) {
  Fixture f;
  SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  // The helper fills in the left button, so it is replaced after the event is built.
  right.button.button = SDL_BUTTON_RIGHT;
  f.send(right);
  EXPECT_FALSE(f.ui.pointer().down());
}

TEST(SdlInput, KeysDriveTheBoundAxisByName) {
  Fixture f;
  f.send(key(SDLK_w, true));
  EXPECT_EQ(f.input.axis("Throttle"), 1.0f);
  EXPECT_TRUE(f.input.keyHeld("W"));
  f.send(key(SDLK_UP, true));
  // W is let go while Up, bound to the same side of the axis, is still down; the axis must come
  // from the keys still held, not from the last event.
  f.send(key(SDLK_w, false));
  EXPECT_EQ(f.input.axis("Throttle"), 1.0f) << "Up still holds it";
  f.send(key(SDLK_UP, false));
  EXPECT_EQ(f.input.axis("Throttle"), 0.0f);
}

TEST(SdlInput, ARepeatedKeyDownChangesNothingAndLostFocusLetsGo) {
  Fixture f;
  f.send(key(SDLK_w, true));
  f.send(key(SDLK_w, true, true));
  // One release must undo both key-downs. If the repeat counted as a second press, W would still
  // be held after this.
  f.send(key(SDLK_w, false));
  EXPECT_FALSE(f.input.keyHeld("W"));
  f.send(key(SDLK_s, true));
  f.send(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  // This goes round send(), so the input has to be processed by hand before the held state is
  // read.
  f.sdl.releaseAll();
  f.input.process();
  EXPECT_FALSE(f.input.keyHeld("S"));
  EXPECT_EQ(f.input.axis("Throttle"), 0.0f);
  EXPECT_FALSE(f.ui.pointer().down());
}

}  // namespace
}  // namespace render
