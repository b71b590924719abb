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

// The number `key` holds, int or float; false (and `found` says why) for a
// key the store does not have. `found` also shows the number.
bool storeNumber(const Preferences& prefs, const std::string& key, double& out, std::string& found);

}  // namespace host
