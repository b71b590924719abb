#include "flow/analytics_init.h"

#include <string>

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/services/services.h"

namespace groundworks {

host::Ref<AnalyticsInit> AnalyticsInit::instance;

host::AnalyticsApp AnalyticsInit::app() const {
  // The handle is written once, before the flag; reading it after the flag
  // was seen set is ordered by the atomic.
  if (!isAnalyticsInitialized()) return {};
  return state_->app;
}

void AnalyticsInit::awake() {
  // A scene played on its own (the gameplay scene from a scenario) carries
  // its own pair; when the run already has one, the newcomer removes itself
  // rather than pile up a surviving copy and a second readiness check at
  // every load of that scene.
  if (instance) {
    scene().destroy(*this);
    return;
  }
  instance = this;
  object().setSurvivesSceneLoad(true);

  host::Analytics& analytics = engine().services.analytics();
  std::shared_ptr<State> state = state_;
  host::Log& log = engine().log;
  analytics.checkAndFixDependenciesAsync(
      // Possibly on the checking thread: flags only.
      [state, &analytics](host::DependencyStatus status) {
        if (status != host::DependencyStatus::Available) return;
        state->app = analytics.defaultInstance();
        state->isAnalyticsInitialized.store(true);
        analytics.setAnalyticsCollectionEnabled(true);
      },
      // The main thread, at the service's next pump.
      [&log](host::DependencyStatus status) {
        if (status == host::DependencyStatus::Available) return;
        log.write("Error: could not resolve all analytics dependencies: " +
                  std::to_string(static_cast<int>(status)));
      });
}

}  // namespace groundworks
