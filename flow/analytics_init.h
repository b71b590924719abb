#pragma once
// AnalyticsInit starts the analytics service once per run: it runs the
// service's readiness check and raises `isAnalyticsInitialized` when the
// service reports itself available. Its object survives scene loads. A
// second AnalyticsInit while the first lives removes itself at once.
//
// Threading: the check's completion may arrive on another thread. That side
// writes the application handle and then the flag, both inside a block shared
// with the handler (so a late completion never writes into a component that
// has gone); the main thread only reads the flag. The failure line goes to
// the debug log from the main-thread side, which the service runs on its
// pump, because the log is not thread-safe.
#include <atomic>
#include <memory>

#include "host/core/handle.h"
#include "host/scene/component.h"
#include "host/services/analytics.h"

namespace groundworks {

class AnalyticsInit : public host::Component {
 public:
  // The first AnalyticsInit created in the run.
  static host::Ref<AnalyticsInit> instance;

  void awake() override;

  // False before the check and for the rest of the run after a failed one;
  // goes true at most once and never back.
  bool isAnalyticsInitialized() const { return state_->isAnalyticsInitialized.load(); }
  host::AnalyticsApp app() const;

 private:
  struct State {
    host::AnalyticsApp app;  // written before the flag
    std::atomic<bool> isAnalyticsInitialized{false};
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace groundworks
