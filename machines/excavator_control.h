#pragma once
// ExcavatorControl: the tracked excavator. The player drives it (its vehicle
// controller) onto its "Parking" spot, which swaps the driving controls for
// the operating controls once the machine itself stands on the spot. From then on four joint commands, read from the
// axes "execBody", "execLBow", "execArm" and "execHand" every physics step,
// slew the upper structure and move the boom, the arm and the tool.
//
// The tool is whichever of the three is active: the digging bucket (`hand`),
// the water bucket (`waterhand`) or the grapple. The bucket digs "PickAble"
// sand (or scoops the "waterr" water) while curled down past -40 degrees, and
// dumps it while curled up past 20 degrees inside the object named
// "Thrower". Each dump raises `count`, grows the heap (or the pool) and
// reports to the current mission; the third completes the level.
//
// The joints step as machines/joint.h describes: each limit is compared with
// the wrapped angle measured before the step's change, so a joint can end one
// step past its limit. That is intended: the limits are tuned against it in
// content.
#include "flow/mission_link.h"
#include "host/core/handle.h"

namespace host {
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace host

namespace groundworks {

class ExcavatorControl : public CountingMachine {
 public:
  // Fall height: at or below it the level fails.
  static constexpr float kFallHeight = -114.59f;
  // Degrees per physics step.
  static constexpr float kBodyStep = 0.8f;
  static constexpr float kLBowStep = 0.6f;
  static constexpr float kArmStep = 0.4f;
  static constexpr float kToolStep = 2.0f;
  // Bucket thresholds: digging position below, dumping position above.
  static constexpr float kDigAngle = -40.0f;
  static constexpr float kDumpAngle = 20.0f;

  host::Ref<host::Transform> body;
  host::Ref<host::Transform> lBow;
  host::Ref<host::Transform> arm;
  host::Ref<host::Transform> hand;
  host::Ref<host::Transform> waterhand;
  host::Ref<host::Transform> grapple;
  host::Ref<host::Transform> grappleleft;
  host::Ref<host::Transform> grappleright;
  float minBody = 0.0f, maxBody = 0.0f;
  float minLBow = 0.0f, maxLBow = 0.0f;
  float minArm = 0.0f, maxArm = 0.0f;
  float minHand = 0.0f, maxHand = 0.0f;
  float maxGrapple = 0.0f, minGrapple = 0.0f;
  int StateBody = 0, StateLBow = 0, StateArm = 0, StateHand = 0;
  host::Ref<host::MeshRenderer> chainRigh;
  host::Ref<host::MeshRenderer> chainLeft;
  float moveSpeed = 2.0f;
  host::Ref<host::SceneObject> driveControls;
  host::Ref<host::SceneObject> operatingControls;
  host::Ref<host::SceneObject> silencerParticles;
  host::Ref<host::SceneObject> sandInhand;
  host::Ref<host::SceneObject> waterInhand;
  host::Ref<host::SceneObject> sandParticles;
  host::Ref<host::SceneObject> throwerObject;
  host::Ref<host::SceneObject> waterParticles;
  bool pickNow = false;
  bool dropNow = false;
  bool picked = false;
  bool throwNow = false;
  float angle = 0.0f;
  float grappleleftAngle = 0.0f;
  float grapplerightAngle = 0.0f;  // kept for content; nothing reads it
  host::Ref<host::SceneObject> pickObject;  // kept for content; nothing reads it
  host::Ref<host::SceneObject> Dumper;      // kept for content; nothing reads it
  int count = 0;
  host::Ref<host::SceneObject> waterObj;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(host::SceneObject& other) override;
  void onTriggerStay(host::SceneObject& other) override;
  void onTriggerExit(host::SceneObject& other) override;

  void DropObject();

  // The dumps so far.
  int missionCount() const override { return count; }

  // The heap's growth base and the water body's height at the last scoop.
  float heapScale() const { return scale_; }
  float waterScale() const { return waterScale_; }

  // An axis value as a joint command: nearest integer, ties to even.
  static int command(float axisValue);

 private:
  bool waterLevel() const;
  void readCommands();
  void moveJoints();
  void moveBucket(host::Transform& tool);
  void moveGrapple();
  void scoopWater(host::SceneObject& water);
  void digSand(host::SceneObject& sand);
  void dumpWater();
  void dumpSand();
  void park(host::SceneObject& spot);
  bool standsOn(const host::SceneObject& spot) const;

  float scale_ = 0.02f;
  float waterScale_ = 6.213537f;
};

}  // namespace groundworks
