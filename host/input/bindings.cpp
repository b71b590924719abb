/*
 * Turns the text of a binding table into a Bindings value, lays a player's keys over the defaults
 * and writes the keys back out as JSON. loadBindings reads a file whole and hands the text to
 * parseBindings, which runs readableJson first and then parses again with the JSON library to walk
 * the entries. The entry readers share names, text and flag, which return false with a bare
 * reason; parseBindings puts the place in front of it. The table is built in a local and moved to
 * the caller only on success, so a failed read leaves `out` as it was.
 */
#include "host/input/bindings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/content/json_reader.h"

namespace host {
namespace {

using nlohmann::json;

// An absent key is fine and leaves `out` alone. Names are appended one by one, so a bad one
// further on leaves the earlier names in `out`; the callers then drop the whole table.
bool names(const json& entry, const char* key, std::vector<std::string>& out, std::string& why) {
  if (!entry.contains(key)) return true;
  const json& list = entry[key];
  if (!list.is_array()) {
    why = std::string("\"") + key + "\" must be a list of names";
    return false;
  }
  for (const json& n : list) {
    if (!n.is_string() || n.get<std::string>().empty()) {
      why = std::string("\"") + key + "\" must hold non-empty names";
      return false;
    }
    out.push_back(n.get<std::string>());
  }
  return true;
}

// `required` governs two cases: a required name may be neither absent nor "", while an optional
// one may be both. An absent optional key leaves the default in `out`.
bool text(const json& entry, const char* key, std::string& out, bool required, std::string& why) {
  if (!entry.contains(key)) {
    if (required) why = std::string("\"") + key + "\" is missing";
    return !required;
  }
  if (!entry[key].is_string() || (required && entry[key].get<std::string>().empty())) {
    why = std::string("\"") + key + "\" must be a name";
    return false;
  }
  out = entry[key].get<std::string>();
  return true;
}

bool flag(const json& e, const char* key, bool& out, std::string& why) {
  if (!e.contains(key)) return true;
  // The comma operator sets the reason first and then yields false, so one return does both.
  if (!e[key].is_boolean()) return (why = std::string("\"") + key + "\" must be true or false"), false;
  out = e[key].get<bool>();
  return true;
}

// Fills `b` in place, field by field, and stops at the first fault. Keys it does not look for are
// ignored, so a misspelt one raises no error.
bool axisEntry(const json& e, AxisBinding& b, std::string& why) {
  if (!e.is_object()) return (why = "must be an object"), false;
  if (!text(e, "axis", b.axis, true, why) || !names(e, "negative", b.negative, why) ||
      !names(e, "positive", b.positive, why) || !text(e, "stick", b.stick, false, why))
    return false;
  if (!flag(e, "invert", b.invert, why) || !flag(e, "withControls", b.withControls, why)) return false;
  return text(e, "label", b.label, false, why);
}

bool buttonEntry(const json& e, ButtonBinding& b, std::string& why) {
  if (!e.is_object()) return (why = "must be an object"), false;
  return text(e, "button", b.button, true, why) && names(e, "keys", b.keys, why) &&
         text(e, "label", b.label, false, why);
}

bool patternEntry(const json& e, ControlPattern& p, std::string& why) {
  if (!e.is_object()) return (why = "must be an object"), false;
  if (!text(e, "name", p.name, true, why)) return false;
  if (!e.contains("swap")) return true;
  if (!e["swap"].is_array()) return (why = "\"swap\" must be a list of pairs of axes"), false;
  for (const json& pair : e["swap"]) {
    // The length is tested before the elements are read, since indexing a const array past its end
    // is undefined in the JSON library.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string() ||
        pair[0].get<std::string>().empty() || pair[0] == pair[1])
      return (why = "\"swap\" must hold pairs of two different axis names"), false;
    // An axis may stand in one pair only, because Input::setLayout keeps a single partner for
    // each. With [["a","b"],["b","c"]] the second pair is refused, as "b" is already taken.
    for (const auto& [a, b] : p.swap)
      if (a == pair[0] || b == pair[0] || a == pair[1] || b == pair[1])
        return (why = "axis " + pair[0].get<std::string>() + " or " + pair[1].get<std::string>() +
                      " is swapped twice"), false;
    p.swap.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
  }
  return true;
}

// The scene reader's JSON reader looks at the text first: it places a syntax
// fault by line and column, and finds a key given twice (a second "keys" of
// a button), which the JSON library would quietly narrow to one.
bool readableJson(const std::string& src, const std::string& where, std::string& error) {
  // Spelled in full because plain `json` in this namespace is the JSON library's type.
  host::json::Document doc;
  host::json::ParseError pe;
  int line = 0, column = 0;
  if (!doc.parse(src, pe)) {
    doc.position(pe.offset, line, column);
    error = where + ":" + std::to_string(line) + ":" + std::to_string(column) + ": not valid JSON: " + pe.message;
    return false;
  }
  const host::json::Value* repeat = doc.firstRepeatedMember();
  if (!repeat) return true;
  doc.position(repeat->offset, line, column);
  error = where + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + doc.pathOf(*repeat) + ": " +
          host::json::repeatedKeyMessage(doc, *repeat);
  return false;
}

}  // namespace

