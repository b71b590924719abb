// The store file's text: readable, exact for every value, and strict about
// anything that is not a file this program wrote.
#include "host/services/preferences_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

namespace host {
namespace {

// Checks the conversion between a map of values and the JSON text of the store in both directions,
// without any file. Exact text pins down the written form, and a round trip then ties it to the
// parser, with values compared by type and by bits. After that the parser gets hand-written text
// that it must accept and a table of faulty texts, each of which must give an empty map and a
// message with a certain phrase. The last tests limit its effort and output: messages stay short,
// and deep or huge input ends in an ordinary error.
TEST(PreferencesFormat, TheTextIsPlainJsonAPersonCanRead) {
  const PrefMap values{{"Level1", 2}, {"Mode", 1}, {"Sound", 0.8f}, {"bgMusic", 1.0f}};
  EXPECT_EQ(formatPreferences(values),
            "{\n"
            "  \"version\": 1,\n"
            "  \"int\": {\n"
            "    \"Level1\": 2,\n"
            "    \"Mode\": 1\n"
            "  },\n"
            "  \"float\": {\n"
            "    \"Sound\": 0.8,\n"
            "    \"bgMusic\": 1.0\n"
            "  }\n"
            "}\n");
  // Empty sections are still written, so both members appear in the text whatever the map holds.
  EXPECT_EQ(formatPreferences({}), "{\n  \"version\": 1,\n  \"int\": {},\n  \"float\": {}\n}\n");
}

void expectSameBits(const PrefMap& a, const PrefMap& b) {
  // Equal sizes, together with every key of `a` being found in `b`, mean that the two key sets are
  // the same. A failed ASSERT leaves only this helper, not the calling test.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [key, value] : a) {
    auto it = b.find(key);
    ASSERT_NE(it, b.end()) << key;
    // Must come before the std::get calls below, which throw when the other type is held.
    ASSERT_EQ(value.index(), it->second.index()) << key;
    if (const int* i = std::get_if<int>(&value)) {
      EXPECT_EQ(*i, std::get<int>(it->second)) << key;
    } else {
      // Comparing with == would be wrong twice: a NaN never equals itself, and -0.0 equals 0.0
      // although the sign was lost.
      EXPECT_EQ(std::bit_cast<unsigned>(std::get<float>(value)),
                std::bit_cast<unsigned>(std::get<float>(it->second)))
          << key << " " << std::get<float>(value);
    }
  }
}

TEST(PreferencesFormat, EveryValueReadsBackBitForBit) {
  using L = std::numeric_limits<float>;
  // The edges of both types, plus keys that need escaping or are empty. A whole float such as
  // 16777216.0f must come back as a float, and the infinities and NaN have no JSON number form.
  PrefMap values{{"int min", INT_MIN},
                 {"int max", INT_MAX},
                 {"zero", 0},
                 {"neg zero", -0.0f},
                 {"nan", L::quiet_NaN()},
                 {"inf", L::infinity()},
                 {"-inf", -L::infinity()},
                 {"max", L::max()},
                 {"lowest", L::lowest()},
                 {"denorm", L::denorm_min()},
                 {"min normal", L::min()},
                 {"big whole", 16777216.0f},
                 {"twice read through double would round wrong", 7.038531e-26f},
                 {"", 5},
                 {"quote \" backslash \\ tab \t", 6},
                 {"\xe2\x9c\x93 unicode", 7}};
  // Random bit patterns cover the rest of the float range.
  std::mt19937 rng(12345);
  // The seed is fixed, so a failure can be repeated. Random NaNs are left out because their extra
  // bits would have to match too; the quiet NaN above covers that kind of value.
  for (int i = 0; i < 2000; ++i) {
    const float f = std::bit_cast<float>(static_cast<unsigned>(rng()));
    if (!std::isnan(f)) values.emplace("r" + std::to_string(i), f);
  }
  ParsedPreferences parsed = parsePreferences(formatPreferences(values));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  expectSameBits(values, parsed.values);
}

TEST(PreferencesFormat, HandWrittenFilesAreAccepted) {
  // Members may come in any order, and a float may be written as an integer. The "big" value is
  // the largest unsigned 64-bit integer, which rounds to 2^64 as a float.
  ParsedPreferences p = parsePreferences(
      R"({"float": {"Sound": 1, "bgMusic": 5e-1, "x": "-inf", "big": 18446744073709551615},
          "version": 1})");
  ASSERT_TRUE(p.ok()) << p.error;
  expectSameBits(p.values, PrefMap{{"Sound", 1.0f},
                                   {"bgMusic", 0.5f},
                                   {"x", -std::numeric_limits<float>::infinity()},
                                   {"big", 18446744073709551615.0f}});
}

struct Bad {
  // Being a C string, the text ends at its first zero byte: the entry that starts with 0x7f
  // reaches the parser as five bytes.
  const char* text;
  const char* says;  // a part of the error message
};

// GoogleTest finds this function through the namespace of Bad and uses it to show the text of a
// failing case.
void PrintTo(const Bad& b, std::ostream* os) { *os << b.text; }

class PreferencesFormatRejects : public ::testing::TestWithParam<Bad> {};

