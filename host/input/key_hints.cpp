#include "host/input/key_hints.h"

#include <set>

#include "host/engine/engine.h"
#include "host/input/held_button.h"
#include "host/input/input.h"
#include "host/input/virtual_joystick.h"
#include "host/scene/scene_object.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"

namespace host {
namespace {

bool isPad(const std::string& k) { return k.rfind("Pad", 0) == 0; }

// The first keyboard key of a list (gamepad buttons are listed apart).
std::string firstKey(const std::vector<std::string>& keys) {
  for (const std::string& k : keys)
    if (!isPad(k)) return k == "Escape" ? "Esc" : k;
  return {};
}

const AxisBinding* axisEntry(const Bindings& b, std::string_view axis) {
  for (const AxisBinding& a : b.axes)
    if (a.axis == axis && (!a.negative.empty() || !a.positive.empty())) return &a;
  return nullptr;
}

// "" for an axis without a label: it moves nothing a player needs told of
// (a stick's own default axes), so the hints leave it out.
std::string labelOf(const Bindings& b, const std::string& axis) {
  for (const AxisBinding& a : b.axes)
    if (a.axis == axis && !a.label.empty()) return a.label;
  return {};
}

// Two axes with the same keys and label (a stick's own and the driving
// axes) read as one hint.
void append(std::string& line, const std::string& part) {
  if (part.empty() || (" " + line + "   ").find("   " + part + "   ") != std::string::npos ||
      line.rfind(part, 0) == 0)
    return;
  if (!line.empty()) line += "   ";
  line += part;
}

}  // namespace

std::string keyPair(const std::vector<std::string>& negative, const std::vector<std::string>& positive) {
  const std::string n = firstKey(negative), p = firstKey(positive);
  if (n.empty()) return p;
  if (p.empty()) return n;
  // Up before down ("W/S"), left before right ("A/D").
  static const std::set<std::string> up{"W", "I", "Up", "PageUp", "R", "T"};
  return up.count(p) ? p + "/" + n : n + "/" + p;
}

std::string keyStrip(const Input& input) {
  const Bindings& b = input.bindings();
  std::string line;
  std::set<std::string> done;
  // Axes in the table's order, so the strip does not reorder as sticks come and go.
  for (const AxisBinding& a : b.axes) {
    const std::string& source = a.axis;
    if (done.count(source) || !input.axisOnScreen(source)) continue;
    done.insert(source);
    const AxisBinding* keys = axisEntry(b, source);
    if (!keys) continue;
    // Under a pattern the keys of `source` move the axis that reads it.
    const std::string label = labelOf(b, input.sourceOf(source));
    if (!label.empty()) append(line, keyPair(keys->negative, keys->positive) + " " + label);
  }
  for (const ButtonBinding& k : b.buttons) {
    if (done.count(k.button) || !input.buttonOnScreen(k.button)) continue;
    done.insert(k.button);
    const std::string key = firstKey(k.keys);
    if (!key.empty()) append(line, key + " " + (k.label.empty() ? k.button : k.label));
  }
  return line;
}

std::string allKeys(const Input& input) {
  const Bindings& b = input.bindings();
  std::string out;
  std::set<std::string> seen;
  for (const AxisBinding& a : b.axes) {
    const std::string what = labelOf(b, input.sourceOf(a.axis));
    std::string keys = keyPair(a.negative, a.positive);
    if (!a.stick.empty()) keys += (keys.empty() ? "" : ", ") + a.stick;
    const std::string row = keys + "  " + what;
    if (keys.empty() || what.empty() || !seen.insert(row).second) continue;
    out += row + "\n";
  }
  for (const ButtonBinding& k : b.buttons) {
    std::string keys;
    for (const std::string& key : k.keys) keys += (keys.empty() ? "" : ", ") + key;
    if (!keys.empty()) out += keys + "  " + (k.label.empty() ? k.button : k.label) + "\n";
  }
  return out;
}

void KeyHints::update() {
  Input* input = Input::of(engine());
  if (!input) return;
  if (strip) {
    std::string line = keyStrip(*input);
    if (!tail.empty()) line += (line.empty() ? "" : "   ") + tail;
    if (strip->text() != line) strip->setText(line);
  }
  for (const std::string& k : showAll) {
    if (!input->takeKeyPress(k) || !allPanel) continue;
    const bool open = !allPanel->activeSelf();
    if (open && allText) allText->setText(allKeys(*input));
    allPanel->setActive(open);
    break;
  }
}

}  // namespace host