bool parseBindings(const std::string& src, const std::string& where, Bindings& out, std::string& error) {
  if (!readableJson(src, where, error)) return false;
  // The false turns exceptions off: a failed parse gives a discarded value, which the next test
  // catches.
  const nlohmann::json doc = nlohmann::json::parse(src, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = where + ": not a JSON object";
    return false;
  }
  Bindings b;
  if (doc.contains("deadZone")) {
    const nlohmann::json& dz = doc["deadZone"];
    // 1 is shut out because Input::stickValue divides by 1 - deadZone. The test is made on the
    // float, so 0.99999999, which rounds to 1.0f, is refused too.
    if (!dz.is_number() || dz.get<float>() < 0.0f || dz.get<float>() >= 1.0f) {
      error = where + ": \"deadZone\" must be a number from 0 up to (not including) 1";
      return false;
    }
    b.deadZone = dz.get<float>();
  }
  if (!names(doc, "invertible", b.invertible, error)) {
    error = where + ": " + error;
    return false;
  }
  // The lists are read in this order whatever their order in the file, and the first fault found
  // ends the read. The branches below tell them apart by first letter, so a further list needs a
  // letter of its own.
  for (const char* list : {"axes", "buttons", "patterns"}) {
    if (!doc.contains(list)) continue;
    if (!doc[list].is_array()) {
      error = where + ": \"" + list + "\" must be a list";
      return false;
    }
    for (std::size_t i = 0; i < doc[list].size(); ++i) {
      std::string why;
      const nlohmann::json& e = doc[list][i];
      bool ok;
      if (list[0] == 'a') {
        ok = axisEntry(e, b.axes.emplace_back(), why);
      } else if (list[0] == 'b') {
        ok = buttonEntry(e, b.buttons.emplace_back(), why);
      } else {
        ok = patternEntry(e, b.patterns.emplace_back(), why);
        // Compares the new pattern with the earlier ones only: for the third, j runs over 0 and 1.
        // Axes and buttons may repeat a name, and Input then reads the keys of each such entry.
        for (std::size_t j = 0; ok && j + 1 < b.patterns.size(); ++j)
          if (b.patterns[j].name == b.patterns.back().name) {
            why = "pattern named twice";
            ok = false;
          }
      }
      if (!ok) {
        error = where + ": " + list + "[" + std::to_string(i) + "]: " + why;
        return false;
      }
    }
  }
  out = std::move(b);
  return true;
}

// The pointer leads into `patterns`, so it holds only until that list is changed or replaced.
const ControlPattern* Bindings::pattern(std::string_view name) const {
  for (const ControlPattern& p : patterns)
    if (p.name == name) return &p;
  return nullptr;
}

// Stick, invert, label and the other fields stay as the defaults have them. A player entry with an
// empty list clears the default keys, and when the player names an action twice the last entry
// wins.
Bindings withPlayerKeys(const Bindings& defaults, const Bindings& player) {
  Bindings out = defaults;
  for (AxisBinding& a : out.axes)
    for (const AxisBinding& p : player.axes)
      if (p.axis == a.axis) {
        a.negative = p.negative;
        a.positive = p.positive;
      }
  for (ButtonBinding& b : out.buttons)
    for (const ButtonBinding& p : player.buttons)
      if (p.button == b.button) b.keys = p.keys;
  return out;
}

std::string playerKeysJson(const Bindings& b) {
  // A braced list of pairs that each begin with a string becomes a JSON object. Both lists are
  // made up front, so a table without entries still writes them as [].
  nlohmann::json doc = {{"axes", nlohmann::json::array()}, {"buttons", nlohmann::json::array()}};
  for (const AxisBinding& a : b.axes)
    doc["axes"].push_back({{"axis", a.axis}, {"negative", a.negative}, {"positive", a.positive}});
  for (const ButtonBinding& k : b.buttons) doc["buttons"].push_back({{"button", k.button}, {"keys", k.keys}});
  return doc.dump(2) + "\n";
}

bool loadBindings(const std::filesystem::path& file, Bindings& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return parseBindings(ss.str(), file.string(), out, error);
}

}  // namespace host
