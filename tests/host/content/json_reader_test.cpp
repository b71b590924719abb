// The scene-file JSON reader: values, positions of faults, and hostile input.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>

#include "host/content/json_reader.h"

namespace gwtest {
namespace {

using namespace host::json;

TEST(JsonReader, ReadsValuesInOrderWithKeys) {
  Document d;
  ParseError e;
  ASSERT_TRUE(d.parse(R"({"a": [1, -2.5, true, null], "b": {"c": "x\"y\u00e9"}, "big": 12345678901234567890})", e))
      << e.message;
  const Value& root = d.root();
  ASSERT_EQ(root.type, Type::Object);
  ASSERT_EQ(root.count, 3u);
  const Value& a = *d.member(root, "a");
  ASSERT_EQ(a.count, 4u);
  EXPECT_EQ(d.child(a, 0).integer, 1);
  EXPECT_EQ(d.child(a, 1).type, Type::Float);
  EXPECT_EQ(d.child(a, 1).number(), -2.5);
  EXPECT_TRUE(d.child(a, 2).boolean);
  EXPECT_EQ(d.child(a, 3).type, Type::Null);
  EXPECT_EQ(d.member(*d.member(root, "b"), "c")->text(), "x\"y\xC3\xA9");
  EXPECT_EQ(d.member(root, "big")->type, Type::Float);  // beyond int64: a number, not a wrapped int
  // An absent key gives null, so the result of member() may be dereferenced unchecked only where
  // the key is known to exist, as above.
  EXPECT_EQ(d.member(root, "missing"), nullptr);
}

// Numbers are read exactly as from_chars reads them, on the quick path for
// short decimals and the long one for the rest; integers stay integers.
TEST(JsonReader, NumbersMatchFromChars) {
  // Many of these sit on an edge: the two ends of int64, 1e22 as the last power of ten a double
  // holds exactly, 9007199254740993 as 2^53 + 1, which no double can hold, and the smallest normal
  // and largest finite doubles.
  const char* cases[] = {"0", "-0", "7", "-12", "999999999999999999", "9223372036854775807",
                         "-9223372036854775808", "0.5", "-2.25", "-0.0", "0.1", "3.14159265358979",
                         "1e3", "1.5E-3", "2e22", "2e23", "1e-22", "1e-23", "123456789012345.678",
                         "9007199254740993.0", "0.30000000000000004", "2.2250738585072014e-308",
                         "1.7976931348623157e308", "0.000000000000000000000000001"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Document d;
    ParseError e;
    ASSERT_TRUE(d.parse(text, e)) << e.message;
    const std::string_view s(text);
    std::int64_t i = 0;
    // Text with no point or exponent that fits int64 must come back as Int. So "-0" is checked
    // here as the integer 0, while "-0.0" goes on to the float check below.
    if (s.find_first_of(".eE") == std::string_view::npos &&
        std::from_chars(s.data(), s.data() + s.size(), i).ec == std::errc()) {
      ASSERT_EQ(d.root().type, Type::Int);
      EXPECT_EQ(d.root().integer, i);
      continue;
    }
    double x = 0;
    std::from_chars(s.data(), s.data() + s.size(), x);
    ASSERT_EQ(d.root().type, Type::Float);
    // Bits are compared because -0.0 == 0.0 is true, and a lost sign would otherwise pass.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(d.root().real), std::bit_cast<std::uint64_t>(x));
  }
}

// One text that must be refused. The message need only be a part of the real one; line and column
// count from 1. The text is a std::string so that it can hold zero bytes, and the name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct Bad {
  const char* name;
  std::string text;
  const char* message;
  int line, column;
};

class JsonReaderBad : public ::testing::TestWithParam<Bad> {};

TEST_P(JsonReaderBad, FailsWithPosition) {
  const Bad& b = GetParam();
  Document d;
  ParseError e;
  ASSERT_FALSE(d.parse(b.text, e));
  EXPECT_NE(e.message.find(b.message), std::string::npos) << e.message;
  int line = 0, column = 0;
  // The parser reports only a byte offset; the document turns it into line and column, and must
  // still be able to after a failed parse.
  d.position(e.offset, line, column);
  EXPECT_EQ(line, b.line);
  EXPECT_EQ(column, b.column);
  // A failed parse leaves a Null root, so no half-built tree can be read by mistake.
  EXPECT_EQ(d.root().type, Type::Null);
}

