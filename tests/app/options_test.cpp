// The command line of groundworks: what each form means and how bad ones are named.
#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
  return parseOptions(args, error);
}

TEST(Options, NoArgumentsIsTheDemo) {
  std::string error;
  auto o = parse({}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->command, Command::Demo);
}

TEST(Options, AHeadlessRunWithEveryOption) {
  std::string error;
  auto o = parse({"--headless", "--scenario", "s.json", "--log", "e.jsonl", "--data-dir", "d",
                  "--seed", "18446744073709551615", "--no-ads", "--analytics-status", "update-required"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->command, Command::Headless);
  EXPECT_EQ(o->scenario, "s.json");
  EXPECT_EQ(o->logFile, "e.jsonl");
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_EQ(o->seed, 18446744073709551615ull);
  EXPECT_TRUE(o->noAds);
  EXPECT_EQ(o->analyticsStatus, host::DependencyStatus::UnavailableUpdateRequired);
}

TEST(Options, CheckTakesAnOptionalTarget) {
  std::string error;
  auto o = parse({"check"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->command, Command::Check);
  EXPECT_TRUE(o->checkTarget.empty());
  o = parse({"check", "content/scenes/a.json"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->checkTarget, "content/scenes/a.json");
}

TEST(Options, HelpWinsOverEverythingElse) {
  std::string error;
  auto o = parse({"--headless", "--help"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->command, Command::Help);
}

TEST(Options, BadCommandLinesAreNamed) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"play"}, "unexpected argument \"play\""},
      {{"--headless"}, "--headless needs --scenario FILE"},
      {{"--scenario", "s.json"}, "--scenario needs --headless"},
      {{"--headless", "--scenario"}, "--scenario needs a value"},
      {{"--headless", "--scenario", "--log", "x"}, "--scenario needs a value"},
      {{"--headless", "--scenario", "s", "--seed", "12x"}, "--seed needs a whole number from 0, not \"12x\""},
      {{"--headless", "--scenario", "s", "--seed", "-1"}, "--seed needs a whole number from 0, not \"-1\""},
      {{"--headless", "--scenario", "s", "--seed", "99999999999999999999"},
       "--seed needs a whole number from 0, not \"99999999999999999999\""},
      {{"--log", "x"}, "--log and --seed go with --headless --scenario FILE"},
      {{"check", "a", "b"}, "unexpected argument \"b\""},
      {{"check", "--headless"}, "check takes only a folder or a file (and --data-dir)"},
      {{"check", "--analytics-status", "missing"}, "check takes only a folder or a file (and --data-dir)"},
      {{"--analytics-status", "missing"}, "--analytics-status goes with --headless --scenario FILE"},
      {{"--headless", "--scenario", "s", "--analytics-status"}, "--analytics-status needs a value"},
      {{"--headless", "--scenario", "s", "--analytics-status", "Missing"},
       "--analytics-status needs available, disabled, invalid, missing, permission, updating, "
       "update-required or other, not \"Missing\""},
  };
  for (const auto& [args, message] : cases) {
    std::string error;
    EXPECT_FALSE(parse(args, error)) << args[0];
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace app
