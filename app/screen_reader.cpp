#include "app/screen_reader.h"

#include <cctype>
#include <cstdio>
#include <ostream>
#include <set>
#include <utility>

#include "host/engine/engine.h"
#include "host/scenario/event_log.h"
#include "host/scene/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace app {
namespace {

// Line breaks of a UI text become spaces; a plain line tells it.
std::string oneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool space = c == '\n' || c == '\r' || c == '\t' || c == ' ';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool hasLetter(const std::string& text) {
  for (unsigned char c : text)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

// The button a text is on: its own object's, or one up to two levels above
// (a label, or a badge on the button such as "LOCKED").
const host::SceneObject* buttonOf(const host::SceneObject& o) {
  const host::SceneObject* at = &o;
  for (int up = 0; at && up < 3; ++up, at = at->parent())
    if (at->getComponent<host::Button>()) return at;
  return nullptr;
}

std::string text(const nlohmann::json& data, const char* key) {
  const auto it = data.find(key);
  return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<ScreenReader::Shown> shownTexts(const host::Engine& engine) {
  std::vector<ScreenReader::Shown> shown;
  std::map<std::string, int> uses;
  for (const host::Text* t : engine.scene.findObjectsOfType<host::Text>()) {
    if (!t->isActiveAndEnabled() || t->alpha() < 0.05f) continue;
    const std::string words = oneLine(t->visibleText());
    if (words.empty()) continue;
    const host::SceneObject& o = t->object();
    ScreenReader::Shown s;
    s.key = o.path();
    if (const int n = uses[s.key]++; n > 0) s.key += "#" + std::to_string(n);
    const host::SceneObject* button = buttonOf(o);
    if (button) s.button = button->path();
    // A bare number ("35%", "3") says little alone: what holds it names it.
    const host::SceneObject& holder = o.parent() ? *o.parent() : o;
    s.line = button || hasLetter(words) ? words : holder.name() + ": " + words;
    shown.push_back(std::move(s));
  }
  return shown;
}

ScreenReader::ScreenReader(host::Engine& engine, const host::EventLog& events, std::ostream& out)
    : engine_(engine), events_(events), out_(out) {}

void ScreenReader::draw() {
  readEvents();
  readTexts();
}

// The frame's time the first time it tells something, blanks after.
std::string ScreenReader::stamp() {
  const std::uint64_t frame = engine_.clock.frame();
  if (frame == lastTold_) return std::string(11, ' ');
  lastTold_ = frame;
  char text[32];
  std::snprintf(text, sizeof text, "%7.1f s  ", static_cast<double>(frame) / 60.0);
  return text;
}

void ScreenReader::tell(const std::string& line) { out_ << stamp() << line << '\n' << std::flush; }

void ScreenReader::readEvents() {
  const auto& records = events_.records();
  for (; eventsRead_ < records.size(); ++eventsRead_) {
    const std::string line = describe(records[eventsRead_]);
    if (!line.empty()) tell(line);
  }
}

std::string ScreenReader::describe(const host::EventRecord& r) {
  if (r.type == "scene") {
    // A new screen: its texts are told afresh.
    seen_.clear();
    return "== " + text(r.data, "name") + " ==";
  }
  if (r.type == "ad") {
    const std::string where = text(r.data, "position");
    return "(advertisement: " + text(r.data, "kind") + (where.empty() ? "" : ", " + where) + ")";
  }
  if (r.type != "prefs") return {};
  const std::string key = text(r.data, "key");
  const auto value = r.data.find("value");
  if (!key.starts_with("UnlockedLevels") || value == r.data.end() || !value->is_number_integer()) return {};
  const long long levels = value->get<long long>();
  const auto before = unlocked_.find(key);
  const bool opened = before != unlocked_.end() && levels > before->second;
  unlocked_[key] = levels;
  if (!opened) return {};
  // The store keeps the index of the highest open level, counted from 0.
  return "unlocked: level " + std::to_string(levels + 1) + " of mode " + key.substr(std::string("UnlockedLevels").size());
}

void ScreenReader::readTexts() {
  const std::vector<Shown> now = shownTexts(engine_);
  std::set<std::string> present;
  std::vector<const Shown*> settled;
  for (const Shown& s : now) {
    present.insert(s.key);
    Seen& seen = seen_[s.key];
    if (seen.line != s.line) {
      seen.line = s.line;
      seen.stillFrames = 0;
    } else if (++seen.stillFrames == kSettleFrames && seen.told != s.line) {
      seen.told = s.line;
      settled.push_back(&s);
    }
  }
  std::erase_if(seen_, [&](const auto& entry) { return !present.count(entry.first); });
  tellTexts(settled);
}

// Buttons that settled together share a line, as they share a row on the
// screen; the texts of one button share its brackets.
void ScreenReader::tellTexts(const std::vector<const Shown*>& settled) {
  std::string buttons;
  const std::string* open = nullptr;  // the button whose brackets are open
  for (const Shown* s : settled) {
    if (s->button.empty()) {
      if (!buttons.empty()) tell(std::exchange(buttons, {}) + "]");
      open = nullptr;
      tell(s->line);
    } else if (open && *open == s->button) {
      buttons += " " + s->line;
    } else {
      buttons += (buttons.empty() ? "[" : "]  [") + s->line;
      open = &s->button;
    }
  }
  if (!buttons.empty()) tell(buttons + "]");
}

}  // namespace app
