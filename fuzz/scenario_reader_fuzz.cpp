// The scenario reader on arbitrary bytes: read, describe any fault, and put
// every step's value through the field codec for each field type, as the
// runner does before a scenario plays.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/scenario/scenario.h"
#include "host/scenario/scenario_fields.h"

namespace {

std::size_t checkValues(const host::Scenario& sc) {
  using host::FieldKind;
  std::size_t n = 0;
  for (const host::ScenarioStep& s : sc.steps) {
    n += host::stepKindName(s.kind)[0];
    if (!s.hasValue) continue;
    for (int k = 0; k <= static_cast<int>(FieldKind::Event); ++k)
      for (bool list : {false, true}) {
        host::FieldType type{static_cast<FieldKind>(k), list, typeid(void), nullptr};
        nlohmann::json out;
        std::string error;
        n += host::canonicalValue(type, s.value, out, error) ? out.size() : error.size();
        n += host::sameValue(out, s.value) ? 1 : 0;
      }
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::ScenarioFileError error;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto sc = host::readScenario(text, "fuzz.json", error);
  volatile std::size_t sink = sc ? checkValues(*sc) : error.describe().size();
  (void)sink;
  return 0;
}
