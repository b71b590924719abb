#pragma once
// A small strict JSON reader for scene files. Scene loading reads tens of
// thousands of objects per level, so this reader builds a flat, read-only
// document in one pass (no per-node maps) and keeps every value's byte offset,
// so any later fault can name its line and column, not only syntax errors.
//
// Rejected with a position: syntax errors, nesting deeper than kMaxDepth,
// numbers that do not fit a double, control characters and ill-formed UTF-8
// in strings, lone surrogates in \u escapes. No recursion deeper than
// kMaxDepth happens, whatever the input.
//
// A key given twice in one object is kept, not refused: the member that
// repeats an earlier key is marked `repeated` and the document knows its
// earlier twin, so each reader reports it where it can say the most (a scene
// names the object path, a scenario the step) and every reader of these
// files treats repeats the same way: as a fault naming both places.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace host::json {

inline constexpr int kMaxDepth = 256;

enum class Type : std::uint8_t { Null, Bool, Int, Float, String, Array, Object };
const char* typeName(Type t);

// 40 bytes: a level holds hundreds of thousands of these.
struct Value {
  std::string_view text() const { return {textData, textLength}; }  // String
  std::string_view key() const { return {keyData, keyLength}; }     // an object member's name
  bool isNumber() const { return type == Type::Int || type == Type::Float; }
  double number() const { return type == Type::Int ? static_cast<double>(integer) : real; }

  const char* keyData = "";
  union {
    const char* textData = "";
    std::int64_t integer;  // Int
    double real;           // Float
  };
  std::uint32_t keyLength = 0;
  std::uint32_t textLength = 0;
  std::uint32_t first = 0;   // Array/Object: index of the first child
  std::uint32_t count = 0;   // Array/Object: number of children
  std::uint32_t offset = 0;  // byte offset of the value in the source
  Type type = Type::Null;
  bool boolean = false;
  bool repeated = false;  // an object member whose key an earlier member of the object has
};

struct ParseError {
  std::uint32_t offset = 0;
  std::string message;
};

class Document {
 public:
  // Parses `source` (copied into the document). Returns false and fills
  // `error` on the first fault.
  bool parse(std::string source, ParseError& error);

  const Value& root() const { return values_.front(); }
  const Value& child(const Value& container, std::uint32_t i) const {
    return values_[container.first + i];
  }
  // The member named `key` of an object, or nullptr.
  const Value* member(const Value& object, std::string_view key) const;

  // The earlier member of the same object with `member`'s key, when
  // `member` is marked repeated; otherwise nullptr.
  const Value* earlierTwin(const Value& member) const;
  // Every repeated member, in the order their objects closed.
  std::vector<const Value*> repeatedMembers() const;
  // The repeated member that comes first in the text, or nullptr (for
  // readers that stop at their first fault).
  const Value* firstRepeatedMember() const;

  // Where a value sits, from the root: "steps[3].seconds" (empty for the root).
  std::string pathOf(const Value& v) const;

  // 1-based line and column (in characters) of a byte offset. Lines end at
  // "\n", "\r\n" or a lone "\r". The first call indexes the text once, so
  // each later one costs at most one stride of bytes, however large the file
  // and however many faults are placed in it (a cache: a Document is read by
  // one thread at a time).
  void position(std::uint32_t offset, int& line, int& column) const;
  const std::string& source() const { return source_; }

 private:
  friend class Parser;
  struct Twin {
    std::uint32_t again = 0;  // index of the repeated member
    std::uint32_t first = 0;  // index of the earlier one
  };
  struct Mark {
    int line = 1;
    int column = 1;
  };
  static constexpr std::uint32_t kMarkStride = 4096;

  std::uint32_t indexOf(const Value& v) const { return static_cast<std::uint32_t>(&v - values_.data()); }

  std::string source_;
  std::vector<Value> values_;          // root first, then children contiguous per container
  std::deque<std::string> unescaped_;  // storage for strings that had escapes
  std::vector<Twin> twins_;            // sorted by `again`
  mutable std::vector<Mark> marks_;    // line and column at every kMarkStride-th byte
};

// "key \"name\" given twice (first at line 3, column 5)": the message for a
// repeated member, naming its earlier twin's place (the member's own place is
// the fault's).
std::string repeatedKeyMessage(const Document& doc, const Value& member);

// 1-based line and column of a byte offset in `text` (lines as for
// Document::position), counted from the start.
void positionIn(std::string_view text, std::uint32_t offset, int& line, int& column);

}  // namespace host::json
