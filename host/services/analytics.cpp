#include "host/services/analytics.h"

#include <nlohmann/json.hpp>

#include "host/core/event_sink.h"
#include "host/core/log.h"
#include "host/time/clock.h"
#include "host/services/paths.h"

namespace host {
namespace {

nlohmann::json paramsJson(const std::vector<AnalyticsParameter>& params) {
  nlohmann::json out = nlohmann::json::object();
  for (const AnalyticsParameter& p : params)
    std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
  return out;
}

}  // namespace

Analytics::Analytics(const ServiceContext& context) : context_(context) {}

Analytics::~Analytics() {
  {
    std::lock_guard lock(gateMutex_);
    abandoned_ = true;
    for (auto& c : checks_) c->released = true;
  }
  gate_.notify_all();
  // A check that never began (no threads) is dropped, its handler unrun.
  for (auto& c : checks_) {
    c->thread.cancel();
    if (c->thread.joinable()) c->thread.join();
  }
}

void Analytics::configure(AnalyticsConfig config) { config_ = std::move(config); }

void Analytics::checkAndFixDependenciesAsync(Handler onComplete, Handler onMainThread) {
  auto check = std::make_unique<Check>();
  check->onMainThread = std::move(onMainThread);
  Check& c = *check;
  checks_.push_back(std::move(check));
  c.thread = Worker([this, &c, h = std::move(onComplete)]() mutable { runCheck(c, std::move(h)); });
}

void Analytics::runCheck(Check& check, Handler onComplete) {
  if (config_.headless) {
    std::unique_lock lock(gateMutex_);
    gate_.wait(lock, [&] { return check.released; });
    if (abandoned_) {
      check.done.store(true);
      return;
    }
  }
  const DependencyStatus status = config_.status;
  check.status = status;
  // `ready_` is set before the handler, which can therefore see the service as ready. `done` comes
  // last, so pump() finds the status written and the handler returned.
  if (status == DependencyStatus::Available) ready_.store(true);
  if (onComplete) onComplete(status);
  check.done.store(true);
}

AnalyticsApp Analytics::defaultInstance() const {
  return ready() ? AnalyticsApp{"[DEFAULT]"} : AnalyticsApp{};
}

void Analytics::pump() {
  if (checks_.empty()) return;
  if (config_.headless && context_.clock.time() + kTimeEpsilon >= config_.readyAt) {
    {
      std::lock_guard lock(gateMutex_);
      for (auto& c : checks_) c->released = true;
    }
    gate_.notify_all();
    // Joined here so the flag is set at this frame in every run.
    for (auto& c : checks_)
      if (c->thread.joinable()) c->thread.join();
  }
  // Without threads a free-running check runs here, on the main thread.
  if (!Worker::threaded() && !config_.headless)
    for (auto& c : checks_) c->thread.join();
  // Finished checks leave the list before their handlers run, so a handler
  // may start another check.
  std::vector<std::unique_ptr<Check>> finished;
  for (auto it = checks_.begin(); it != checks_.end();) {
    if ((*it)->done.load()) {
      if ((*it)->thread.joinable()) (*it)->thread.join();
      finished.push_back(std::move(*it));
      it = checks_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& c : finished)
    if (c->onMainThread) c->onMainThread(c->status);
}

void Analytics::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params) {
  if (!ready() || !collectionEnabled() || name.empty()) return;
  nlohmann::json data{{"name", std::string(name)}};
  if (!params.empty()) data["params"] = paramsJson(params);
  if (context_.events) context_.events->record("analytics", data);
  nlohmann::json line = data;
  line["time"] = context_.clock.time();
  line["frame"] = context_.clock.frame();
  writeFile(line.dump());
  ++sent_;
}

// The file is opened at the first event, appended to, and given up at its
// first failure: one log line says so, and the events still reach the event
// log (headless) as before.
void Analytics::writeFile(std::string_view line) {
  if (config_.file.empty() || !fileError_.empty()) return;
  if (!file_.isOpen()) {
    std::string err = ensureDirectory(config_.file.parent_path());
    if (!err.empty()) err = "cannot write " + config_.file.string() + ": " + err;
    else if (!file_.open(config_.file, LineFile::Mode::Append)) err = file_.error();
    if (!err.empty()) return giveUpFile(std::move(err));
  }
  if (!file_.writeLine(line)) giveUpFile(file_.error());
}

void Analytics::giveUpFile(std::string why) {
  fileError_ = std::move(why);
  context_.log.write("analytics: " + fileError_ + "; no more events are written to it");
}

}  // namespace host
