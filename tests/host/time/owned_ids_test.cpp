#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "host/time/owned_ids.h"

namespace host {
namespace {

// An owner whose entries end in an irregular pattern: every id that is still
// going must stay listed, in the order it was added.
TEST(OwnedIds, PruningKeepsEveryLiveIdInOrder) {
  OwnedIds<std::uint32_t> owned;
  std::set<std::uint32_t> live;
  auto isLive = [&](std::uint32_t id) { return live.count(id) > 0; };
  for (std::uint32_t id = 1; id <= 2000; ++id) {
    live.insert(id);
    owned.add(id, isLive);
    if (id % 3 != 0) live.erase(id - (id % 7));  // end some older entries
  }
  std::vector<std::uint32_t> listed;
  for (std::uint32_t id : owned.ids())
    if (isLive(id)) listed.push_back(id);
  EXPECT_EQ(listed, std::vector<std::uint32_t>(live.begin(), live.end()));
  EXPECT_TRUE(std::is_sorted(owned.ids().begin(), owned.ids().end()));
}

// One entry after another that ends before the next starts: the list stays
// small however many are added.
TEST(OwnedIds, ALongRunOfEndedIdsStaysSmall) {
  OwnedIds<std::uint64_t> owned;
  std::uint64_t current = 0;
  for (std::uint64_t id = 1; id <= 100000; ++id) {
    owned.add(id, [&](std::uint64_t i) { return i == current; });
    current = id;
  }
  EXPECT_LE(owned.ids().size(), 16u);
  EXPECT_EQ(owned.ids().back(), 100000u);
  const std::vector<std::uint64_t> taken = owned.take();
  EXPECT_EQ(taken.back(), 100000u);
  EXPECT_TRUE(owned.ids().empty());
}

}  // namespace
}  // namespace host
