/*
 * Runs the bulldozer's work as timed steps. A scoop tweens the blade, then the arm, and ends by
 * setting load_, which is what admits a dump; the dump's tween ends in afterDump(), which clears
 * load_ and applies the level's reaction. totalObjects is counted at start, falls as a dump begins
 * and is compared with the level's threshold once the dump has ended. Hand-offs and the return to
 * rest are sequences that wait first.
 */
#include "machines/buildozer.h"

#include <string>

#include "flow/hand_off.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/content/instantiate_copy.h"
#include "host/engine/engine.h"
#include "host/kits/chase_camera.h"
#include "host/kits/free_look_rig.h"
#include "host/kits/vehicle_controller.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

constexpr float kScoopPartSeconds = 1.0f;
constexpr float kCarryBladeSeconds = 2.5f;
constexpr float kDumpSeconds = 2.0f;
constexpr float kRestWait = 6.0f;
constexpr float kRestSeconds = 2.0f;
constexpr float kSandRiseSeconds = 1.5f;
constexpr float kEffectLife = 5.0f;
constexpr float kHeapLife = 1.0f;
constexpr float kLoaderWait = 2.0f;
constexpr float kMixerWait = 2.5f;
constexpr float kDumpEffectReach = 0.85f;

// A local rotation about x only. Because y and z are zero, a tween to pitch(-30) also takes out
// any turn about the other two axes.
host::Vec3 pitch(float degrees) { return {degrees, 0.0f, 0.0f}; }

}  // namespace

int Buildozer::levelIndex() const { return progress::levelIndex(engine().prefs); }

void Buildozer::setDriving(bool on) { groundworks::setDriving(&object(), on); }

void Buildozer::logTotal() { log("Total Objects: " + std::to_string(totalObjects)); }

void Buildozer::start() {
  if (levelIndex() == kParkedLevel) {
    if (level9Position) transform().copyWorldPose(level9Position->transform());
    setDriving(false);
    show(animatObject, true);
    object().setStatic(true);
  }
  // Replaces any value already in totalObjects, so the count comes from the scene's tags.
  totalObjects = static_cast<int>(scene().findAllWithTag("PickAble").size());
  logTotal();
}

void Buildozer::fixedUpdate() {
  auto* vehicle = object().getComponent<host::VehicleController>();
  show(silencerParticles, vehicle && vehicle->throttleInput() != 0.0f);
}

void Buildozer::LoadFront(host::SceneObject* other) {
  if (load_) return;
  setDriving(false);
  show(handMesh, true);
  if (other) {
    if (loadParticles) {
      host::SceneObject& effect =
          host::instantiateCopy(*loadParticles, other->transform().position(), host::identityQuat());
      effect.setActive(true);
      scene().destroy(effect, kEffectLife);
    }
    // The heap lasts as long as the blade's 1 s tween, so it goes about when the blade reaches
    // frontAngleMax and the arm starts.
    scene().destroy(*other, kHeapLife);
  }
  if (!front || !hand) return;
  // A handle rather than a raw this: the callbacks run 1 s and 2 s later, when the component may
  // be gone, so each tests it before use.
  auto self = host::Ref<Buildozer>(this);
  engine().tweens.rotateLocal(front->transform(), pitch(frontAngleMax), kScoopPartSeconds).onComplete([self] {
    if (!self || !self->hand) return;
    self->engine().tweens.rotateLocal(self->hand->transform(), pitch(self->handAngleMin), kScoopPartSeconds)
        .onComplete([self] {
          if (!self) return;
          // Driving returns and load_ is set while the blade still has 2.5 s of its swing to
          // frontAngleMin ahead, so a dump can start before that swing ends.
          self->setDriving(true);
          if (self->front)
            self->engine().tweens.rotateLocal(self->front->transform(), pitch(self->frontAngleMin),
                                              kCarryBladeSeconds);
          self->load_ = true;
        });
  });
}

void Buildozer::UnloadFront() {
  if (!load_) return;
  --totalObjects;
  logTotal();
  setDriving(false);
  if (!hand) return;
  auto self = host::Ref<Buildozer>(this);
  engine().tweens.rotateLocal(hand->transform(), pitch(handAngleMax), kDumpSeconds).onComplete([self] {
    if (self) self->afterDump();
  });
}

