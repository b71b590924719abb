#pragma once
// The browser page of the game, beside the desktop window (render/desktop.h)
// and built instead of it by Emscripten: a WebGL 2 context on the page's
// canvas through Emscripten's GLFW 3, the 3D scene and the UI drawn into it,
// touches, mouse and keys from its html5 API fed to the game's input (each
// touch its own finger, the mouse finger 0: render/web_input.h), and sound
// through its OpenAL on Web Audio (render/web_audio.h).
//
// The canvas fills the page at the device's pixel ratio and follows resizes
// and rotation; the first tap asks for full screen; a hidden page lifts every
// finger and key, mutes the sound and tells the program (hidden(), and the
// onHidden hook so the store can be saved before the page may go).
//
// The only door into render/ for the browser build: no GLFW, WebGL or ImGui
// type appears here. Install it as engine.drawer.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/core/math.h"
#include "host/engine/systems.h"

namespace host {
class Engine;
class Input;
class Ui;
}  // namespace host

namespace render {

struct WebOptions {
  std::filesystem::path fontDir;  // DejaVuSans.ttf and DejaVuSans-Bold.ttf
  bool sound = true;
  bool fullscreenOnFirstTap = true;
  bool multisample = true;
  // There is no ad network here: ads are requested and counted but nothing
  // shows, unless the placeholder card and banner are asked for (testing).
  bool placeholderAds = false;
};

class WebWindow final : public host::Drawer {
 public:
  WebWindow(host::Engine& engine, host::Ui& ui, host::Input& input);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  // Makes the context and everything in it; false with `error` when the
  // browser has no WebGL 2.
  bool open(const WebOptions& options, std::string& error);

  // Once a frame before the game's frame: the canvas follows the page's size.
  void pumpEvents();
  // The page is hidden (another tab, the phone locked): step nothing.
  bool hidden() const;
  // Called as the page becomes hidden or is about to go.
  void setOnHidden(std::function<void()> f);

  void draw() override;

  host::Vec2 drawableSize() const { return screen_; }
  int meshesDrawn() const;
  int drawCalls() const;
  // Frames drawn so far.
  long framesDrawn() const { return frames_; }

  // What the page holds (web_window.cpp); its html5 callbacks reach it.
  struct Parts;

 private:
  void syncScreenSize();

  host::Engine& engine_;
  host::Ui& ui_;
  host::Input& input_;
  std::unique_ptr<Parts> parts_;
  host::Vec2 screen_{0.0f};
  long frames_ = 0;
};

}  // namespace render
