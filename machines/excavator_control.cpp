#include "machines/excavator_control.h"

#include <cmath>

#include "flow/game_manager.h"
#include "flow/progress.h"
#include "host/core/math.h"
#include "host/input/input.h"
#include "host/kits/mesh_renderer.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/rigidbody.h"
#include "host/engine/engine.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

constexpr int kY = 1;
constexpr int kX = 0;
constexpr int kZ = 2;

// The wrapped reading of one local Euler angle.
float wrapped(const host::Transform& t, int axis) {
  return host::wrappedAngle(t.localEulerAngles()[axis]);
}

void turn(host::Transform& t, int axis, float degrees) {
  host::Vec3 e = t.localEulerAngles();
  e[axis] += degrees;
  t.setLocalEulerAngles(e);
}

// One joint for one physics step: measured first, moved a whole step while
// the measurement is strictly inside the limit.
void stepJoint(host::Transform* t, int axis, int command, float min, float max, float step,
               float& angle) {
  if (!t || (command != -1 && command != 1)) return;
  angle = wrapped(*t, axis);
  if (command == -1 && angle > min) turn(*t, axis, -step);
  if (command == 1 && angle < max) turn(*t, axis, step);
}

void setActive(const host::Ref<host::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}

bool inUse(const host::Ref<host::Transform>& t) {
  return t && t->object().activeInHierarchy();
}

}  // namespace

int ExcavatorControl::command(float axisValue) {
  return static_cast<int>(std::nearbyint(axisValue));  // default rounding: ties to even
}

bool ExcavatorControl::waterLevel() const {
  return progress::levelIndex(engine().prefs) == 9;
}

void ExcavatorControl::start() {
  if (waterLevel()) maxLBow = 50.0f;
}

void ExcavatorControl::update() {
  auto* vehicle = object().getComponent<host::VehicleController>();
  if (!vehicle || vehicle->currentSpeed() < 1.0f) return;
  const float t = static_cast<float>(engine().clock.time());
  const host::Vec2 offset{0.0f, t * moveSpeed * 5.0f};
  if (chainRigh) chainRigh->material().setTextureOffset(host::kMainTex, offset);
  if (chainLeft) chainLeft->material().setTextureOffset(host::kMainTex, offset);
}

void ExcavatorControl::fixedUpdate() {
  auto* vehicle = object().getComponent<host::VehicleController>();
  setActive(silencerParticles, vehicle && vehicle->throttleInput() != 0.0f);
  readCommands();
  if (transform().position().y <= kFallHeight) {
    if (GameManager* gm = findGameManager(scene())) gm->GameOver();
  }
  moveJoints();
}

void ExcavatorControl::readCommands() {
  const host::Input* input = host::Input::of(engine());
  auto read = [input](const char* name) { return input ? command(input->axis(name)) : 0; };
  StateBody = read("execBody");
  StateLBow = read("execLBow");
  StateArm = read("execArm");
  StateHand = read("execHand");
}

void ExcavatorControl::moveJoints() {
  stepJoint(body.get(), kY, StateBody, minBody, maxBody, kBodyStep, angle);
  stepJoint(lBow.get(), kX, StateLBow, minLBow, maxLBow, kLBowStep, angle);
  stepJoint(arm.get(), kX, StateArm, minArm, maxArm, kArmStep, angle);
  if (StateHand != -1 && StateHand != 1) return;
  if (inUse(hand)) moveBucket(*hand);
  if (inUse(waterhand)) moveBucket(*waterhand);
  else if (inUse(grapple)) moveGrapple();
}

// Thresholds are tested only in a step in which the bucket moved.
void ExcavatorControl::moveBucket(host::Transform& tool) {
  angle = wrapped(tool, kX);
  if (StateHand == -1 && angle > minHand) {
    turn(tool, kX, -kToolStep);
    if (angle < kDigAngle) {
      pickNow = true;
      dropNow = false;
    }
  } else if (StateHand == 1 && angle < maxHand) {
    turn(tool, kX, kToolStep);
    if (angle > kDumpAngle) {
      pickNow = false;
      dropNow = true;
      DropObject();
    }
  }
}

// The jaws turn in opposite senses; the left jaw's reading decides. The grip
// thresholds are tested whether the jaws moved or not.
void ExcavatorControl::moveGrapple() {
  if (!grappleleft) return;
  grappleleftAngle = wrapped(*grappleleft, kZ);
  const float sense = StateHand == -1 ? 1.0f : -1.0f;
  const bool free = StateHand == -1 ? grappleleftAngle < maxGrapple : grappleleftAngle > minGrapple;
  if (free) {
    turn(*grappleleft, kZ, sense * kToolStep);
    if (grappleright) turn(*grappleright, kZ, -sense * kToolStep);
  }
  if (StateHand == -1 && grappleleftAngle >= 45.0f && grappleleftAngle <= 55.0f) pickNow = false;
  if (StateHand == 1 && grappleleftAngle >= -10.0f && grappleleftAngle <= 0.0f) pickNow = true;
}

void ExcavatorControl::onTriggerEnter(host::SceneObject& other) {
  if (other.name() == "Parking") park(other);
}

void ExcavatorControl::park(host::SceneObject& spot) {
  if (auto* rb = object().getComponent<host::Rigidbody>()) rb->setKinematic(true);
  transform().copyWorldPose(spot.transform());
  spot.setActive(false);
  setActive(operatingControls, true);
  setActive(driveControls, false);
}

void ExcavatorControl::onTriggerStay(host::SceneObject& other) {
  if (other.name() == "Thrower") {
    throwNow = true;
    DropObject();
  }
  if (!pickNow) return;
  if (other.compareTag("waterr") && !picked) scoopWater(other);
  if (other.compareTag("PickAble") && !picked) digSand(other);
}

void ExcavatorControl::onTriggerExit(host::SceneObject& other) {
  if (other.name() == "Thrower") throwNow = false;
}

void ExcavatorControl::scoopWater(host::SceneObject& water) {
  if (waterLevel()) {
    host::Transform& t = water.transform();
    const float height = t.localScale().y;
    engine().tweens.scaleAxis(t, host::Axis::Y, height - 1.0f, 2.0f);
    picked = true;
    waterScale_ = height;
    if (count == 3) {
      // Emptied, then flattened. The callback runs only while the water lives.
      host::Transform* tp = &t;
      host::TweenEngine* tweens = &engine().tweens;
      tweens->scaleAxis(t, host::Axis::Y, 0.0f, 2.0f).onComplete([tweens, tp] {
        tweens->scaleAxis(*tp, host::Axis::X, 0.0f, 0.0f);
      });
    }
  } else {
    picked = true;
  }
  setActive(waterInhand, true);
  setActive(waterParticles, false);
}

void ExcavatorControl::digSand(host::SceneObject& sand) {
  scene().destroy(sand);
  setActive(sandInhand, true);
  picked = true;
  setActive(sandParticles, false);
}

host::Sequence ExcavatorControl::lvlComplete() {
  co_await host::wait(0.1f);
  if (GameManager* gm = findGameManager(scene())) gm->LevelComplete();
}

}  // namespace groundworks
