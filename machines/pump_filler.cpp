/*
 * Unfolds a five-section boom one section at a time, then starts the pour and, after a delay,
 * switches on the detector's box collider. Each section's tween callback starts the next, so the
 * order lives in unfold's step index. Separately, update turns the base while a direction flag is
 * set, and MissionDone counts reports until the level completes.
 */
#include "machines/pump_filler.h"

#include <array>

#include "flow/game_manager.h"
#include "flow/progress.h"
#include "flow/scene_steps.h"
#include "host/engine/engine.h"
#include "host/kits/camera_rig.h"
#include "host/physics/collider.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace groundworks {
namespace {

// The sections' unfolded local Euler angles, in the order they unfold.
constexpr std::array<host::Vec3, 5> kUnfolded{{
    {0.0f, 0.0f, -54.0f},
    {0.0f, 0.0f, -160.0f},
    {0.0f, 0.0f, -160.0f},
    {0.0f, 0.0f, 126.0f},
    {0.0f, 0.0f, -70.0f},
}};

}  // namespace

void PumpFiller::start() {
  show(controlsParent, true);
  // Delayed calls name their method as a string, so renaming the method means changing the string
  // too. Blinking then schedules ForLevel9, so the two delays add up.
  if (progress::levelIndex(engine().prefs) == 8) invoke("Blinking", kBlinkDelay);
}

void PumpFiller::update() {
  if (!basePart) return;
  const float step = rotateSpeed * engine().clock.deltaTime();
  // Right wins when both flags are set.
  if (moveRigh_) basePart->transform().rotate({0.0f, -step, 0.0f});
  else if (moveLeft_) basePart->transform().rotate({0.0f, step, 0.0f});
}

void PumpFiller::StartFilling(host::SceneObject* button) {
  if (button) button->setActive(false);
  unfold(0);
}

// Section `step` of part6 .. part2; after the last, the pour begins.
void PumpFiller::unfold(std::size_t step) {
  // The order must match kUnfolded, since one index picks both the section and its angles.
  const std::array<host::SceneObject*, 5> sections{part6.get(), part5.get(), part4.get(), part3.get(),
                                                   part2.get()};
  if (step == sections.size()) {
    log("Start Now");
    show(controls, true);
    show(fillingParticles, true);
    invoke("CommingUp", kDetectorDelay);
    return;
  }
  // A missing section is skipped along with its angles: without part5, step 1 passes straight to
  // step 2 and part4 still gets its own -160.
  if (!sections[step]) {
    unfold(step + 1);
    return;
  }
  auto self = host::Ref<PumpFiller>(this);
  engine().tweens.rotateLocal(sections[step]->transform(), kUnfolded[step], kSectionSeconds)
      .onComplete([self, step] {
        if (self) self->unfold(step + 1);
      });
}

void PumpFiller::CommingUp() {
  if (!collectionDetector) return;
  if (auto* box = collectionDetector->getComponent<host::BoxCollider>()) box->setEnabled(true);
}

void PumpFiller::MissionDone() {
  ++count_;
  if (count_ < kReportsToComplete) return;
  if (GameManager* gm = findGameManager(scene())) gm->LevelComplete();
}

void PumpFiller::Blinking() { invoke("ForLevel9", kPanelDelay); }

void PumpFiller::ForLevel9() {
  show(controlsParent, true);
  if (auto* rig = scene().findObjectOfType<host::CameraRigController>()) rig->setAnchorObject(part2.get());
}

}  // namespace groundworks
