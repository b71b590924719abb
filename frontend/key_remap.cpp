/*
 * Lets the player give an action a new key, with `listening` as the whole state: a row index while
 * waiting, -1 otherwise. Listen sets it, update polls for a key and ends the wait, and showRows
 * redraws the labels from the input's current bindings.
 */
#include "frontend/key_remap.h"

#include "host/engine/engine.h"
#include "host/input/input.h"
#include "host/ui/text.h"

namespace groundworks {

std::pair<std::string, int> actionSide(const std::string& action) {
  // The empty check comes first because back() on an empty string is undefined.
  if (!action.empty() && (action.back() == '+' || action.back() == '-'))
    return {action.substr(0, action.size() - 1), action.back() == '+' ? 1 : -1};
  return {action, 0};
}

void KeyRemap::onEnable() {
  listening = -1;
  showRows();
}

void KeyRemap::Listen(int row) {
  if (row < 0 || row >= static_cast<int>(actions.size())) return;
  listening = row;
  showRows();
}

void KeyRemap::update() {
  host::Input* input = host::Input::of(engine());
  if (!input || listening < 0) return;
  const std::string key = input->anyKeyPressed();
  if (key.empty()) return;
  input->takeKeyPress(key);  // the key is the row's, no button's
  const auto [action, side] = actionSide(actions[static_cast<std::size_t>(listening)]);
  std::string said;
  // Escape skips rebind altogether. In that case, and when rebind refuses the key, `said` stays
  // empty and the status line is cleared.
  if (key != "Escape" && input->rebind(action, side, key)) {
    std::string error;
    said = input->savePlayerKeys(error) ? "Saved: " + key : "Not saved: " + error;
  }
  // Reset before showRows, so the row shows its key again instead of the prompt.
  listening = -1;
  showRows();
  if (status) status->setText(said);
}

void KeyRemap::showRows() {
  const host::Input* input = host::Input::of(engine());
  // Stops at the shorter of the two lists; a row without a name shows its action string.
  for (std::size_t i = 0; i < labels.size() && i < actions.size(); ++i) {
    host::Text* t = labels[i].get();
    if (!t) continue;
    const std::string name = i < names.size() ? names[i] : actions[i];
    if (static_cast<int>(i) == listening) {
      t->setText(name + ": press a key");
      continue;
    }
    const auto [action, side] = actionSide(actions[i]);
    const std::string key = input ? input->keyOf(action, side) : std::string();
    t->setText(name + ": " + (key.empty() ? "-" : key));
  }
  if (status && listening >= 0) status->setText("Press the new key (Esc keeps the old one)");
}

}  // namespace groundworks
