#pragma once
// Where the desktop's placeholder banner stands on a screen: 320 x 50 units
// of 1/720 of the screen's height (never under half a pixel each), 8 units
// from the edges, at the position the game asked for. Pure arithmetic, so
// the screen layout tests can hold the HUD and the menus clear of it.
#include "host/core/math.h"
#include "host/services/advertising.h"
#include "host/ui/rect_transform.h"

namespace render {

// `screen` in pixels (or points: the banner scales with the screen); the
// rectangle in the UI's screen space, origin at the bottom-left, y up.
host::Rect2 bannerRect(host::Vec2 screen, host::BannerPosition position);

}  // namespace render
