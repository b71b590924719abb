#pragma once
// Typed reads of JSON values for scene files. Each returns false and says
// what was expected and what was found, for the fault message.
#include <string>

#include "host/content/json_reader.h"

namespace host::json {

bool readInt(const Value& v, int& out, std::string& why);
bool readFloat(const Value& v, float& out, std::string& why);
// A list of exactly `n` numbers (or, when `optionalLast`, n - 1 or n).
bool readFloats(const Document& doc, const Value& v, int n, float* out, std::string& why,
                bool optionalLast = false);

}  // namespace host::json
