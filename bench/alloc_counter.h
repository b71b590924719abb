/*
 * Gives benchmarks a shared allocation count to read around timed work.
 */
#pragma once
#include <atomic>

namespace bench {
extern std::atomic<long long> g_allocations;
inline long long allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench
