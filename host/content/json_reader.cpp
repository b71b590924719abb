#include "host/content/json_reader.h"
#include "host/core/number_chars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <unordered_map>

#include "host/core/check.h"

namespace host::json {

// Worded with articles to fit into messages such as "expected a string". The last return is
// reached only by a value outside the enum.
const char* typeName(Type t) {
  switch (t) {
    case Type::Null: return "null";
    case Type::Bool: return "a bool";
    case Type::Int: return "an integer";
    case Type::Float: return "a number";
    case Type::String: return "a string";
    case Type::Array: return "a list";
    case Type::Object: return "an object";
  }
  return "?";
}

namespace {

// Length of the well-formed UTF-8 sequence at p (lead byte >= 0x80), or 0.
std::size_t utf8Length(const unsigned char* p, const unsigned char* end) {
  // Tests the bound before reading, so a sequence cut off by the end of the text gives 0. The
  // narrower ranges passed below for the second byte refuse overlong forms (after E0 and F0),
  // surrogates (after ED) and code points above U+10FFFF (after F4). E2 82 AC gives 3; C0 80 gives
  // 0.
  auto cont = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
    return p + i < end && p[i] >= lo && p[i] <= hi;
  };
  const unsigned c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;  // no surrogates
  if (c >= 0xE1 && c <= 0xEF) return cont(1) && cont(2) ? 3 : 0;
  if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}

// Bytes a string holds as they are: printable ASCII but the quote and backslash.
constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// U+20AC takes the three-byte branch: 0xE0|0x2, 0x80|0x02, 0x80|0x2C, that is E2 82 AC. Surrogates
// are not filtered here; escape() has refused or joined them before the call.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// Recursive descent, bounded by kMaxDepth. Children are gathered on a scratch
// stack and moved into the document as one contiguous run when their
// container closes, so a container's children are values_[first, first+count).
class Parser {
 public:
  // The pointers go into the document's own text, so source_ must be in place before this and not
  // change until parsing ends.
  Parser(Document& doc, ParseError& error)
      : doc_(doc),
        error_(error),
        begin_(reinterpret_cast<const unsigned char*>(doc.source_.data())),
        p_(begin_),
        end_(begin_ + doc.source_.size()) {
    stack_.reserve(1024);
  }

  bool run() {
    if (wide()) return fail("the text is UTF-16 or UTF-32, not UTF-8: save the file as UTF-8");
    if (end_ - p_ >= 3 && p_[0] == 0xEF && p_[1] == 0xBB && p_[2] == 0xBF) p_ += 3;
    skipSpace();
    if (!value(0)) return false;
    skipSpace();
    if (p_ != end_) return fail("unexpected text after the end of the document");
    doc_.values_[0] = stack_.back();
    return true;
  }

 private:
  // Text saved in a wider encoding: its byte-order mark (never UTF-8), or a
  // first character that is ASCII with a zero byte beside it (a JSON text
  // begins with ASCII, and UTF-8 holds no zero bytes).
  bool wide() const {
    if (end_ - p_ < 2) return false;
    const unsigned a = p_[0], b = p_[1];
    auto ascii = [](unsigned c) { return c >= 0x20 ? c < 0x7F : c == '\n' || c == '\r' || c == '\t'; };
    return (a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF) || (a == 0 && ascii(b)) || (ascii(a) && b == 0);
  }
  bool fail(const char* message) { return failAt(p_, message); }
  bool failAt(const unsigned char* at, const char* message) {
    error_.offset = static_cast<std::uint32_t>(at - begin_);
    error_.message = message;
    return false;
  }
  void skipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  Value& push(Type t) {
    stack_.emplace_back();
    Value& v = stack_.back();
    v.type = t;
    v.offset = static_cast<std::uint32_t>(p_ - begin_);
    return v;
  }

