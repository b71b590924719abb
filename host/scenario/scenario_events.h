#pragma once
// Event-log records as steps pick them out: a type and the fields a record
// must have ({"type": "analytics", "match": {"name": "Level_Start2"}}), and
// the game time that passed between two such records.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/scenario/event_log.h"
#include "host/scenario/scenario.h"

namespace host {

bool matches(const EventRecord& r, const EventSelector& s);
// "analytics {"name":"x"}", for messages.
std::string describe(const EventSelector& s);

// The first record from `start` on that matches; nullopt when none does.
std::optional<std::size_t> firstMatch(const std::vector<EventRecord>& records, const EventSelector& s,
                                      std::size_t start = 0);

// Game time from the first record that matches `from` to the first one after
// it that matches `to`; nullopt (and `missing` says which) when either is not there.
std::optional<double> elapsedBetween(const std::vector<EventRecord>& records, const EventSelector& from,
                                     const EventSelector& to, std::string& missing);

}  // namespace host
