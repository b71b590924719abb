/*
 * Turns stored control settings into values the input can use, replacing unusable ones with
 * defaults. The layout and the captions share one index rule, so a bad stored pattern sends both
 * to their first entry.
 */
#include "flow/control_layout.h"

#include <cmath>

#include "host/engine/engine.h"
#include "host/input/input.h"
#include "host/scene/scene_object.h"
#include "host/services/preferences.h"
#include "host/ui/text.h"

namespace groundworks {
namespace controls {

int patternIndex(const host::Preferences& p, int patterns) {
  // With two patterns, a stored 2 or -1 gives 0. An empty list gives 0 as well, so callers test
  // for that before indexing.
  const int i = p.getInt(kPattern);
  return i >= 0 && i < patterns ? i : 0;
}

bool inverted(const host::Preferences& p) { return p.getInt(kInvert) == 1; }

float deadZone(const host::Preferences& p) {
  if (!p.hasKey(kDeadZone)) return -1.0f;
  const float dz = p.getFloat(kDeadZone);
  return std::isfinite(dz) && dz >= 0.0f && dz <= kMaxDeadZone ? dz : -1.0f;
}

void applyLayout(const host::Preferences& p, host::Input& input) {
  const host::Bindings& b = input.bindings();
  const int i = patternIndex(p, static_cast<int>(b.patterns.size()));
  input.setLayout(b.patterns.empty() ? std::string() : b.patterns[static_cast<std::size_t>(i)].name, inverted(p),
                  deadZone(p));
}

}  // namespace controls

void ControlLayout::awake() {
  if (host::Input* input = host::Input::of(engine())) controls::applyLayout(engine().prefs, *input);
}

void StickCaption::onEnable() {
  host::Text* text = object().getComponent<host::Text>();
  if (!text || byPattern.empty()) return;
  const int i = controls::patternIndex(engine().prefs, static_cast<int>(byPattern.size()));
  text->setText(byPattern[static_cast<std::size_t>(i)]);
}

}  // namespace groundworks
