#include "app/options.h"

#include <charconv>

namespace app {
namespace {

bool parseSeed(const std::string& text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Takes the value of an option that needs one ("--log FILE").
bool value(const std::vector<std::string>& args, std::size_t& i, std::string& out,
           std::string& error) {
  if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
    error = args[i] + " needs a value";
    return false;
  }
  out = args[++i];
  return true;
}

bool checkCombination(const Options& o, bool headless, std::string& error) {
  if (o.command == Command::Check &&
      (headless || !o.scenario.empty() || !o.logFile.empty() || o.analyticsStatus)) {
    error = "check takes only a folder or a file (and --data-dir)";
    return false;
  }
  if (o.command == Command::Check) return true;
  if (!o.scenario.empty() && !headless) {
    error = "--scenario needs --headless";
    return false;
  }
  if (headless && o.scenario.empty()) {
    error = "--headless needs --scenario FILE";
    return false;
  }
  if (o.scenario.empty() && (!o.logFile.empty() || o.seed)) {
    error = "--log and --seed go with --headless --scenario FILE";
    return false;
  }
  // A windowed scenario sets "analyticsStatus" in its file instead.
  if (o.scenario.empty() && o.analyticsStatus) {
    error = "--analytics-status goes with --headless --scenario FILE";
    return false;
  }
  return true;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  bool headless = false;
  std::size_t i = 0;
  if (!args.empty() && args[0] == "check") {
    o.command = Command::Check;
    i = 1;
  }
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--help" || a == "-h") {
      o.command = Command::Help;
      return o;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--no-ads") {
      o.noAds = true;
    } else if (a == "--analytics-status") {
      if (!value(args, i, v, error)) return std::nullopt;
      if (!(o.analyticsStatus = host::dependencyStatusNamed(v))) {
        error = "--analytics-status needs " + host::dependencyStatusNames() + ", not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--scenario" || a == "--log" || a == "--data-dir" || a == "--seed") {
      if (!value(args, i, v, error)) return std::nullopt;
      if (a == "--scenario") o.scenario = v;
      if (a == "--log") o.logFile = v;
      if (a == "--data-dir") o.dataDir = v;
      if (a == "--seed") {
        std::uint64_t seed = 0;
        if (!parseSeed(v, seed)) {
          error = "--seed needs a whole number from 0, not \"" + v + "\"";
          return std::nullopt;
        }
        o.seed = seed;
      }
    } else if (o.command == Command::Check && o.checkTarget.empty() && !a.starts_with("-")) {
      o.checkTarget = a;
    } else {
      error = a.starts_with("-") ? "unknown option " + a : "unexpected argument \"" + a + "\"";
      return std::nullopt;
    }
  }
  if (!checkCombination(o, headless, error)) return std::nullopt;
  if (headless) o.command = Command::Headless;
  return o;
}

const char* usageText() {
  // Built once: the analytics status names come from their one table.
  static const std::string text = [] {
    std::string t =
        "usage:\n"
        "  groundworks                        play in a window (the headless demo where there is no display)\n"
        "  groundworks check [DIR or FILE]    validate every scene and prefab (default: content/)\n"
        "  groundworks --headless --scenario FILE [options]\n"
        "                                     play a scenario without a window\n"
        "options:\n"
        "  --log FILE       write the event log (JSON lines) to FILE\n"
        "  --data-dir DIR   keep the store, analytics and screenshots under DIR\n"
        "  --seed N         seed of the game's random numbers (overrides the scenario's)\n"
        "  --no-ads         show and record no advertisements\n"
        "  --analytics-status NAME\n"
        "                   what the analytics readiness check reports (overrides the\n"
        "                   scenario's; default available):\n"
        "                   ";
    t += host::dependencyStatusNames();
    t += "\n"
         "  --help           this text\n"
         "exit codes: 0 all well; 1 an expectation failed or content has errors;\n"
         "            2 a bad command line or a bad scenario file\n";
    return t;
  }();
  return text.c_str();
}

}  // namespace app
