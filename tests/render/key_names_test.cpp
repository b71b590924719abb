// The browser's keys reach the game by the names the desktop's SDL gives the
// same physical keys, so one binding table serves both.
#include <SDL.h>
#include <gtest/gtest.h>

#include "render/key_names.h"

namespace render {
namespace {

struct BrowserKey {
  const char* key;   // KeyboardEvent.key
  const char* code;  // KeyboardEvent.code
  SDL_Scancode same; // the physical key on the desktop
};

class KeyNames : public testing::TestWithParam<BrowserKey> {};

TEST_P(KeyNames, AreTheDesktopsNamesOfTheSameKeys) {
  const BrowserKey& k = GetParam();
  EXPECT_EQ(keyName(k.key, k.code), SDL_GetScancodeName(k.same)) << k.key << " / " << k.code;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNames,
    testing::Values(BrowserKey{"w", "KeyW", SDL_SCANCODE_W}, BrowserKey{"W", "KeyW", SDL_SCANCODE_W},
                    // An AZERTY keyboard prints "z" on the key where QWERTY has W: it still drives.
                    BrowserKey{"z", "KeyW", SDL_SCANCODE_W}, BrowserKey{"1", "Digit1", SDL_SCANCODE_1},
                    BrowserKey{"ArrowLeft", "ArrowLeft", SDL_SCANCODE_LEFT},
                    BrowserKey{"ArrowDown", "ArrowDown", SDL_SCANCODE_DOWN},
                    BrowserKey{" ", "Space", SDL_SCANCODE_SPACE},
                    BrowserKey{"PageDown", "PageDown", SDL_SCANCODE_PAGEDOWN},
                    BrowserKey{"PageUp", "PageUp", SDL_SCANCODE_PAGEUP},
                    BrowserKey{"Enter", "Enter", SDL_SCANCODE_RETURN},
                    BrowserKey{"Escape", "Escape", SDL_SCANCODE_ESCAPE},
                    BrowserKey{"Shift", "ShiftLeft", SDL_SCANCODE_LSHIFT},
                    BrowserKey{"Control", "ControlRight", SDL_SCANCODE_RCTRL},
                    BrowserKey{"F3", "F3", SDL_SCANCODE_F3}, BrowserKey{"F11", "F11", SDL_SCANCODE_F11}),
    [](const testing::TestParamInfo<BrowserKey>& i) {
      std::string n = i.param.code;
      n += std::to_string(i.index);  // one code comes with several keys
      return n;
    });

TEST(KeyNames, KeysTheGameHasNoNameForAreLeftToTheBrowser) {
  for (const auto& [key, code] : {std::pair{"Dead", "Quote"}, {"Unidentified", ""}, {"Meta", "MetaLeft"}, {"", ""}})
    EXPECT_EQ(keyName(key, code), "") << key << " / " << code;
}

}  // namespace
}  // namespace render
