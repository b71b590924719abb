#include "host/ui/rich_text.h"

namespace host {
namespace {

// Length of the tag starting at `at`, or 0 when `text[at]` is not one.
std::size_t tagLength(std::string_view t, std::size_t at) {
  if (t[at] != '<') return 0;
  const std::size_t close = t.find('>', at + 1);
  if (close == std::string_view::npos || close == at + 1) return 0;
  std::size_t name = at + 1;
  if (t[name] == '/') ++name;
  const char c = name < close ? t[name] : '>';
  if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return 0;
  if (t.find('<', at + 1) < close) return 0;
  return close - at + 1;
}

// Bytes in the UTF-8 letter starting at `at`.
std::size_t letterLength(std::string_view t, std::size_t at) {
  const unsigned char c = static_cast<unsigned char>(t[at]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
  return at + n <= t.size() ? n : t.size() - at;
}

// The byte index where the `letters`-th letter starts (tags before it skipped).
std::size_t cutAt(std::string_view t, std::size_t letters) {
  std::size_t i = 0, seen = 0;
  while (i < t.size()) {
    if (std::size_t tag = tagLength(t, i)) {
      i += tag;
      continue;
    }
    if (seen == letters) return i;
    i += letterLength(t, i);
    ++seen;
  }
  return t.size();
}

}  // namespace

std::size_t visibleLength(std::string_view t) {
  std::size_t i = 0, n = 0;
  while (i < t.size()) {
    if (std::size_t tag = tagLength(t, i)) {
      i += tag;
    } else {
      i += letterLength(t, i);
      ++n;
    }
  }
  return n;
}

std::string stripTags(std::string_view t) {
  std::string out;
  std::size_t i = 0;
  while (i < t.size()) {
    if (std::size_t tag = tagLength(t, i)) {
      i += tag;
      continue;
    }
    const std::size_t n = letterLength(t, i);
    out.append(t.substr(i, n));
    i += n;
  }
  return out;
}

std::string visiblePrefix(std::string_view t, std::size_t letters) {
  // Tags after the last letter kept are kept too, so closing tags stay paired.
  const std::size_t cut = cutAt(t, letters);
  std::string out(t.substr(0, cut));
  std::size_t i = cut;
  while (i < t.size()) {
    if (std::size_t tag = tagLength(t, i)) {
      out.append(t.substr(i, tag));
      i += tag;
    } else {
      i += letterLength(t, i);
    }
  }
  return out;
}

std::string visibleSuffix(std::string_view t, std::size_t letters) {
  return std::string(t.substr(cutAt(t, letters)));
}

}  // namespace host
