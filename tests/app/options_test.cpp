// The command line of groundworks: what each form means, that both ways of
// giving a value mean the same, and how bad ones are named.
#include <gtest/gtest.h>

#include <sstream>

#include "app/options.h"

namespace app {
namespace {

// Feeds argument lists, without the program's own name, to the parser and checks what comes back.
// A good list gives filled options; a bad one gives an empty optional and leaves its reason in the
// error string. Single cases are written out, while the larger sets run through tables with a new
// error string for each row, so one row's message cannot pass for another's. The help text is
// checked apart from parsing, by reading it line by line.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
  return parseOptions(args, error);
}

// The empty list is a valid command line, not an error, and it leaves verbose off.
TEST(Options, NoArgumentsIsTheDemo) {
  std::string error;
  auto o = parse({}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->command, Command::Demo);
  EXPECT_FALSE(o->verbose);
}

// Both lists hold the same options, once with the value as the next argument and once after an
// equals sign, and go through the same checks. The seed is 2^64 - 1, the largest unsigned 64-bit
// value, so a parser that went through a signed number or a double would not give it back exactly.
TEST(Options, AHeadlessRunWithEveryOptionEitherWay) {
  const std::vector<std::string> spaced{"--headless", "--scenario", "s.json", "--log", "e.jsonl",
                                        "--data-dir", "d", "--seed", "18446744073709551615", "--no-ads",
                                        "--analytics-status", "update-required", "--verbose"};
  const std::vector<std::string> joined{"--headless", "--scenario=s.json", "--log=e.jsonl", "--data-dir=d",
                                        "--seed=18446744073709551615", "--no-ads",
                                        "--analytics-status=update-required", "--verbose"};
  for (const auto& args : {spaced, joined}) {
    std::string error;
    auto o = parse(args, error);
    // Stops here on a refused list, since reading through an empty optional below would be
    // undefined.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->command, Command::Headless);
    EXPECT_EQ(o->scenario, "s.json");
    EXPECT_EQ(o->logFile, "e.jsonl");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_TRUE(o->noAds);
    EXPECT_TRUE(o->verbose);
    EXPECT_EQ(o->analyticsStatus, host::DependencyStatus::UnavailableUpdateRequired);
  }
}

// The two values come in different forms, so the later one has to win whichever way each is
// written.
TEST(Options, GivenTwiceTheLastCounts) {
  std::string error;
  auto o = parse({"--headless", "--scenario", "a.json", "--scenario=b.json"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->scenario, "b.json");
}

// A bare check leaves the target empty rather than filling in a default path, so the caller can
// tell that none was given.
TEST(Options, CheckTakesAnOptionalTarget) {
  std::string error;
  auto o = parse({"check"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->command, Command::Check);
  EXPECT_TRUE(o->checkTarget.empty());
  o = parse({"check", "content/scenes/a.json", "--data-dir", "d"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->checkTarget, "content/scenes/a.json");
  EXPECT_EQ(o->dataDir, "d");
}

// Some of these lists would be refused without the help or version option: --headless alone lacks
// its scenario, and check takes no --headless. They must still parse, so the answer cannot depend
// on the other arguments being complete.
TEST(Options, HelpAndVersionWinOverTheRest) {
  const std::pair<std::vector<std::string>, Command> cases[] = {
      {{"--headless", "--help"}, Command::Help},
      {{"-h"}, Command::Help},
      {{"check", "--help"}, Command::Help},
      {{"--version"}, Command::Version},
      {{"--headless", "--version"}, Command::Version},
  };
  for (const auto& [args, command] : cases) {
    std::string error;
    auto o = parse(args, error);
    ASSERT_TRUE(o) << args[0] << ": " << error;
    EXPECT_EQ(o->command, command) << args[0];
  }
}

TEST(Options, TheHelpTextListsEveryOptionOnce) {
  const std::string help = helpText();
  for (const char* name : {"--headless", "--scenario", "--log", "--seed", "--analytics-status", "--data-dir",
                           "--no-ads", "--verbose", "--version", "--help", "--fullscreen", "--size", "--dev",
                           "--frames", "--screenshot"}) {
    int entries = 0;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t at = line.find_first_not_of(' ');
      // Blank lines and prose are passed over. The npos test has to come first, because compare
      // throws when its start lies past the end of the line.
      if (at == std::string::npos || line.compare(at, 1, "-") != 0) continue;
      // An entry starts with its names: "-h,--help", "--seed N".
      const std::string names = line.substr(at, line.find(' ', at) - at);
      // The added comma makes the match end at a whole name: "-h,--help" becomes "-h,--help,",
      // which holds "--help,", while a longer name that merely starts the same way does not match.
      // The last test accepts a name followed directly by a brace.
      if ((names + ",").find(std::string(name) + ",") != std::string::npos ||
          names == name || names.starts_with(std::string(name) + "{"))
        ++entries;
    }
    // Zero means an option is missing from the help, two that it is listed twice; the whole text
    // is printed to show which.
    EXPECT_EQ(entries, 1) << name << " in:\n" << help;
  }
  EXPECT_NE(help.find("groundworks check [DIR or FILE]"), std::string::npos);
  EXPECT_NE(help.find("exit codes"), std::string::npos);
}

// The messages are compared whole, so a change of wording in the parser must be made here too. An
// unknown option is named without its value: "--fast=3" is reported as "--fast". A following
// option is not taken as a value, so "--scenario --log x" lacks one, yet "-1" after --seed is
// taken and then refused as a number. The twenty-digit seed is above 2^64 - 1 and is refused
// rather than wrapped or cut down.
TEST(Options, BadCommandLinesAreNamed) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--fast=3"}, "unknown option --fast"},
      {{"play"}, "unexpected argument \"play\""},
      {{"--headless"}, "--headless needs --scenario FILE"},
      {{"--headless", "--scenario"}, "--scenario needs a value"},
      {{"--headless", "--scenario="}, "--scenario needs a value"},
      {{"--headless", "--scenario", "--log", "x"}, "--scenario needs a value"},
      {{"--headless", "--scenario", "s", "--seed", "12x"}, "--seed needs a whole number from 0, not \"12x\""},
      {{"--headless", "--scenario", "s", "--seed", "-1"}, "--seed needs a whole number from 0, not \"-1\""},
      {{"--headless", "--scenario", "s", "--seed=-1"}, "--seed needs a whole number from 0, not \"-1\""},
      {{"--headless", "--scenario", "s", "--seed", "99999999999999999999"},
       "--seed needs a whole number from 0, not \"99999999999999999999\""},
      {{"--headless", "--scenario", "s", "--size", "800x600"}, "--size goes with the window, not with --headless"},
      {{"--headless", "--scenario", "s", "--windowed"}, "--windowed goes with the window, not with --headless"},
      {{"--log", "x"}, "--log goes with --headless --scenario FILE"},
      {{"check", "a", "b"}, "unexpected argument \"b\""},
      {{"check", "--headless"}, "check takes only a folder or a file (and --data-dir)"},
      {{"check", "--size", "800x600"}, "check takes only a folder or a file (and --data-dir)"},
      {{"check", "--analytics-status", "missing"}, "check takes only a folder or a file (and --data-dir)"},
      {{"--analytics-status", "missing"}, "--analytics-status goes with --headless --scenario FILE"},
      {{"--headless", "--scenario", "s", "--analytics-status"}, "--analytics-status needs a value"},
      {{"--headless", "--scenario", "s", "--analytics-status", "Missing"},
       "--analytics-status needs available, disabled, invalid, missing, permission, updating, "
       "update-required or other, not \"Missing\""},
  };
  for (const auto& [args, message] : cases) {
    std::string error;
    EXPECT_FALSE(parse(args, error)) << args.back();
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace app
