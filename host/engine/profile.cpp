/*
 * Turns a phase into its display label through one switch.
 */
#include "host/engine/profile.h"

namespace host {

const char* phaseName(Phase p) {
  switch (p) {
    case Phase::Clock: return "clock";
    case Phase::Start: return "start";
    case Phase::FixedSteps: return "fixed steps";
    case Phase::Input: return "input";
    case Phase::Update: return "update";
    case Phase::Sequences: return "sequences";
    case Phase::DeferredCalls: return "deferred calls";
    case Phase::Tweens: return "tweens";
    case Phase::LateUpdate: return "late update";
    case Phase::EndOfFrame: return "end of frame";
    case Phase::Draw: return "draw";
    // Count sizes the profile's array and is no phase; it leaves the switch and gets "?", as does
    // a value outside the enum.
    case Phase::Count: break;
  }
  return "?";
}

}  // namespace host
