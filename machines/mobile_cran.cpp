/*
 * Works the crane in fixed physics steps: a fall check, the slew and boom commands, then the
 * joints in turn. Two commands come from input axes, while the hoist's is set by the button
 * handlers. Boom and rope lengths are held in yAxis_ and yAxis1_ and written out as y scales, not
 * read back from the parts. A fall and a "Destroyer" contact both end in gameOver.
 */
#include "machines/mobile_cran.h"

#include <cmath>
#include <string>

#include "flow/game_manager.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/input/input.h"
#include "host/kits/vehicle_controller.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "machines/excavator_control.h"
#include "machines/joint.h"

namespace groundworks {
namespace {

bool moving(int command) { return command == 1 || command == -1; }

void setScaleY(host::SceneObject& o, float y) {
  host::Transform& t = o.transform();
  const host::Vec3 s = t.localScale();
  t.setLocalScale({s.x, std::fabs(y), s.z});
}

}  // namespace

void MobileCran::start() {
  randomNumber_ = engine().random.range(0, 4);
  log("Random Number: " + std::to_string(randomNumber_));
  if (randomNumber_ == kRainNumber) show(rainParitcles, true);
  if (progress::levelIndex(engine().prefs) == kMagnetLevel) {
    show(hook, false);
    show(magnet, true);
  }
}

void MobileCran::onTriggerEnter(host::SceneObject& other) {
  if (other.name() == "Destroyer") gameOver();
}

void MobileCran::update() {
  auto* vehicle = object().getComponentInParent<host::VehicleController>();
  // Reverse throttle counts too, since only zero turns the particles off; without a vehicle
  // controller they are off.
  show(SilencerParticles, vehicle && vehicle->throttleInput() != 0.0f);
}

void MobileCran::fixedUpdate() {
  if (transform().position().y <= kFallHeight) gameOver();
  readCommands();
  pin();
  slew();
  if (boom()) hoist();
  // Pinned again after the moves, so the hook is drawn where the rope ends
  // rather than a step behind it.
  pin();
}

void MobileCran::gameOver() {
  if (GameManager* gm = findGameManager(scene())) gm->GameOver();
}

bool MobileCran::drivingEnabled() const {
  auto* vehicle = object().getComponentInParent<host::VehicleController>();
  return vehicle && vehicle->drivingEnabled;
}

void MobileCran::readCommands() {
  const host::Input* input = host::Input::of(engine());
  if (!input || !drivingEnabled()) return;
  StateBody = ExcavatorControl::command(input->axis(kBodyAxis));
  StateLBow = ExcavatorControl::command(input->axis(kBoomAxis));
}

void MobileCran::pin() {
  // The rope goes first because the hook takes its place from the rope's end, which moves with the
  // rope.
  if (rope && position) rope->transform().setPosition(position->position());
  if (hookParent && hookPosition) hookParent->transform().setPosition(hookPosition->position());
}

void MobileCran::slew() {
  if (!body || !moving(StateBody)) return;
  angle = jointReading(*body, kJointY);
  if (StateBody == -1 && angle > minBody) turnJoint(*body, kJointY, -kSlewStep);
  if (StateBody == 1 && angle < maxBody) turnJoint(*body, kJointY, kSlewStep);
}

bool MobileCran::boom() {
  if (!moving(StateLBow)) return true;
  if (StateLBow == -1) {
    if (yAxis_ <= kBoomShortest) return false;
    yAxis_ -= kBoomStep;
  } else {
    // With the default maxCranRod of 1, 13 steps from 0.3210275 reach about 0.971 and the 14th
    // still passes, ending near 1.021; the next is held here.
    if (yAxis_ >= maxCranRod) return true;  // held at the top, the hoist still answers
    yAxis_ += kBoomStep;
  }
  if (cranRod) setScaleY(*cranRod, yAxis_);
  return true;
}

void MobileCran::hoist() {
  if (DownUpStat == -1) {
    if (yAxis1_ <= kRopeShortest) return;
    yAxis1_ -= kRopeStep;
    if (rope) setScaleY(*rope, yAxis1_);
  } else if (DownUpStat == 1) {
    // stopMove blocks lengthening only; shortening ignores it. The blocked attempt itself starts
    // the wait that clears the flag.
    if (stopMove) {
      startSequence(WaitToTrue());
      return;
    }
    if (yAxis1_ >= kRopeLongest) return;
    yAxis1_ += kRopeStep;
    if (rope) setScaleY(*rope, yAxis1_);
  }
}

host::Sequence MobileCran::WaitToTrue() {
  co_await host::wait(kStopMoveWait);
  stopMove = false;
}

}  // namespace groundworks
