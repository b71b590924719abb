#pragma once
// Rich-text markup in UI texts: tags such as <b>, </b>, <color=#ff0000>,
// <size=40> are markup, not letters. These helpers count and cut texts by
// their visible letters, keeping every tag whole, so a typewriter never shows
// half a tag. A '<' that does not start a well-formed tag is a letter.
#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// Letters shown (tags excluded). Letters are UTF-8 code points.
std::size_t visibleLength(std::string_view text);
// The text without its tags.
std::string stripTags(std::string_view text);
// The first `letters` letters of `text`, with every tag of the text kept
// whole (those after the cut too, so an opening tag keeps its closing one).
std::string visiblePrefix(std::string_view text, std::size_t letters);
// `text` from its `letters`-th letter on, with the tags met there kept.
std::string visibleSuffix(std::string_view text, std::size_t letters);

}  // namespace host
