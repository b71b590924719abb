#pragma once
// The scenario's finger: ScenarioUi on the pointer path. Each call checks
// that the element is there (an active object at the path with a
// RectTransform), then queues the finger's action for the next input phase,
// where it goes through Pointer exactly as a mouse would. A finger whose
// centre lands on something covering the element still presses what is
// there; the log says so, naming both.
#include "host/scenario/scenario_driver.h"

namespace host {

class Engine;
class Input;
class SceneObject;

class PointerScenarioUi final : public ScenarioUi {
 public:
  PointerScenarioUi(Engine& engine, Input& input) : engine_(engine), input_(input) {}

  bool click(const std::string& path, std::string& error) override;
  bool press(const std::string& path, std::string& error) override;
  bool release(const std::string& path, std::string& error) override;
  bool drag(const std::string& piecePath, const std::string& slotPath, std::string& error) override;
  bool holdStick(const std::string& path, float x, float y, std::string& error) override;
  void liftFinger() override;
  bool setAxis(const std::string& name, float value, std::string& error) override;
  bool key(const std::string& name, bool down, std::string& error) override;
  bool view(const nlohmann::json& pixels, float zoomSteps, std::string& error) override;

 private:
  SceneObject* element(const std::string& path, std::string& error) const;
  template <class Act>
  bool queueOn(const std::string& path, std::string& error, Act act);

  Engine& engine_;
  Input& input_;
};

}  // namespace host
