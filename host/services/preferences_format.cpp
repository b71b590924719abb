/*
 * Turns a preference map into JSON text and back. Writing walks the map twice, once for the ints
 * and once for the floats, so each type gets its own section. Reading builds no JSON tree:
 * parsePreferences gives the text to the library's event parser, which calls Reader token by
 * token, and Reader's state decides whether a token may stand there. A callback that returns false
 * ends the parse, and values are handed out only when no error was noted.
 */
#include "host/services/preferences_format.h"
#include "host/core/number_chars.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace host {

namespace {

using json = nlohmann::json;

std::string jsonQuoted(std::string_view s) {
  // Replacement characters keep a key that is not UTF-8 from stopping the write.
  return json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// A text from the file as an error message shows it: escaped, so it cannot
// break the log line, and cut short.
std::string shown(std::string_view s) {
  constexpr std::size_t kShown = 60;
  if (s.size() <= kShown) return jsonQuoted(s);
  // The cut counts bytes and may split a UTF-8 character; jsonQuoted then writes a replacement
  // character instead of throwing.
  return jsonQuoted(s.substr(0, kShown)) + "...";
}

// Shortest text that reads back to the same float, always a JSON float token
// (so "1.0" rather than "1", and -0 keeps its sign).
std::string floatText(float v) {
  if (std::isnan(v)) return "\"nan\"";
  if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
  char buf[64];
  const auto r = floatToChars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  // "2" becomes "2.0", while "1e+20" is already a float token and a suffix would break it.
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

void appendSection(std::string& out, const char* name, const PrefMap& values,
                   bool floats) {
  out += "  \"";
  out += name;
  out += "\": {";
  // Turns into ",\n" after the first entry, so it also tells at the end whether anything was
  // written: an empty section closes as "{}".
  const char* sep = "\n";
  for (const auto& [key, value] : values) {
    if (std::holds_alternative<float>(value) != floats) continue;
    out += sep;
    out += "    " + jsonQuoted(key) + ": ";
    out += floats ? floatText(std::get<float>(value))
                  : std::to_string(std::get<int>(value));
    sep = ",\n";
  }
  out += sep[0] == ',' ? "\n  }" : "}";
}

}  // namespace

std::string formatPreferences(const PrefMap& values) {
  std::string out = "{\n  \"version\": 1,\n";
  appendSection(out, "int", values, false);
  out += ",\n";
  appendSection(out, "float", values, true);
  out += "\n}\n";
  return out;
}

namespace {

// Walks the parser's events through the one shape the file may have and stops
// at the first thing out of place, naming it.
class Reader : public nlohmann::json_sax<json> {
 public:
  PrefMap values;
  std::string error;
  bool sawVersion = false;

  bool null() override { return badValue("null"); }
  bool boolean(bool) override { return badValue("a boolean"); }
  bool binary(binary_t&) override { return badValue("binary data"); }
  bool start_array(std::size_t) override { return badValue("an array"); }
  bool end_array() override { return fail("unexpected end of array"); }

  bool number_integer(number_integer_t v) override { return integer(v); }
  bool number_unsigned(number_unsigned_t v) override {
    // Up to LLONG_MAX the value shares integer() with the negative numbers. Above it the cast
    // would change the value, yet a float can still take it: 10000000000000000000 is accepted
    // under "float" and refused under "int".
    if (v <= static_cast<number_unsigned_t>(LLONG_MAX)) {
      return integer(static_cast<long long>(v));
    }
    if (where_ == Where::SectionValue && section_ == Section::Float) {
      return store(static_cast<float>(v));
    }
    return fail(place() + " is too large: " + std::to_string(v));
  }

  bool number_float(number_float_t, const string_t& text) override {
    if (where_ != Where::SectionValue || section_ != Section::Float) {
      return badValue("a number that is not an integer");
    }
    // The text is parsed straight to a float and the library's double is ignored, since rounding
    // twice could miss the bits that were written.
    float v = 0.0f;
    const auto r = floatFromChars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
      return fail("float " + shown(key_) + " is out of range: " + text);
    }
    return store(v);
  }

  bool string(string_t& s) override {
    if (where_ != Where::SectionValue || section_ != Section::Float) {
      return badValue("a string");
    }
    if (s == "nan") return store(NAN);
    if (s == "inf") return store(INFINITY);
    if (s == "-inf") return store(-INFINITY);
    return badValue("the string " + shown(s));
  }

  // An object may open only as the whole file or as the value of "int" or "float"; for "version"
  // section_ is None, so an object there is refused.
  bool start_object(std::size_t) override {
    if (where_ == Where::Start) return enter(Where::Top);
    if (where_ == Where::TopValue && section_ != Section::None) {
      return enter(Where::Section);
    }
    return badValue("an object");
  }

  bool end_object() override {
    return enter(where_ == Where::Section ? Where::Top : Where::Done);
  }

  bool key(string_t& k) override {
    key_ = k;
    if (where_ == Where::Section) {
      // Both sections fill the same map, so a key listed under "int" is refused under "float" as
      // well.
      if (values.contains(k)) return fail(shown(k) + " appears twice");
      return enter(Where::SectionValue);
    }
    return topKey(k);
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    std::string_view what = ex.what();
    if (const auto p = what.find("] "); p != std::string_view::npos) {
      what.remove_prefix(p + 2);
    }
    return fail(std::string(what));
  }

 private:
  // What the reader stands in or expects next. {"version": 1, "int": {"a": 2}} passes through
  // Start, Top, TopValue, Top, TopValue, Section, SectionValue, Section, Top, Done.
  enum class Where { Start, Top, TopValue, Section, SectionValue, Done };
  enum class Section { None, Int, Float };

  Where where_ = Where::Start;
  Section section_ = Section::None;
  bool sawInt_ = false;
  bool sawFloat_ = false;
  std::string key_;

  bool enter(Where w) {
    where_ = w;
    return true;
  }

  bool fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  std::string place() const {
    if (where_ == Where::SectionValue) {
      return std::string(section_ == Section::Int ? "int " : "float ") +
             shown(key_);
    }
    if (where_ == Where::TopValue) return "member " + shown(key_);
    return "the file";
  }

  bool badValue(const std::string& what) {
    return fail(place() + " holds " + what);
  }

  bool topKey(const std::string& k) {
    // An unknown name also binds to sawVersion here, so the name check must come before seen is
    // read or set.
    bool& seen = k == "int" ? sawInt_ : k == "float" ? sawFloat_ : sawVersion;
    if (k != "int" && k != "float" && k != "version") {
      return fail("unknown member " + shown(k));
    }
    if (seen) return fail("member \"" + k + "\" appears twice");
    seen = true;
    section_ = k == "int" ? Section::Int : k == "float" ? Section::Float
                                                        : Section::None;
    return enter(Where::TopValue);
  }

  bool integer(long long v) {
    if (where_ == Where::TopValue && key_ == "version") {
      if (v != 1) return fail("version " + std::to_string(v) + " is not known");
      return enter(Where::Top);
    }
    if (where_ != Where::SectionValue) return badValue("a number");
    // A whole number typed by hand, such as "Sound": 1, is accepted as a float.
    if (section_ == Section::Float) return store(static_cast<float>(v));
    if (v < INT_MIN || v > INT_MAX) {
      return fail("int " + shown(key_) + " does not fit an int: " +
                  std::to_string(v));
    }
    return store(static_cast<int>(v));
  }

  bool store(PrefValue v) {
    // emplace would keep an older value, but key() has already refused repeats.
    values.emplace(key_, v);
    return enter(Where::Section);
  }
};

}  // namespace

ParsedPreferences parsePreferences(std::string_view text) {
  ParsedPreferences out;
  if (text.size() > kMaxPreferencesFileBytes) {
    out.error = "larger than " + std::to_string(kMaxPreferencesFileBytes) +
                " bytes";
    return out;
  }
  Reader reader;
  bool parsed = false;
  try {
    parsed = json::sax_parse(text.begin(), text.end(), &reader);
  } catch (const std::exception& e) {
    reader.error = e.what();
  }
  // Only "version" is required; a file without "int" or "float" simply yields no values of that
  // type.
  if (parsed && !reader.sawVersion) reader.error = "no \"version\" member";
  // ok() looks at nothing but the error text, so a failed parse must not leave it empty.
  if (!parsed && reader.error.empty()) reader.error = "unreadable";
  if (!reader.error.empty()) {
    out.error = std::move(reader.error);
    return out;
  }
  out.values = std::move(reader.values);
  return out;
}

}  // namespace host