void Buildozer::afterDump() {
  setDriving(true);
  if (unloadParticles && hand) {
    host::Transform& arm = hand->transform();
    host::SceneObject& effect = host::instantiateCopy(*unloadParticles, arm.position(), arm.rotation());
    // Parented first, so that the local position below is measured from the arm: the effect sits
    // 0.85 along the arm's z and follows it as it moves.
    effect.transform().setParent(&arm, true);
    effect.transform().setLocalPosition({0.0f, 0.0f, kDumpEffectReach});
    effect.setActive(true);
    scene().destroy(effect, kEffectLife);
  }
  show(handMesh, false);
  Normal();
  load_ = false;
  reactToDump();
}

// Thresholds are tested for equality after the count has dropped. At index 0 a level that starts
// with 4 objects exchanges the containers on its first dump; one that starts with 3 goes straight
// to 2 and does not.
void Buildozer::reactToDump() {
  switch (levelIndex()) {
    case kContainerLevel:
      if (totalObjects == kContainerCount) {
        logTotal();
        show(container1, false);
        show(container2, true);
      }
      break;
    case 3:
    case 4: raiseUpcomingSand(); break;
    case kLoaderLevel:
      raiseUpcomingSand();
      if (totalObjects == kLoaderCount) SwitchToLoader();
      break;
    case kMixerLevel:
      raiseUpcomingSand();
      if (totalObjects == kMixerCount) SwitchToMixture();
      break;
    default: break;
  }
}

void Buildozer::raiseUpcomingSand() {
  if (!upcomingSand) return;
  show(upcomingSand, true);
  host::Transform& t = upcomingSand->transform();
  // The target is taken from the height at the call, so dumps add up: with yAxis 0.5, sand at 1.0
  // rises to 1.5 and then to 2.0.
  engine().tweens.moveWorldAxis(t, host::Axis::Y, t.position().y + yAxis, kSandRiseSeconds);
}

void Buildozer::Normal() { startSequence(rest()); }

// The parts are tested after the wait, since either may have been destroyed during those 6 s.
host::Sequence Buildozer::rest() {
  co_await host::wait(kRestWait);
  if (front) engine().tweens.rotateLocal(front->transform(), host::Vec3(0.0f), kRestSeconds);
  if (hand) engine().tweens.rotateLocal(hand->transform(), host::Vec3(0.0f), kRestSeconds);
}

void Buildozer::SwitchToLoader() { startSequence(toLoader()); }

host::Sequence Buildozer::toLoader() {
  co_await host::wait(kLoaderWait);
  HandOff handOff;
  handOff.from = &object();
  handOff.to = loader;
  handOff.switchOn = {driveControls, playerCam, level6Arrows, loaderSand, arrows3};
  handOff.switchOff = {freeRegCame, buildozerControls, animatObject, upcomingSand};
  handOff.firstChildren = true;
  if (playerCam) handOff.chase = playerCam->getComponent<host::ChaseCamera>();
  if (loader) loader->setStatic(false);
  handOff.apply();
}

void Buildozer::SwitchToMixture() { startSequence(toMixture()); }

host::Sequence Buildozer::toMixture() {
  co_await host::wait(kMixerWait);
  setDriving(false);
  show(driveControls, true);
  groundworks::setDriving(mixture.get(), true);
  if (mixture) {
    if (host::SceneObject* first = mixture->child(0)) first->setActive(true);
    if (mixturePositio) mixture->transform().copyWorldPose(mixturePositio->transform());
  }
  show(mixtureControls, true);
  show(buldozerControls, false);
  show(activForMixturelevel9, true);
  if (freeRegCame)
    if (auto* rig = freeRegCame->getComponent<host::FreeLookCameraRig>()) rig->setTargetObject(mixture.get());
  // SwitchToMixture() can also be called from outside a dump, at another level index; the sand is
  // then left as it is.
  if (levelIndex() == kMixerLevel) show(upcomingSand, false);
}

}  // namespace groundworks
