#pragma once
// The analytics service: an asynchronous readiness check, the default
// application handle, a data-collection switch and named events.
//
// The check completes on a thread of its own, which only stores the status
// and sets atomic flags before calling the completion handler there (so the
// handler too must only set flags). Work that needs the main thread, such as
// a log line about a failure, goes in the main-thread handler, which runs when
// the main thread next meets the service (pump(), once per frame).
//
// Repeatable runs: in headless mode the checking thread is held at a gate
// until the game time reaches `readyAt`; the pump of that frame opens the gate
// and joins the thread, so the flag is set at the same frame in every replay.
// On the desktop the check runs free. Where there are no threads (the
// browser) the check runs on the main thread in pump(): in headless mode at
// the same frame as above, otherwise at the first pump after it began.
//
// Events are dropped until the service is ready and collection is switched
// on; there is no queue. Each kept event goes to a JSON-lines file and to the
// headless event log (type "analytics"). No network is used.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/core/worker.h"
#include "host/services/line_file.h"
#include "host/services/service_context.h"

namespace host {


// The readiness outcome; only Available (0) makes the service usable.
enum class DependencyStatus : int {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

// The service's default application handle.
struct AnalyticsApp {
  std::string name;
  bool valid() const { return !name.empty(); }
};

struct AnalyticsParameter {
  std::string name;
  std::variant<long long, double, std::string> value;
};

struct AnalyticsConfig {
  // Headless: the check completes at the first frame whose game time is at
  // least `readyAt`. Otherwise it completes as soon as its thread runs.
  bool headless = true;
  double readyAt = 0.5;
  // What the check reports (tests and `--analytics-status` use the others).
  DependencyStatus status = DependencyStatus::Available;
  // The JSON-lines file events are appended to; empty: no file.
  std::filesystem::path file;
};

class Analytics {
 public:
  using Handler = std::function<void(DependencyStatus)>;

  explicit Analytics(const ServiceContext& context);
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // Before the first check.
  void configure(AnalyticsConfig config);
  const AnalyticsConfig& config() const { return config_; }

  // Starts a readiness check. `onComplete` runs once, on the checking thread;
  // `onMainThread` (optional) runs once on the main thread afterwards.
  void checkAndFixDependenciesAsync(Handler onComplete, Handler onMainThread = {});

  // Any thread.
  bool ready() const { return ready_.load(); }
  AnalyticsApp defaultInstance() const;
  void setAnalyticsCollectionEnabled(bool on) { collecting_.store(on); }
  bool collectionEnabled() const { return collecting_.load(); }

  // Main thread. Dropped unless ready and collecting.
  void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params = {});
  // Why the events file stopped being written ("cannot write ...: cause"),
  // or empty. Said once in the log when it happens.
  const std::string& fileError() const { return fileError_; }

  // Main thread, once per frame: completes held checks that are due and runs
  // the main-thread handlers of finished ones.
  void pump();
  // Checks whose main-thread side has not run yet.
  std::size_t pendingChecks() const { return checks_.size(); }

 private:
  struct Check {
    Worker thread;
    Handler onMainThread;
    std::atomic<bool> done{false};
    DependencyStatus status = DependencyStatus::UnavailableOther;  // written before `done`
    bool released = false;  // guarded by gateMutex_
  };
  void runCheck(Check& check, Handler onComplete);
  void writeFile(std::string_view line);
  void giveUpFile(std::string why);

  ServiceContext context_;
  AnalyticsConfig config_;
  std::vector<std::unique_ptr<Check>> checks_;
  std::mutex gateMutex_;
  std::condition_variable gate_;
  bool abandoned_ = false;  // guarded by gateMutex_: handlers of a dying service never run
  std::atomic<bool> ready_{false};
  std::atomic<bool> collecting_{false};
  LineFile file_;
  std::string fileError_;
  std::size_t sent_ = 0;
};

}  // namespace host
