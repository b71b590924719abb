#include "machines/excavator_control.h"

#include <cmath>

#include "flow/game_manager.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/core/math.h"
#include "host/input/input.h"
#include "host/kits/mesh_renderer.h"
#include "host/kits/vehicle_controller.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/engine/engine.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "machines/joint.h"

namespace groundworks {
namespace {

// The slew, the boom or the arm for one physics step; `angle` keeps the reading.
void stepBoomJoint(const host::Ref<host::Transform>& t, const Joint& joint, int command,
                   float& angle) {
  if (!t) return;
  if (const auto s = stepJoint(*t, joint, command)) angle = s->reading;
}

bool inUse(const host::Ref<host::Transform>& t) {
  return t && t->object().activeInHierarchy();
}

}  // namespace

int ExcavatorControl::command(float axisValue) {
  // An axis at 0.5 gives 0 and one at 0.6 gives 1, so a joint needs more than half deflection to
  // move.
  return static_cast<int>(std::nearbyint(axisValue));  // default rounding: ties to even
}

bool ExcavatorControl::waterLevel() const {
  return progress::levelIndex(engine().prefs) == 9;
}

void ExcavatorControl::start() {
  // This replaces the boom limit set in content, for the water level alone.
  if (waterLevel()) maxLBow = 50.0f;
}

void ExcavatorControl::update() {
  auto* vehicle = object().getComponent<host::VehicleController>();
  if (!vehicle || vehicle->currentSpeed() < 1.0f) return;
  const float t = static_cast<float>(engine().clock.time());
  // The offset follows the game clock, not the distance driven: at time 3 with moveSpeed 2 it is
  // 30. Below speed 1 the last offset stays.
  const host::Vec2 offset{0.0f, t * moveSpeed * 5.0f};
  if (chainRigh) chainRigh->material().setTextureOffset(host::kMainTex, offset);
  if (chainLeft) chainLeft->material().setTextureOffset(host::kMainTex, offset);
}

void ExcavatorControl::fixedUpdate() {
  auto* vehicle = object().getComponent<host::VehicleController>();
  show(silencerParticles, vehicle && vehicle->throttleInput() != 0.0f);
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
  stepBoomJoint(body, {kJointY, minBody, maxBody, kBodyStep}, StateBody, angle);
  stepBoomJoint(lBow, {kJointX, minLBow, maxLBow, kLBowStep}, StateLBow, angle);
  stepBoomJoint(arm, {kJointX, minArm, maxArm, kArmStep}, StateArm, angle);
  if (StateHand != -1 && StateHand != 1) return;
  if (inUse(hand)) moveBucket(*hand);
  if (inUse(waterhand)) moveBucket(*waterhand);
  else if (inUse(grapple)) moveGrapple();
}

// Thresholds are tested only in a step in which the bucket moved. Called
// with a command of -1 or +1 only.
void ExcavatorControl::moveBucket(host::Transform& tool) {
  const auto s = stepJoint(tool, {kJointX, minHand, maxHand, kToolStep}, StateHand);
  if (!s) return;
  angle = s->reading;
  if (!s->moved) return;
  if (StateHand == -1 && angle < kDigAngle) {
    pickNow = true;
    dropNow = false;
  } else if (StateHand == 1 && angle > kDumpAngle) {
    pickNow = false;
    dropNow = true;
    DropObject();
  }
}

// The jaws turn in opposite senses, the left one against the command's; its
// reading decides. The grip thresholds are tested whether the jaws moved or not.
void ExcavatorControl::moveGrapple() {
  if (!grappleleft) return;
  const auto s = stepJoint(*grappleleft, {kJointZ, minGrapple, maxGrapple, kToolStep}, -StateHand);
  if (!s) return;
  grappleleftAngle = s->reading;
  if (s->moved && grappleright)
    turnJoint(*grappleright, kJointZ, static_cast<float>(StateHand) * kToolStep);
  if (StateHand == -1 && grappleleftAngle >= 45.0f && grappleleftAngle <= 55.0f) pickNow = false;
  if (StateHand == 1 && grappleleftAngle >= -10.0f && grappleleftAngle <= 0.0f) pickNow = true;
}

void ExcavatorControl::onTriggerEnter(host::SceneObject& other) {
  if (other.name() == "Parking") park(other);
}

// The machine's own place, not whichever of its colliders touched first: the
// bucket reaches far ahead of the tracks, and a spot taken by the bucket
// would jump the machine metres onto it. So the spot counts once the root
// stands over the footprint of the spot's box (its x and z extent); until
// then every step of the contact asks again. A spot without a box counts at
// the first touch.
bool ExcavatorControl::standsOn(const host::SceneObject& spot) const {
  const auto* box = spot.getComponent<host::BoxCollider>();
  if (!box) return true;
  const host::Vec3 p = spot.transform().inverseTransformPoint(transform().position()) - box->center;
  return std::abs(p.x) <= box->size.x * 0.5f && std::abs(p.z) <= box->size.z * 0.5f;
}

void ExcavatorControl::park(host::SceneObject& spot) {
  if (!standsOn(spot)) return;
  if (auto* rb = object().getComponent<host::Rigidbody>()) rb->setKinematic(true);
  transform().copyWorldPose(spot.transform());
  spot.setActive(false);
  show(operatingControls, true);
  show(driveControls, false);
}

void ExcavatorControl::onTriggerStay(host::SceneObject& other) {
  if (other.name() == "Parking") park(other);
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
  show(waterInhand, true);
  show(waterParticles, false);
}

void ExcavatorControl::digSand(host::SceneObject& sand) {
  scene().destroy(sand);
  show(sandInhand, true);
  picked = true;
  show(sandParticles, false);
}

}  // namespace groundworks
