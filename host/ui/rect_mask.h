#pragma once
// RectMask2D: its element's rectangle clips what lies under it: parts of its
// descendants outside it are not drawn and take no pointer hits (the
// viewport of a scroll row).
#include "host/scene/component.h"

namespace host {
class RectMask2D : public Component {};
}  // namespace host
