#pragma once
// A component that writes every hook it receives into a shared journal, so a
// test can compare the exact order of lifecycle calls.
#include <string>
#include <vector>

#include "host/engine/engine.h"

namespace host::testing_support {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal* j, std::string name) : journal(j), id(std::move(name)) {}
  Journal* journal = nullptr;
  std::string id;
  // Optional actions, run from inside a hook.
  std::function<void(Recorder&)> onUpdateDo;
  std::function<void(Recorder&)> onStartDo;
  std::function<void(Recorder&)> onAwakeDo;

  void awake() override {
    note("awake");
    if (onAwakeDo) onAwakeDo(*this);
  }
  void onEnable() override { note("enable"); }
  void start() override {
    note("start");
    if (onStartDo) onStartDo(*this);
  }
  void fixedUpdate() override { note("fixed"); }
  void update() override {
    note("update");
    if (onUpdateDo) onUpdateDo(*this);
  }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const char* hook) {
    if (journal) journal->push_back(id + "." + hook);
  }
};

inline Recorder& addRecorder(SceneObject& o, Journal& j, std::string id) {
  return o.addComponent<Recorder>(&j, std::move(id));
}

}  // namespace host::testing_support
