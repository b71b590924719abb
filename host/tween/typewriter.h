#pragma once
// The typewriter: how much of a rich-text string shows after n visible
// characters. Markup tags (<b>, </b>, <i>, <color=#ff0000>, <size=20>, ...)
// are kept whole and count as no characters; a visible character is one UTF-8
// code point outside a tag, so a multi-byte letter is never cut either.
//
// A '<' that does not open a well-formed tag (a name of letters, or '#' and a
// colour, an optional "=value" or " value", then '>') is an ordinary visible
// character, so "5 < 6" types as text.
#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// The number of visible characters in `text`.
std::size_t visibleLength(std::string_view text);

// The start of `text` that shows its first `count` visible characters: every
// tag before them, and the closing tags directly after the last one, so a run
// of bold or colour closes as soon as its text is shown. Empty for count 0;
// all of `text` when count reaches its visible length.
std::string_view visiblePrefix(std::string_view text, std::size_t count);

// Appends `text` without its first `count` visible characters but with all of
// its tags, so what remains keeps its colour and weight.
void appendWithoutFirstVisible(std::string& out, std::string_view text, std::size_t count);

// The length in bytes of the tag at the start of `text`, or 0 when `text`
// does not start with a tag.
std::size_t tagLengthAt(std::string_view text);

}  // namespace host
