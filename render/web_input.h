#pragma once
// The page's input for the game, from Emscripten's html5 API: every touch
// is a finger of its own (its touch identifier + 1), so two thumbs drive and
// work a boom at once; the mouse is finger 0, as on the desktop. Keys come by
// the names of the binding table (render/key_names.h). Points are turned from the
// canvas's CSS pixels to the drawable's pixels with y up, the UI's screen.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "host/core/math.h"

namespace host {
class Input;
class Ui;
}  // namespace host

namespace render {

class WebInput {
 public:
  // The UI is reached through the input's queue, which knows its fingers.
  WebInput(host::Input& input, host::Ui& /*ui*/) : input_(input) {}
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Listens on the canvas (touch, mouse) and the window (keys).
  void listen(const char* canvas);
  // CSS pixels to drawable pixels, and the drawable's height (y is flipped).
  void setScale(float pixelsPerCss, float screenHeight) {
    scale_ = pixelsPerCss;
    height_ = screenHeight;
  }
  // Lets go of every finger and key (the page was hidden).
  void releaseAll();
  // Called at the end of each tap or click, inside the browser's event
  // handler (where full screen may be asked for).
  std::function<void()> onTap;
  // Asked as a finger goes down: true takes the press (and its release and
  // moves) away from the game, as a tap that closes a full-screen ad.
  std::function<bool()> takePress;

  // For the html5 callbacks.
  void touch(int type, int finger, float cssX, float cssY);
  void mouse(int type, int button, float cssX, float cssY);
  void key(bool down, const char* key, const char* code, bool repeat);

 private:
  host::Vec2 point(float cssX, float cssY) const { return {cssX * scale_, height_ - cssY * scale_}; }

  host::Input& input_;
  float scale_ = 1.0f;
  float height_ = 0.0f;
  bool mouseDown_ = false;
  std::set<int> fingers_;
  std::set<int> taken_;  // fingers whose press takePress kept from the game
  bool mouseTaken_ = false;
  std::set<std::string> keys_;
  const char* canvas_ = nullptr;
};

}  // namespace render
