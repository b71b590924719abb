#include "host/tween/typewriter.h"

namespace host {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNameChar(char c) {
  return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '#';
}

// Bytes of the UTF-8 code point starting at text[0]; a stray continuation
// byte or a sequence cut short by the end counts as what is there.
std::size_t codePointLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t n = 1;
  if (lead >= 0xF0) n = 4;
  else if (lead >= 0xE0) n = 3;
  else if (lead >= 0xC0) n = 2;
  std::size_t i = 1;
  while (i < n && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  return i;
}

bool isClosingTag(std::string_view text) { return text.size() > 1 && text[1] == '/'; }

}  // namespace

std::size_t tagLengthAt(std::string_view text) {
  if (text.empty() || text[0] != '<') return 0;
  std::size_t i = 1;
  if (i < text.size() && text[i] == '/') ++i;
  // A name: letters, or '#' and a colour ("<#ff0000>").
  if (i >= text.size() || !(isLetter(text[i]) || text[i] == '#')) return 0;
  while (i < text.size() && isNameChar(text[i])) ++i;
  if (i < text.size() && (text[i] == '=' || text[i] == ' ')) {
    ++i;
    while (i < text.size() && text[i] != '>' && text[i] != '<' && text[i] != '\n') ++i;
  }
  if (i >= text.size() || text[i] != '>') return 0;
  return i + 1;
}

std::size_t visibleLength(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t tag = tagLengthAt(text.substr(i))) {
      i += tag;
      continue;
    }
    i += codePointLength(text.substr(i));
    ++count;
  }
  return count;
}

std::string_view visiblePrefix(std::string_view text, std::size_t count) {
  if (count == 0) return {};
  if (count >= visibleLength(text)) return text;  // trailing tags of any kind too
  std::size_t shown = 0;
  std::size_t i = 0;
  while (i < text.size() && shown < count) {
    if (const std::size_t tag = tagLengthAt(text.substr(i))) {
      i += tag;
      continue;
    }
    i += codePointLength(text.substr(i));
    ++shown;
  }
  // Closing tags right after the last shown character belong to it.
  while (i < text.size()) {
    const std::size_t tag = tagLengthAt(text.substr(i));
    if (tag == 0 || !isClosingTag(text.substr(i))) break;
    i += tag;
  }
  return text.substr(0, i);
}

void appendWithoutFirstVisible(std::string& out, std::string_view text, std::size_t count) {
  std::size_t skipped = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t tag = tagLengthAt(text.substr(i))) {
      out.append(text.substr(i, tag));
      i += tag;
      continue;
    }
    const std::size_t n = codePointLength(text.substr(i));
    if (skipped < count) ++skipped;
    else out.append(text.substr(i, n));
    i += n;
  }
}

}  // namespace host