TEST_P(PreferencesFormatRejects, NamesTheFault) {
  ParsedPreferences p = parsePreferences(GetParam().text);
  EXPECT_FALSE(p.ok());
  // Values read before the fault must be dropped as well: with "a" given twice, the first 1 was
  // fine, yet the map has to be empty.
  EXPECT_TRUE(p.values.empty());
  EXPECT_NE(p.error.find(GetParam().says), std::string::npos) << p.error;
}

// The number cases sit just past a limit: 2147483648 is INT_MAX + 1 and -2147483649 is INT_MIN -
// 1. 1e39 fits a double but not a float, while 1e999 fits neither and gets another message. The
// cut-off text has 34 characters, so the error is at column 35.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesFormatRejects,
    ::testing::Values(
        Bad{"", "unexpected end of input"},
        Bad{"{\"version\": 1, \"int\": {\"Level1\": 3", "line 1, column 35"},
        Bad{"{\"version\": 1} trailing", "syntax error"},
        Bad{"\x7f""ELF\x01\x00\x00", "syntax error"},
        Bad{"[1, 2]", "the file holds an array"},
        Bad{"{\"int\": {}}", "no \"version\""},
        Bad{"{\"version\": 2}", "version 2 is not known"},
        Bad{"{\"version\": \"1\"}", "member \"version\" holds a string"},
        Bad{"{\"version\": 1, \"extra\": 0}", "unknown member \"extra\""},
        Bad{"{\"version\": 1, \"int\": {}, \"int\": {}}", "member \"int\" appears twice"},
        Bad{"{\"version\": 1, \"int\": [1]}", "member \"int\" holds an array"},
        Bad{"{\"version\": 1, \"int\": 5}", "member \"int\" holds a number"},
        Bad{"{\"version\": 1, \"int\": {\"Level1\": \"x\"}}", "int \"Level1\" holds a string"},
        Bad{"{\"version\": 1, \"int\": {\"Level1\": 1.5}}", "int \"Level1\" holds a number that is not an integer"},
        Bad{"{\"version\": 1, \"int\": {\"Level1\": null}}", "int \"Level1\" holds null"},
        Bad{"{\"version\": 1, \"int\": {\"Level1\": true}}", "int \"Level1\" holds a boolean"},
        Bad{"{\"version\": 1, \"int\": {\"Level1\": {}}}", "int \"Level1\" holds an object"},
        Bad{"{\"version\": 1, \"int\": {\"Level1\": 2147483648}}", "does not fit an int"},
        Bad{"{\"version\": 1, \"int\": {\"Level1\": -2147483649}}", "does not fit an int"},
        Bad{"{\"version\": 1, \"int\": {\"L\": 18446744073709551615}}", "int \"L\" is too large"},
        Bad{"{\"version\": 1, \"float\": {\"Sound\": 1e39}}", "float \"Sound\" is out of range"},
        Bad{"{\"version\": 1, \"float\": {\"Sound\": 1e999}}", "number overflow"},
        Bad{"{\"version\": 1, \"float\": {\"Sound\": \"loud\"}}", "float \"Sound\" holds the string"},
        Bad{"{\"version\": 1, \"int\": {\"a\": 1, \"a\": 2}}", "\"a\" appears twice"},
        Bad{"{\"version\": 1, \"int\": {\"a\": 1}, \"float\": {\"a\": 2.0}}", "\"a\" appears twice"}));

// Keys in messages come from the file: escaped, so a log line stays one line,
// and cut short.
TEST(PreferencesFormat, ErrorsShowFileTextEscapedAndShort) {
  // In the raw string \n is a backslash and an n, which JSON reads as a line break in the key. The
  // message must show it as those two characters again.
  ParsedPreferences p = parsePreferences(R"({"version": 1, "int": {"fake\nlog line": "x"}})");
  EXPECT_EQ(p.error, R"(int "fake\nlog line" holds a string)");
  const std::string longKey(5000, 'k');
  p = parsePreferences(R"({"version": 1, "int": {")" + longKey + R"(": true}})");
  EXPECT_FALSE(p.ok());
  EXPECT_LT(p.error.size(), 120u) << p.error;
  // The dots follow the closing quote, and the end of the sentence survives: only the key is cut,
  // not the message.
  EXPECT_NE(p.error.find("kkk\"... holds a boolean"), std::string::npos) << p.error;
}

TEST(PreferencesFormat, DeepNestingAndHugeTextsAreRefusedQuickly) {
  // A parser that calls itself for each bracket could run out of stack here, which would end the
  // whole test program.
  std::string deep(500000, '[');
  EXPECT_FALSE(parsePreferences(deep).ok());
  std::string nested = "{\"version\": 1, \"int\": {\"a\": " + std::string(100000, '{');
  EXPECT_FALSE(parsePreferences(nested).ok());
  // The JSON itself is valid and spaces may follow it, so only the size limit can refuse this
  // text.
  std::string huge = "{\"version\": 1, \"int\": {\"a\": 1}}" +
                     std::string(kMaxPreferencesFileBytes, ' ');
  ParsedPreferences p = parsePreferences(huge);
  EXPECT_FALSE(p.ok());
  EXPECT_NE(p.error.find("larger than"), std::string::npos) << p.error;
}

}  // namespace
}  // namespace host
