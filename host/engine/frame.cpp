// The frame. Every phase of the game's loop is called from here, in this
// order, and timed into the engine's profile.
#include <chrono>

#include "host/engine/engine.h"

namespace host {
namespace {

class PhaseTimer {
 public:
  PhaseTimer(FrameProfile& profile, Phase phase)
      : slot_(profile.nanoseconds[static_cast<int>(phase)]), begin_(Clock::now()) {}
  ~PhaseTimer() {
    slot_ = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::int64_t& slot_;
  Clock::time_point begin_;
};

}  // namespace

void runFrame(Engine& e, double realDt) {
  FrameProfile& prof = e.profile;
  {
    // 1. Time moves first: everything after reads this frame's time.
    PhaseTimer t(prof, Phase::Clock);
    e.clock.beginFrame(realDt);
    e.log.setStamp(e.clock.time(), e.clock.frame());
  }
  {
    // 2. start() before any component's first fixedUpdate() or update().
    PhaseTimer t(prof, Phase::Start);
    e.scene.runStarts();
  }
  {
    // 3. Fixed steps: components push the world, the world moves, then the
    //    contacts of that step are told (ends, begins, stays).
    PhaseTimer t(prof, Phase::FixedSteps);
    while (e.clock.takeFixedStep()) {
      e.scene.dispatchFixedUpdate();
      if (e.physics) {
        e.physics->step(e.clock.fixedDeltaTime());
        e.physics->dispatchContacts();
      }
    }
    e.clock.endFixedSteps();
  }
  {
    // 4. Input after physics so update() sees this frame's UI events and axes.
    PhaseTimer t(prof, Phase::Input);
    // Work finished on other threads (the analytics readiness check) meets
    // the frame here, at a fixed point, so replays repeat.
    e.services.pump();
    if (e.input) e.input->process();
  }
  {
    // 5. Per-frame logic.
    PhaseTimer t(prof, Phase::Update);
    e.scene.dispatchUpdate();
  }
  {
    // 6. Sequences resume after update(), as engine coroutines do.
    PhaseTimer t(prof, Phase::Sequences);
    e.sequences.resumeDue();
  }
  {
    // 7. Deferred calls that are due (never those scheduled in this frame).
    PhaseTimer t(prof, Phase::DeferredCalls);
    e.deferred.runDue();
  }
  {
    // 8. Tweens write their values, then completion callbacks run.
    PhaseTimer t(prof, Phase::Tweens);
    e.tweens.advance(e.clock.deltaTime(), e.clock.unscaledDeltaTime());
  }
  {
    // 9. Cameras follow what moved this frame; UI triggers see final positions.
    PhaseTimer t(prof, Phase::LateUpdate);
    e.scene.dispatchLateUpdate();
    if (e.ui) e.ui->dispatchTriggers();
  }
  {
    // 10. Destroys, then a scene change, then the store is written through.
    PhaseTimer t(prof, Phase::EndOfFrame);
    e.scene.flushDestroys();
    if (e.sceneChanger) e.sceneChanger->endOfFrame();
    e.prefs.flush();
  }
  {
    // 11. Drawing sees the settled frame.
    PhaseTimer t(prof, Phase::Draw);
    if (e.drawer) e.drawer->draw();
  }
}

}  // namespace host
