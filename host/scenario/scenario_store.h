#pragma once
// The preferences store as scenarios see it: JSON whole numbers are int
// keys, other numbers float keys ("Level1": 2, "Sound": 0.8).
#include <string>

#include <nlohmann/json.hpp>

#include "host/services/preferences.h"

namespace host {

// Writes every key of `values`; false (and `error` names the key) for a value
// the store cannot hold.
bool applyStore(Preferences& prefs, const nlohmann::json& values, std::string& error);

// True when `key` holds `expected`; else `found` says what it holds.
bool storeValueIs(const Preferences& prefs, const std::string& key, const nlohmann::json& expected,
                  std::string& found);

}  // namespace host
