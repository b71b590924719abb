#include "render/key_names.h"

#include <cctype>
#include <utility>

namespace render {

std::string keyName(std::string_view key, std::string_view code) {
  static const std::pair<std::string_view, std::string_view> kNamed[] = {
      {"ArrowLeft", "Left"},   {"ArrowRight", "Right"},   {"ArrowUp", "Up"},         {"ArrowDown", "Down"},
      {" ", "Space"},          {"PageUp", "PageUp"},       {"PageDown", "PageDown"},  {"Enter", "Return"},
      {"Escape", "Escape"},    {"Backspace", "Backspace"}, {"Tab", "Tab"},            {"Home", "Home"},
      {"End", "End"},          {"Delete", "Delete"},       {"Insert", "Insert"}};
  for (const auto& [browser, game] : kNamed)
    if (key == browser) return std::string(game);
  // Sides of the modifiers come from the code ("ShiftLeft" is "Left Shift").
  static const std::pair<std::string_view, std::string_view> kCodes[] = {
      {"ShiftLeft", "Left Shift"}, {"ShiftRight", "Right Shift"}, {"ControlLeft", "Left Ctrl"},
      {"ControlRight", "Right Ctrl"}, {"AltLeft", "Left Alt"},     {"AltRight", "Right Alt"}};
  for (const auto& [browser, game] : kCodes)
    if (code == browser) return std::string(game);
  // Letters and digits by the key's place, so another layout's letter still
  // drives: "KeyW" is "W" on any keyboard, "Digit1" is "1".
  if (code.size() == 4 && code.substr(0, 3) == "Key") return std::string(1, code[3]);
  if (code.size() == 6 && code.substr(0, 5) == "Digit") return std::string(1, code[5]);
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && std::isdigit(static_cast<unsigned char>(key[1])))
    return std::string(key);
  if (key.size() == 1 && std::isprint(static_cast<unsigned char>(key[0])))
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
  return {};
}

}  // namespace render
