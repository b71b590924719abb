#pragma once
// PumpFiller: the concrete pump, a turntable (`basePart`) carrying a boom
// of five sections. Its panel is shown before its first frame. The unfold
// button (`StartFilling`) hides itself and unfolds the sections one after
// another, 5 s each; then the swing buttons (`controls`) and the concrete
// stream show, and 2 s later the detector at the boom's end starts to
// report contacts. The swing buttons only set flags; each frame the
// turntable turns `rotateSpeed` degrees a second, right winning when both
// are held, without limit. The level completes at the third `MissionDone`
// report, wired from the level's forms. At index 8 the panel is shown again
// and the camera anchored on the boom's end 11.5 s after the first frame.
#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
}

namespace groundworks {

class PumpFiller : public host::Component {
 public:
  static constexpr int kReportsToComplete = 3;
  static constexpr float kSectionSeconds = 5.0f;
  static constexpr float kDetectorDelay = 2.0f;
  static constexpr float kBlinkDelay = 10.0f;
  static constexpr float kPanelDelay = 1.5f;

  host::Ref<host::SceneObject> controls;        // the swing buttons
  host::Ref<host::SceneObject> controlsParent;  // the pump's panel
  host::Ref<host::SceneObject> basePart;        // the turntable
  host::Ref<host::SceneObject> part6, part5, part4, part3, part2;
  host::Ref<host::SceneObject> fillingParticles;
  float rotateSpeed = 10.0f;
  host::Ref<host::SceneObject> collectionDetector;

  void start() override;
  void update() override;

  void StartFilling(host::SceneObject* button);
  void DownPointerLeft() { moveLeft_ = true; }
  void UpPointerLeft() { moveLeft_ = false; }
  void DownPointerRight() { moveRigh_ = true; }
  void UpPointerRight() { moveRigh_ = false; }
  void MissionDone();
  void CommingUp();
  void Blinking();
  void ForLevel9();

  bool movingLeft() const { return moveLeft_; }
  bool movingRight() const { return moveRigh_; }
  int count() const { return count_; }

 private:
  void unfold(std::size_t step);

  bool moveLeft_ = false;
  bool moveRigh_ = false;
  int count_ = 0;
};

}  // namespace groundworks
