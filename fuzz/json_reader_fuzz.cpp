// The scene-file JSON reader on arbitrary bytes: parse, then walk every value
// and ask for the position of each, as fault messages do, and for the place
// and message of every key given twice.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/content/json_reader.h"

namespace {

std::size_t walk(const host::json::Document& d, const host::json::Value& v) {
  int line = 0, column = 0;
  d.position(v.offset, line, column);
  std::size_t n = v.text().size() + v.key().size() + static_cast<std::size_t>(line + column);
  if (v.repeated) n += host::json::repeatedKeyMessage(d, v).size() + d.pathOf(v).size();
  if (v.type == host::json::Type::Array || v.type == host::json::Type::Object)
    for (std::uint32_t i = 0; i < v.count; ++i) n += walk(d, d.child(v, i));
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::json::Document doc;
  host::json::ParseError error;
  if (doc.parse(std::string(reinterpret_cast<const char*>(data), size), error)) {
    volatile std::size_t sink = walk(doc, doc.root());
    (void)sink;
  } else {
    int line = 0, column = 0;
    doc.position(error.offset, line, column);
  }
  return 0;
}
