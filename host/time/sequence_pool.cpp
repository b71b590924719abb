#include <cstdlib>
#include <new>

#include "host/time/sequence.h"

// Coroutine frames of sequences, in power-of-two size classes from 64 to 4096
// bytes. Freed frames go on a free list of their class and are handed out
// again, so a game that keeps starting sequences stops calling the heap once
// each class has seen its peak. Larger frames use the heap. Main thread only.
namespace host::sequence_pool {
namespace {
constexpr std::size_t kMinShift = 6;  // 64 bytes
constexpr std::size_t kClasses = 7;   // up to 4096 bytes

struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* freeLists[kClasses] = {};

int classOf(std::size_t size) {
  std::size_t cap = std::size_t{1} << kMinShift;
  for (std::size_t c = 0; c < kClasses; ++c, cap <<= 1)
    if (size <= cap) return static_cast<int>(c);
  return -1;
}
}  // namespace

void* allocate(std::size_t size) {
  const int c = classOf(size);
  if (c < 0) return ::operator new(size);
  if (FreeBlock* b = freeLists[c]) {
    freeLists[c] = b->next;
    return b;
  }
  return ::operator new(std::size_t{1} << (kMinShift + static_cast<std::size_t>(c)));
}

void release(void* p, std::size_t size) {
  const int c = classOf(size);
  if (c < 0) {
    ::operator delete(p);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  b->next = freeLists[c];
  freeLists[c] = b;
}

}  // namespace host::sequence_pool
