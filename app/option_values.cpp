#include "app/option_values.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace app {

CLI::Option* addValueOption(CLI::App& app, const std::string& name, const std::string& valueName,
                            const std::string& description, const std::string& group) {
  // Zero values are accepted so that a missing one is the game's error, not
  // CLI11's: "--scenario --log x" leaves --scenario empty.
  return app.add_option(name, description)
      ->type_name(valueName)
      ->expected(0, 1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->group(group);
}

std::optional<std::string> optionValue(const CLI::Option& option, std::string& error) {
  if (option.count() == 0) return std::nullopt;
  const std::vector<std::string>& results = option.results();
  if (results.empty() || results.back().empty()) {
    error = option.get_name() + " needs a value";
    return std::nullopt;
  }
  return results.back();
}

std::optional<std::uint64_t> wholeNumber(const std::string& text) {
  std::uint64_t n = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return n;
}

}  // namespace app
