/*
 * Keeps a working copy of the control choices between the stored preferences and the live input.
 * onEnable fills the copy, the button methods change it and redraw the labels, and SaveQuietly
 * writes it back and applies it. Until then a change exists only in this component and the slider.
 */
#include "frontend/control_settings.h"

#include "flow/control_layout.h"
#include "frontend/front_end_helpers.h"
#include "host/engine/engine.h"
#include "host/input/input.h"
#include "host/scene/scene_object.h"
#include "host/services/preferences.h"
#include "host/time/sequence.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"

namespace groundworks {
namespace {

host::Sequence hideAfter(host::Ref<host::SceneObject> note, float seconds) {
  // Real time, so the note also goes away while the game clock is stopped. The object may die
  // during the wait, hence the check after it.
  co_await host::waitRealtime(seconds);
  if (note) note->setActive(false);
}

}  // namespace

int ControlSettings::patternCount() const {
  const host::Input* input = host::Input::of(engine());
  return input ? static_cast<int>(input->bindings().patterns.size()) : 0;
}

void ControlSettings::onEnable() {
  const host::Preferences& prefs = engine().prefs;
  pattern = controls::patternIndex(prefs, patternCount());
  invert = controls::inverted(prefs);
  if (host::Slider* s = deadZone.get()) {
    const float stored = controls::deadZone(prefs);
    const host::Input* input = host::Input::of(engine());
    // A negative stored value stands for no choice: the binding table's dead zone is shown then,
    // or 0.2 without an input.
    s->setValueWithoutNotify(stored >= 0.0f ? stored : input ? input->bindings().deadZone : 0.2f);
  }
  frontend::show(savedNote, false);
  showChoice();
}

void ControlSettings::NextPattern() {
  const int n = patternCount();
  // With 2 patterns, 1 goes to (1 + 1) % 2 = 0. An empty table stays at 0 and avoids a modulo by
  // zero.
  pattern = n > 0 ? (pattern + 1) % n : 0;
  showChoice();
}

void ControlSettings::ToggleInvert() {
  invert = !invert;
  showChoice();
}

void ControlSettings::SaveQuietly() {
  host::Preferences& prefs = engine().prefs;
  prefs.setInt(controls::kPattern, pattern);
  prefs.setInt(controls::kInvert, invert ? 1 : 0);
  if (host::Slider* s = deadZone.get()) prefs.setFloat(controls::kDeadZone, s->value());
  // Comes after the writes because the layout is applied from these preferences.
  if (host::Input* input = host::Input::of(engine())) controls::applyLayout(prefs, *input);
}

void ControlSettings::Save() {
  SaveQuietly();
  if (!savedNote) return;
  savedNote->setActive(true);
  startSequence(hideAfter(savedNote, noteSeconds));
}

void ControlSettings::showChoice() {
  const host::Input* input = host::Input::of(engine());
  std::string name = "-";
  if (input && pattern < patternCount()) name = input->bindings().patterns[static_cast<std::size_t>(pattern)].name;
  if (patternText) patternText->setText("Sticks: " + name);
  if (invertText) invertText->setText(std::string("Invert: ") + (invert ? "on" : "off"));
}

}  // namespace groundworks