  // On success exactly one value has been added to the stack, with p_ just past its text.
  // container() depends on this to find its children.
  bool value(int depth) {
    if (p_ == end_) return fail("unexpected end of the document");
    switch (*p_) {
      case '{': return container(depth, Type::Object);
      case '[': return container(depth, Type::Array);
      case '"': {
        push(Type::String);
        std::string_view text;
        if (!string(text)) return false;
        Value& v = stack_.back();
        v.textData = text.data();
        v.textLength = static_cast<std::uint32_t>(text.size());
        return true;
      }
      case 't': return literal("true", Type::Bool, true);
      case 'f': return literal("false", Type::Bool, false);
      case 'n': return literal("null", Type::Null, false);
      default:
        if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return number();
        return fail("expected a value");
    }
  }

  // Compares only the word's own length: "truex" passes here and fails in the caller, which finds
  // an x where a separator or the end should be.
  bool literal(std::string_view word, Type t, bool b) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() ||
        std::string_view(reinterpret_cast<const char*>(p_), word.size()) != word)
      return fail("expected a value");
    push(t).boolean = b;
    p_ += word.size();
    return true;
  }

  bool container(int depth, Type t) {
    if (depth >= kMaxDepth) return fail("nesting deeper than 256 levels");
    const std::size_t self = stack_.size();
    push(t);
    const char close = t == Type::Object ? '}' : ']';
    ++p_;
    skipSpace();
    if (p_ < end_ && *p_ == close) {
      ++p_;
      return true;
    }
    for (;;) {
      std::string_view key;
      if (t == Type::Object) {
        if (p_ == end_ || *p_ != '"') return fail("expected a member name in quotes");
        if (!string(key)) return false;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return fail("expected ':' after the member name");
        ++p_;
        skipSpace();
      }
      if (!value(depth + 1)) return false;
      stack_.back().keyData = key.data();
      stack_.back().keyLength = static_cast<std::uint32_t>(key.size());
      skipSpace();
      if (p_ < end_ && *p_ == ',') {
        ++p_;
        skipSpace();
        continue;
      }
      if (p_ < end_ && *p_ == close) {
        ++p_;
        break;
      }
      return fail(t == Type::Object ? "expected ',' or '}'" : "expected ',' or ']'");
    }
    Value& c = stack_[self];
    c.first = static_cast<std::uint32_t>(doc_.values_.size());
    c.count = static_cast<std::uint32_t>(stack_.size() - self - 1);
    if (t == Type::Object) markRepeats(self + 1, c.first);
    doc_.values_.insert(doc_.values_.end(), stack_.begin() + self + 1, stack_.end());
    stack_.resize(self + 1);
    return true;
  }

  // Marks the members of the object whose children are stack_[from, end)
  // that repeat an earlier key, and notes their twins by the indices the
  // children are about to get (`base` onwards). Small objects, nearly all of
  // them, compare pairwise; large ones go through a map.
  void markRepeats(std::size_t from, std::uint32_t base) {
    const std::size_t n = stack_.size() - from;
    if (n < 2) return;
    auto note = [&](std::size_t again, std::size_t first) {
      stack_[from + again].repeated = true;
      doc_.twins_.push_back({base + static_cast<std::uint32_t>(again), base + static_cast<std::uint32_t>(first)});
    };
    if (n <= kPairwise) {
      for (std::size_t j = 1; j < n; ++j)
        for (std::size_t i = 0; i < j; ++i)
          if (stack_[from + i].key() == stack_[from + j].key()) {
            note(j, i);
            break;
          }
      return;
    }
    keys_.clear();
    for (std::size_t j = 0; j < n; ++j) {
      const auto [it, fresh] = keys_.emplace(stack_[from + j].key(), j);
      if (!fresh) note(j, it->second);
    }
  }
  static constexpr std::size_t kPairwise = 16;

  // Most numbers in scene files are short decimals ("0.5", "-2.25", "12"):
  // their digits are gathered while scanning, and when they fit the exact
  // fast path below no second parse is needed. Anything else (long mantissas,
  // big exponents, values beyond int64) goes through from_chars.
  bool number() {
    // Kept for slowNumber(), which reads the same characters again.
    const unsigned char* start = p_;
    push(Type::Int);
    Digits d;
    if (*p_ == '-') ++p_, d.negative = true;
    // A leading zero ends the integer part: in 01 the scan stops after 0, and the caller refuses
    // the 1.
    if (p_ < end_ && *p_ == '0') {
      ++p_, ++d.count;
    } else if (!digits(d, false)) {
      return fail("expected digits");
    }
    bool integral = true;
    if (p_ < end_ && *p_ == '.') {
      ++p_;
      integral = false;
      if (!digits(d, true)) return fail("expected digits after '.'");
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      integral = false;
      if (!exponent(d)) return fail("expected digits in the exponent");
    }
    return store(start, d, integral);
  }

  struct Digits {
    std::uint64_t mantissa = 0;
    int count = 0;     // significant digits gathered (leading zeros included)
    int scale = 0;     // power of ten to apply: exponent minus fraction digits
    bool negative = false;
    bool exact = true;  // false: too many digits or too big an exponent for the fast path
  };

  // False when there was no digit at all. Up to 18 digits the mantissa stays below 10^18 and fits
  // int64; beyond that it stops growing and is not used, but the digits are still consumed. Each
  // fraction digit lowers the scale by one.
  bool digits(Digits& d, bool fraction) {
    const unsigned char* from = p_;
    for (; p_ < end_ && *p_ >= '0' && *p_ <= '9'; ++p_) {
      if (++d.count > 18) d.exact = false;
      else d.mantissa = d.mantissa * 10 + (*p_ - '0');
      if (fraction) --d.scale;
    }
    return p_ != from;
  }

  bool exponent(Digits& d) {
    bool negative = false;
    if (p_ < end_ && (*p_ == '+' || *p_ == '-')) negative = *p_++ == '-';
    const unsigned char* from = p_;
    int e = 0;
    for (; p_ < end_ && *p_ >= '0' && *p_ <= '9'; ++p_)
      if (e < 10000) e = e * 10 + (*p_ - '0');
    d.scale += negative ? -e : e;
    return p_ != from;
  }

  // The value pushed by number() is still on top with type Int; only the branches yielding a
  // double change that. As an integer, -0 loses its sign, while -0.0 keeps it.
  bool store(const unsigned char* start, const Digits& d, bool integral) {
    Value& v = stack_.back();
    if (integral && d.exact) {
      const auto m = static_cast<std::int64_t>(d.mantissa);  // at most 18 digits: fits
      v.integer = d.negative ? -m : m;
      return true;
    }
    // Exact: a mantissa below 2^53 and a power of ten up to 10^22 are both
    // doubles, so one multiplication or division rounds correctly.
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // "-2.25" arrives as mantissa 225, scale -2, negative: 225 / 100 gives 2.25, then the sign is
    // applied. "1.5e3" has mantissa 15 and scale -1 + 3 = 2, giving 1500, still a Float because it
    // was not written as an integer.
    if (!integral && d.exact && d.mantissa < (1ull << 53) && d.scale >= -22 && d.scale <= 22) {
      double x = static_cast<double>(d.mantissa);
      x = d.scale < 0 ? x / kPow10[-d.scale] : x * kPow10[d.scale];
      v.type = Type::Float;
      v.real = d.negative ? -x : x;
      return true;
    }
    return slowNumber(start, integral);
  }

  bool slowNumber(const unsigned char* start, bool integral) {
    const char* first = reinterpret_cast<const char*>(start);
    const char* last = reinterpret_cast<const char*>(p_);
    Value& v = stack_.back();
    if (integral) {
      std::int64_t i = 0;
      auto r = std::from_chars(first, last, i);
      if (r.ec == std::errc() && r.ptr == last) {
        v.integer = i;
        return true;
      }
    }
    double d = 0.0;
    auto r = floatFromChars(first, last, d);
    if (r.ec != std::errc() || r.ptr != last) return failAt(start, "number out of range");
    v.type = Type::Float;
    v.real = d;
    return true;
  }

  // At the opening quote. Strings without escapes point into the source.
  bool string(std::string_view& out) {
    // Scans as far as it can without copying. Only when something other than the closing quote
    // stops it is the text so far copied and the rest decoded by escapedTail().
    ++p_;
    const unsigned char* start = p_;
    for (;;) {
      while (p_ < end_ && kPlain[*p_]) ++p_;
      if (p_ == end_ || *p_ < 0x80) break;  // the quote, an escape, a control character or the end
      const std::size_t n = utf8Length(p_, end_);
      if (!n) return fail("ill-formed UTF-8 in a string");
      p_ += n;
    }
    if (p_ < end_ && *p_ == '"') {
      out = std::string_view(reinterpret_cast<const char*>(start), p_ - start);
      ++p_;
      return true;
    }
    // Also taken for a control character or a missing quote, which escapedTail() then reports. The
    // view handed out points into this element, so unescaped_ must not move its elements as it
    // grows.
    std::string& s = doc_.unescaped_.emplace_back(reinterpret_cast<const char*>(start), p_ - start);
    if (!escapedTail(s)) return false;
    out = s;
    return true;
  }

  // Goes on from where string() stopped and appends to s up to the closing quote. Multi-byte
  // characters are checked here as well, since string() checked only the part before the first
  // escape.
  bool escapedTail(std::string& s) {
    for (;;) {
      if (p_ == end_) return fail("unterminated string");
      const unsigned char c = *p_;
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return fail("control character in a string");
      if (c >= 0x80) {
        const std::size_t n = utf8Length(p_, end_);
        if (!n) return fail("ill-formed UTF-8 in a string");
        s.append(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        continue;
      }
      if (c != '\\') {
        s += static_cast<char>(c);
        ++p_;
        continue;
      }
      if (!escape(s)) return false;
    }
  }

  // Starts at the backslash and ends just past the whole escape, both halves of a surrogate pair
  // included.
  bool escape(std::string& s) {
    ++p_;
    if (p_ == end_) return fail("unterminated string");
    switch (*p_++) {
      case '"': s += '"'; return true;
      case '\\': s += '\\'; return true;
      case '/': s += '/'; return true;
      case 'b': s += '\b'; return true;
      case 'f': s += '\f'; return true;
      case 'n': s += '\n'; return true;
      case 'r': s += '\r'; return true;
      case 't': s += '\t'; return true;
      case 'u': break;
      // Steps back so that the error points at the unknown letter.
      default: --p_; return fail("unknown escape in a string");
    }
    std::uint32_t cp = 0;
    if (!hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone surrogate in a \\u escape");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      std::uint32_t low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fail("lone surrogate in a \\u escape");
      p_ += 2;
      if (!hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return fail("lone surrogate in a \\u escape");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(s, cp);
    return true;
  }

  // Adds onto cp, so the caller passes 0. On a wrong character p_ stays on it, and the error
  // points there.
  bool hex4(std::uint32_t& cp) {
    for (int i = 0; i < 4; ++i, ++p_) {
      if (p_ == end_) return fail("unterminated string");
      const unsigned char c = *p_;
      unsigned d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return fail("expected four hex digits after \\u");
      cp = cp * 16 + d;
    }
    return true;
  }

  Document& doc_;
  ParseError& error_;
  const unsigned char* begin_;
  const unsigned char* p_;
  const unsigned char* end_;
  std::vector<Value> stack_;
  std::unordered_map<std::string_view, std::size_t> keys_;  // scratch for markRepeats
};

bool Document::parse(std::string source, ParseError& error) {
  source_ = std::move(source);
  values_.clear();
  unescaped_.clear();
  twins_.clear();
  marks_.clear();
  if (source_.size() >= std::numeric_limits<std::uint32_t>::max()) {
    error = {0, "file too large"};
    return false;
  }
  values_.reserve(source_.size() / 8 + 1);
  values_.emplace_back();  // the root's slot, filled when parsing ends
  Parser parser(*this, error);
  if (parser.run()) return true;
  values_.clear();
  values_.emplace_back();  // root() stays valid: a null
  twins_.clear();
  return false;
}

// Scans in document order, so of two members with the same name the first wins: {"a":1,"a":2}
// gives 1. Null means either no such member or not an object. The pointer goes into values_ and
// ends with the next parse().
const Value* Document::member(const Value& object, std::string_view key) const {
  if (object.type != Type::Object) return nullptr;
  for (std::uint32_t i = 0; i < object.count; ++i) {
    const Value& m = values_[object.first + i];
    if (m.key() == key) return &m;
  }
  return nullptr;
}

namespace {

// Advances a line and column over the byte at `i`. A "\r" ends a line
// unless a "\n" follows it (then the "\n" does); continuation bytes of
// UTF-8 take no column, so columns count characters.
void step(std::string_view text, std::size_t i, int& line, int& column) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
    ++line;
    column = 1;
  } else if (c != '\r' && (c & 0xC0) != 0x80) {
    ++column;
  }
}

}  // namespace

