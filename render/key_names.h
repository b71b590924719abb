#pragma once
// The binding table's key names ("W", "Left", "Space", "PageDown", the
// names SDL gives on the desktop) for the browser's keyboard events.
#include <string>
#include <string_view>

namespace render {

// The name for a KeyboardEvent's `key` and `code`, or empty for a key the
// game has no name for. Letters and digits go by their place on the
// keyboard (`code`), so "KeyW" is "W" whatever the layout prints on it;
// modifiers take their side from `code` ("ShiftLeft" is "Left Shift").
std::string keyName(std::string_view key, std::string_view code);

}  // namespace render
