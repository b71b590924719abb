#pragma once
// Loading: the loading screen every entry into a level passes through. It
// shows an interstitial behind the overlay (0.7 s), then loads the scene
// named `level` in the background, activation held, while the timed bar
// fills over 9 s and the load bar follows the real progress. The new scene
// takes over 0.2 s after both are done (black cover first), so the screen
// lasts at least 9.9 s and a slower load keeps it up until it is ready.
//
// A load that fails (the scene has content errors) would hold the screen for
// ever; instead it is reported in the log and the player goes back to the
// main menu.
#include <memory>
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class Image;
class SceneLoad;
}  // namespace host

namespace groundworks {

class Loading : public host::Component {
 public:
  static constexpr float kBarSeconds = 9.0f;
  static constexpr float kHandOverDelay = 0.2f;
  static constexpr float kReadyProgress = 0.9f;
  static constexpr const char* kFallbackScene = "mainMenu";

  std::string level;              // the scene to load
  host::Ref<host::Image> fill;    // timed bar
  host::Ref<host::Image> Image;   // load bar
  host::Ref<host::SceneObject> loadingAds;
  host::Ref<host::Image> blackImage;

  void start() override;
  void fixedUpdate() override;

  void _Loading();  // one progress poll
  void activation();
  void onblackscreen();

  bool timedBarDone() const { return allow1; }
  bool loadReady() const { return allow2; }

 private:
  host::Sequence loadingSequence();
  void beginLoad();
  void loadFailed();
  host::Ref<Loading> self() { return host::Ref<Loading>(this); }

  std::shared_ptr<host::SceneLoad> load_;
  bool allow1 = false;
  bool allow2 = false;
  bool failed_ = false;
};

}  // namespace groundworks
