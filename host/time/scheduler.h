#pragma once
// Runs timed sequences. Entries keep their start order, so sequences that are
// due in the same frame resume in the order they were started. The scheduler
// knows no owners: an owner hands in the list that keeps its sequences' ids,
// so ending one owner's sequences costs only its own.
#include <cstdint>
#include <vector>

#include "host/time/owned_ids.h"
#include "host/time/sequence.h"

namespace host {

class Clock;

class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Runs the sequence to its first wait; returns 0 if it finished at once.
  // Its id goes into `owned` before it first runs, so a sequence that ends
  // its owner's sequences straight away ends itself too.
  SequenceId start(OwnedIds<SequenceId>& owned, Sequence sequence);
  void stop(SequenceId id);
  // Ends the sequences listed in `owned`, in start order, and empties it.
  void stopAll(OwnedIds<SequenceId>& owned);
  // Resumes every sequence whose wait is over and that did not begin waiting
  // in this frame.
  void resumeDue();
  std::size_t activeCount() const { return active_; }

  // Called by the wait awaiters of the sequence that is running.
  void suspendCurrent(double seconds, bool unscaled);

 private:
  struct Entry {
    Sequence::Handle handle;
    double wakeTime = 0.0;
    std::uint64_t waitFrame = 0;
    SequenceId id = 0;
    bool unscaled = false;
    bool running = false;
    bool cancelled = false;
  };
  Entry* find(SequenceId id);
  void runEntry(std::size_t index);
  void retire(Entry& e);
  void compact();

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::size_t current_ = SIZE_MAX;
  std::size_t active_ = 0;
  std::size_t retired_ = 0;
  // Ids are never reused, so a stale id stops nothing; at a thousand starts
  // a second, 32 bits last 49 days of play.
  SequenceId nextId_ = 1;
};

}  // namespace host