void positionIn(std::string_view text, std::uint32_t offset, int& line, int& column) {
  line = 1;
  column = 1;
  const std::size_t end = std::min<std::size_t>(offset, text.size());
  for (std::size_t i = 0; i < end; ++i) step(text, i, line, column);
}

void Document::position(std::uint32_t offset, int& line, int& column) const {
  const std::string_view text = source_;
  if (marks_.empty()) {
    // One pass over the text, remembering where every stride begins.
    marks_.reserve(text.size() / kMarkStride + 1);
    Mark m;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i % kMarkStride == 0) marks_.push_back(m);
      step(text, i, m.line, m.column);
    }
    if (marks_.empty()) marks_.push_back(m);
  }
  const std::size_t end = std::min<std::size_t>(offset, text.size());
  const std::size_t mark = std::min(end / kMarkStride, marks_.size() - 1);
  line = marks_[mark].line;
  column = marks_[mark].column;
  for (std::size_t i = mark * kMarkStride; i < end; ++i) step(text, i, line, column);
}

const Value* Document::earlierTwin(const Value& member) const {
  if (!member.repeated) return nullptr;
  const std::uint32_t again = indexOf(member);
  auto it = std::lower_bound(twins_.begin(), twins_.end(), again,
                             [](const Twin& t, std::uint32_t i) { return t.again < i; });
  // The parser notes a twin for every member it marks.
  GW_CHECK_OR_RETURN(it != twins_.end() && it->again == again, nullptr);
  return &values_[it->first];
}