// The position is where reading could not go on. "Truncated" has 11 characters, so its fault is at
// column 12, just past the end. In "LeadingZeroThenDigits" the 0 is a whole number already, so the
// 1 at column 3 is at fault. "LoneSurrogateEscape" points at the x in column 9, where the second
// half of the pair should begin. Texts with zero bytes give their length, since a plain literal
// would be cut at the first zero.
const Bad kBad[] = {
    {"Empty", "", "unexpected end", 1, 1},
    {"Truncated", "{\"a\": [1, 2", "expected ',' or ']'", 1, 12},
    {"TrailingComma", "[1, 2, ]", "expected a value", 1, 8},
    {"SecondLine", "{\n  \"a\" 1}", "expected ':'", 2, 7},
    {"TextAfterEnd", "{} {}", "unexpected text after the end", 1, 4},
    {"BadLiteral", "[tru]", "expected a value", 1, 2},
    {"LeadingZeroThenDigits", "[01]", "expected ',' or ']'", 1, 3},
    {"NumberTooBig", "[1e400]", "number out of range", 1, 2},
    {"LoneContinuationByte", "[\"\x80\"]", "ill-formed UTF-8", 1, 3},
    {"OverlongEncoding", "[\"\xC0\xAF\"]", "ill-formed UTF-8", 1, 3},
    {"EncodedSurrogate", "[\"\xED\xA0\x80\"]", "ill-formed UTF-8", 1, 3},
    {"BeyondUnicode", "[\"\xF4\x90\x80\x80\"]", "ill-formed UTF-8", 1, 3},
    {"TruncatedSequence", "[\"\xE2\x82\"]", "ill-formed UTF-8", 1, 3},
    {"LoneSurrogateEscape", "[\"\\ud800x\"]", "lone surrogate", 1, 9},
    {"ControlCharacter", "[\"a\tb\"]", "control character", 1, 4},
    {"UnknownEscape", "[\"\\q\"]", "unknown escape", 1, 4},
    {"DeepNesting", std::string(200000, '[') + std::string(200000, ']'), "nesting deeper than 256", 1, 257},
    {"DeepObjects", [] {
       std::string s;
       // Each level adds five characters, so the 257th brace, the first one too deep, stands at
       // column 5 * 256 + 1 = 1281. The objects are never closed, as the limit is met first.
       for (int i = 0; i < 100000; ++i) s += "{\"a\":";
       return s;
     }(), "nesting deeper than 256", 1, 5 * 256 + 1},
    {"BinaryGarbage", std::string("\x00\xff\x13\x37", 4), "expected a value", 1, 1},
    // Text saved as UTF-16 (with or without its byte-order mark) is named as
    // such, not taken for a missing value.
    {"Utf16LittleEndian", std::string("\xFF\xFE{\0}\0", 6), "UTF-16 or UTF-32, not UTF-8", 1, 1},
    {"Utf16BigEndian", std::string("\xFE\xFF\0{\0}", 6), "UTF-16 or UTF-32, not UTF-8", 1, 1},
    {"Utf16WithoutMark", std::string("{\0\n\0\"\0", 6), "UTF-16 or UTF-32, not UTF-8", 1, 1},
    {"Utf32LittleEndian", std::string("\xFF\xFE\0\0{\0\0\0", 8), "UTF-16 or UTF-32, not UTF-8", 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, JsonReaderBad, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// Positions come from an index built once per document; they must be what
// counting from the start gives, at every byte, across the index's strides,
// with characters of several bytes and all three kinds of line end.
TEST(JsonReader, PositionsMatchCountingFromTheStart) {
  // Characters of two, three and four bytes, and plain ASCII, so that byte offsets and columns
  // drift apart.
  const char* values[] = {"\"caf\xC3\xA9\"", "\"\xE2\x82\xAC\xF0\x9F\x9A\x9C\"", "12"};
  const char* ends[] = {"\n", "\r\n", "\r", " "};
  std::string text = "[";
  // The line end goes before the comma, where JSON allows white space, so the text stays valid.
  for (int i = 0; text.size() < 20000; ++i) text += std::string(values[i % 3]) + ends[(i / 3 + i) % 4] + ",";
  // The loop leaves a comma at the end, which needs one more value before the bracket.
  text += "0]";
  Document d;
  ParseError e;
  ASSERT_TRUE(d.parse(text, e)) << e.message;
  // The end itself is included, because a fault in a truncated text is reported one past its last
  // byte.
  for (std::uint32_t offset = 0; offset <= text.size(); ++offset) {
    int line = 1, column = 1;
    for (std::uint32_t i = 0; i < offset; ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      // In a \r\n pair only the \n starts a new line, so the pair counts once. Below, UTF-8
      // continuation bytes add no column, so a character counts once however many bytes it has.
      if (c == '\n' || (c == '\r' && text[i + 1] != '\n')) line++, column = 1;
      else if (c != '\r' && (c & 0xC0) != 0x80) ++column;
    }
    int l = 0, c = 0;
    d.position(offset, l, c);
    ASSERT_EQ(l, line) << "offset " << offset;
    ASSERT_EQ(c, column) << "offset " << offset;
  }
}

TEST(JsonReader, LinesEndedByCarriageReturnsAloneCountAsLines) {
  Document d;
  ParseError e;
  // The third line is two spaces, "b" in columns 3 to 5, a space, and then the 2 at column 7 where
  // a colon was due.
  ASSERT_FALSE(d.parse("{\r  \"a\": 1,\r  \"b\" 2\r}", e));
  int line = 0, column = 0;
  d.position(e.offset, line, column);
  EXPECT_EQ(line, 3);
  EXPECT_EQ(column, 7);
}

// Repeated keys are kept and marked, each with its earlier twin, and named
// by their path from the root however deep they sit.
TEST(JsonReader, RepeatedKeysAreMarkedWithTheirTwinsAndPaths) {
  Document d;
  ParseError e;
  // Repeats do not fail the parse; the caller decides whether they are faults.
  ASSERT_TRUE(d.parse(R"({"a": [1, {"b": 2}], "c": {"d": [{"e": 1,
    "e": 2}], "f": {"g": 1, "g": 2}}, "h": 1, "h": 3})", e)) << e.message;
  std::vector<std::string> paths;
  for (const Value* m : d.repeatedMembers()) paths.push_back(d.pathOf(*m));
  // Repeats are listed in the order of the text. A repeat has the same path as its twin, so a path
  // alone cannot tell the two apart.
  EXPECT_EQ(paths, (std::vector<std::string>{"c.d[0].e", "c.f.g", "h"}));
  ASSERT_NE(d.firstRepeatedMember(), nullptr);
  EXPECT_EQ(d.pathOf(*d.firstRepeatedMember()), "c.d[0].e");
  EXPECT_EQ(repeatedKeyMessage(d, *d.firstRepeatedMember()), "key \"e\" given twice (first at line 1, column 40)");
  // Both h members keep their places among the root's children: a, c, h, h, at indexes 0 to 3.
  const Value& h = d.child(d.root(), 3);
  EXPECT_TRUE(h.repeated);
  EXPECT_EQ(d.earlierTwin(h), &d.child(d.root(), 2));
  EXPECT_EQ(d.earlierTwin(d.child(d.root(), 2)), nullptr) << "the first of two is no repeat";
  EXPECT_EQ(d.pathOf(d.root()), "");
  EXPECT_EQ(d.pathOf(d.child(*d.member(d.root(), "a"), 1)), "a[1]");
}

// An object of many members goes through the map, not pairwise comparison.
TEST(JsonReader, RepeatedKeysAreFoundInLargeObjects) {
  std::string text = "{";
  for (int i = 0; i < 1000; ++i) text += "\"k" + std::to_string(i) + "\": 1, ";
  // The 1001st member repeats the one at index 500, far from it and from either end of the first
  // thousand.
  text += "\"k500\": 2}";
  Document d;
  ParseError e;
  ASSERT_TRUE(d.parse(text, e)) << e.message;
  ASSERT_EQ(d.repeatedMembers().size(), 1u);
  EXPECT_EQ(d.earlierTwin(*d.repeatedMembers()[0]), &d.child(d.root(), 500));
}

// 256 open brackets are accepted and 257 are not. The same Document takes both texts, so a parse
// must not carry depth over from the one before.
TEST(JsonReader, DepthLimitIsExact) {
  Document d;
  ParseError e;
  EXPECT_TRUE(d.parse(std::string(256, '[') + std::string(256, ']'), e)) << e.message;
  EXPECT_FALSE(d.parse(std::string(257, '[') + std::string(257, ']'), e));
}

}  // namespace
}  // namespace gwtest
