#pragma once
// Options that take a value, on the CLI11 command line of app/options.h.
// Values are read as text and converted by the game, so every bad value gets
// the game's own message naming the option ("--seed needs a whole number
// from 0, not \"-1\""), whatever CLI11 version parses.
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace app {

// Adds `--name VALUE` to `app` in `group`. Given twice, the last one counts;
// given without a value, optionValue() names it.
CLI::Option* addValueOption(CLI::App& app, const std::string& name, const std::string& valueName,
                            const std::string& description, const std::string& group);

// The value given to an option made by addValueOption(); nullopt when it was
// not given. Given without one ("--size" at the end, "--size --dev",
// "--size="), `error` says "--size needs a value".
std::optional<std::string> optionValue(const CLI::Option& option, std::string& error);

// A whole number from 0 that fits 64 bits: digits only.
std::optional<std::uint64_t> wholeNumber(const std::string& text);

}  // namespace app
