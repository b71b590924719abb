/*
 * Turns marked-up text into runs of equal style in one pass over a stack of styles. The bottom
 * entry holds the caller's colour and size; an opening tag pushes a changed copy of the top and a
 * closing tag pops it. A plain character joins the last run, or starts a new one when the style on
 * top differs. Colour values go through parseColor, which reads hex digits or looks the name up in
 * a table.
 */
#include "render/text_runs.h"
#include "host/core/number_chars.h"

#include <array>
#include <charconv>

#include "host/tween/typewriter.h"

namespace render {
namespace {

struct Style {
  host::Color color;
  float size;
  bool bold;
  bool italic;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseHex(std::string_view hex, host::Color& out) {
  // Alpha stays 1 when the digits give none. The result goes to out only after each digit has
  // passed, so a bad string leaves the caller's colour as it was.
  std::array<float, 4> channel{1, 1, 1, 1};
  const bool shortForm = hex.size() == 3 || hex.size() == 4;
  if (!shortForm && hex.size() != 6 && hex.size() != 8) return false;
  const std::size_t width = shortForm ? 1 : 2;
  for (std::size_t i = 0; i * width < hex.size(); ++i) {
    int v = 0;
    for (std::size_t k = 0; k < width; ++k) {
      const int d = hexDigit(hex[i * width + k]);
      if (d < 0) return false;
      v = v * 16 + d;
    }
    // A short digit stands for itself doubled, and v * 17 does that: "8" is 8 * 17 = 136, the same
    // as "88".
    channel[i] = shortForm ? static_cast<float>(v * 17) / 255.0f : static_cast<float>(v) / 255.0f;
  }
  out = {channel[0], channel[1], channel[2], channel[3]};
  return true;
}

struct NamedColor {
  std::string_view name;
  host::Color color;
};

constexpr NamedColor kNamed[] = {
    {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},          {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 0.65f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}},       {"lime", {0, 1, 0, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}};

// Applies one tag ("<b>", "</color>", "<size=20>") to the style stack.
void applyTag(std::string_view tag, std::vector<Style>& stack) {
  tag.remove_prefix(1);
  tag.remove_suffix(1);
  const bool closing = !tag.empty() && tag.front() == '/';
  if (closing) {
    // The bottom style is never popped, so stack.back() stays valid after a stray closing tag. The
    // name in a closing tag is not looked at: it ends the latest open tag.
    if (stack.size() > 1) stack.pop_back();
    return;
  }
  std::string_view name = tag, value;
  // "size=20" splits into name "size" and value "20"; a value in quotes loses its first and last
  // character.
  if (const std::size_t eq = tag.find_first_of("= "); eq != std::string_view::npos) {
    name = tag.substr(0, eq);
    value = tag.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
  }
  Style s = stack.back();
  if (name == "b") s.bold = true;
  else if (name == "i") s.italic = true;
  else if (name == "color" || name.starts_with('#')) {
    // A tagged colour still fades with its text.
    if (parseColor(name == "color" ? value : name, s.color)) s.color.a *= stack.front().color.a;
  }
  else if (name == "size") {
    float v = 0;
    auto [p, ec] = host::floatFromChars(value.data(), value.data() + value.size(), v);
    // A size that does not parse, or is zero or less, leaves the surrounding size in force.
    if (ec == std::errc() && v > 0) s.size = v;
    (void)p;
  }
  stack.push_back(s);  // unknown tags push an unchanged style, so their closing tag balances
}

}  // namespace

bool parseColor(std::string_view value, host::Color& out) {
  if (!value.empty() && value.front() == '#') return parseHex(value.substr(1), out);
  // Names are compared exactly, so "Red" is not found and out stays unchanged.
  for (const NamedColor& n : kNamed)
    if (n.name == value) {
      out = n.color;
      return true;
    }
  return false;
}

std::vector<TextRun> textRuns(std::string_view text, bool richText, host::Color color, float size) {
  std::vector<TextRun> runs;
  std::vector<Style> stack{{color, size, false, false}};
  auto add = [&](char c) {
    const Style& s = stack.back();
    // Comparing with the last run, not with the last tag, keeps "a<b></b>c" as the single run
    // "ac".
    if (runs.empty() || runs.back().color != s.color || runs.back().size != s.size ||
        runs.back().bold != s.bold || runs.back().italic != s.italic)
      runs.push_back({std::string(), s.color, s.size, s.bold, s.italic});
    runs.back().text.push_back(c);
  };
  while (!text.empty()) {
    const std::size_t tag = richText ? host::tagLengthAt(text) : 0;
    if (tag) {
      applyTag(text.substr(0, tag), stack);
      text.remove_prefix(tag);
    } else {
      add(text.front());
      text.remove_prefix(1);
    }
  }
  return runs;
}

}  // namespace render
