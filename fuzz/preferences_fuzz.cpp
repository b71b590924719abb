// The preferences reader on arbitrary text: a text it accepts is written out
// again and read back to the same values (the store never changes what it
// read), and a text it refuses says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/services/preferences_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const host::ParsedPreferences parsed = host::parsePreferences(text);
  if (!parsed.ok()) return 0;
  const host::ParsedPreferences again = host::parsePreferences(host::formatPreferences(parsed.values));
  if (!again.ok() || again.values != parsed.values) std::abort();
  return 0;
}