std::vector<const Value*> Document::repeatedMembers() const {
  std::vector<const Value*> out;
  out.reserve(twins_.size());
  for (const Twin& t : twins_) out.push_back(&values_[t.again]);
  return out;
}

const Value* Document::firstRepeatedMember() const {
  const Value* first = nullptr;
  for (const Twin& t : twins_)
    if (!first || values_[t.again].offset < first->offset) first = &values_[t.again];
  return first;
}

// A container's children sit at [first, first + count); everything below
// them was stored earlier, child by child, so the descendants of its j-th
// container child end where that child's own children end. That finds the
// child on the way to any index without parent links.
std::string Document::pathOf(const Value& v) const {
  const std::uint32_t target = indexOf(v);
  std::string out;
  const Value* at = &values_.front();
  while (at != &v && (at->type == Type::Array || at->type == Type::Object) && at->count > 0) {
    std::uint32_t i = 0;
    if (target >= at->first && target < at->first + at->count) {
      i = target - at->first;
    } else {
      for (; i < at->count; ++i) {
        const Value& c = values_[at->first + i];
        if ((c.type == Type::Array || c.type == Type::Object) && c.count > 0 && target < c.first + c.count) break;
      }
      GW_CHECK_OR_RETURN(i < at->count, out);  // v is a value of this document
    }
    const Value& next = values_[at->first + i];
    if (at->type == Type::Array) out += "[" + std::to_string(i) + "]";
    else out += (out.empty() ? "" : ".") + std::string(next.key());
    at = &next;
  }
  return out;
}

std::string repeatedKeyMessage(const Document& doc, const Value& member) {
  std::string out = "key \"" + std::string(member.key()) + "\" given twice";
  if (const Value* first = doc.earlierTwin(member)) {
    int line = 0, column = 0;
    doc.position(first->offset, line, column);
    out += " (first at line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
  }
  return out;
}

}  // namespace host::json
