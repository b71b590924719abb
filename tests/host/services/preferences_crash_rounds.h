#pragma once
// The crash test's rounds: a child process writes and flushes the store in a
// loop and reports each finished flush down a pipe; it is killed at random
// moments, and after each kill the store must open to the old or the new
// contents, never to a damaged file, and its file must be there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "host/services/preferences.h"
#include "tests/host/services/scratch_dir.h"

namespace host::testing_support {

namespace fs = std::filesystem;

// Every write sets all four keys from one counter, so a mix of two writes
// shows up as disagreeing keys.
[[noreturn]] inline void writeForever(const fs::path& dir, int ackFd) {
  Log log;
  Preferences prefs;
  if (!prefs.open(dir, log)) _exit(3);
  for (int i = prefs.getInt("counter") + 1;; ++i) {
    prefs.setInt("counter", i);
    prefs.setInt("negated", -i);
    prefs.setFloat("half", static_cast<float>(i) * 0.5f);
    prefs.setInt("padding" + std::to_string(i % 7), i);
    if (!prefs.flush()) _exit(4);
    if (::write(ackFd, &i, sizeof i) != sizeof i) _exit(5);
  }
}

// The last counter the child reported as flushed, or `fallback`.
inline int lastAcknowledged(int fd, int fallback) {
  int v = 0;
  int last = fallback;
  while (::read(fd, &v, sizeof v) == sizeof v) last = v;
  return last;
}

// Kills the writer `maxRounds` times (or until `seconds` have passed),
// checking the store after each kill.
inline void killRounds(int maxRounds, int seconds) {
  ScratchDir dir;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayUs(0, 12000);
  int known = 0;  // counter value on disk after the previous round
  int rounds = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (rounds < maxRounds && std::chrono::steady_clock::now() < deadline) {
    ++rounds;
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      writeForever(dir.path(), fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;
    const int acked = lastAcknowledged(fds[0], known);
    ::close(fds[0]);
    // Once a flush has finished, the store file is there at every moment,
    // for another program or a player looking into the folder; the backup
    // alone would let the game recover, but they would find nothing.
    if (acked > 0) {
      EXPECT_TRUE(fs::exists(dir.path() / Preferences::kFileName)) << "round " << rounds << ": no store file";
    }

    CapturedLog log;
    Preferences prefs;
    ASSERT_TRUE(prefs.open(dir.path(), log.log)) << log.all();
    const int counter = prefs.getInt("counter");
    EXPECT_TRUE(counter == acked || counter == acked + 1)
        << "round " << rounds << ": counter " << counter << ", acknowledged " << acked;
    EXPECT_EQ(prefs.getInt("negated"), -counter);
    EXPECT_EQ(prefs.getFloat("half"), static_cast<float>(counter) * 0.5f);
    EXPECT_EQ(log.count({"damaged"}), 0) << log.all();
    known = counter;
    if (::testing::Test::HasFailure()) break;
  }
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
  }
  EXPECT_GT(known, 0) << "the writer never finished a flush in " << rounds << " rounds";
  std::printf("%d kills\n", rounds);
}

}  // namespace host::testing_support
