#pragma once
// The desktop window of the game: an SDL2 window with an OpenGL 3.3 core
// context, the 3D scene and the UI drawn into it, the mouse, keyboard and
// game controllers fed to the game's input, sound out, the placeholder ads,
// screenshots (F10) and the frame-time overlay (F3). With developer keys on,
// 1-4 (or F5-F8) set the global time scale to 0, 0.05, 0.3 and 1.
//
// Opening it also loads the optional gamecontrollerdb.txt of the config
// folder, logging how many mappings it added and which lines are faulty.
//
// The only door into render/: no SDL, OpenGL or ImGui type appears here.
// Install it as engine.drawer; the frame's draw phase then draws and
// presents. Between frames the program calls pumpEvents().
#include <filesystem>
#include <memory>
#include <string>

#include "host/core/math.h"
#include "host/engine/systems.h"
#include "render/screenshot.h"

namespace host {
class Engine;
class Input;
class Ui;
}  // namespace host

namespace render {

struct WindowOptions {
  int width = 1280;   // window size in screen points
  int height = 720;
  bool fullscreen = false;
  bool developerKeys = false;
  bool sound = true;
  bool vsync = true;
  bool multisample = true;
  // Draw the placeholder interstitial and banner for the game's ad requests;
  // off, the desktop shows no ads (there is no ad network here).
  bool placeholderAds = false;
  std::filesystem::path configDir;      // ImGui keeps its ini file here; empty: none
  std::filesystem::path screenshotDir;  // where F10 writes
  std::filesystem::path fontDir;        // the game's own fonts; empty: the system's
  std::string title = "Groundworks";
};

// Whether this session has a display to open a window on (X11 or Wayland);
// `why` says what is missing.
bool displayAvailable(std::string& why);

class Desktop final : public host::Drawer {
 public:
  Desktop(host::Engine& engine, host::Ui& ui, host::Input& input);
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Opens the window and everything in it; false with `error` when it
  // cannot (no video driver, no OpenGL 3.3).
  bool open(const WindowOptions& options, std::string& error);

  // Handles every pending window event. False once the window was closed.
  bool pumpEvents();
  // Minimised: the game should step no frames; the sound is muted meanwhile.
  bool minimized() const { return minimized_; }
  // Blocks for up to `ms` for the next window event (while minimised).
  void waitForEvent(int ms);

  // Draws the scene and the UI, then presents the frame.
  void draw() override;

  // The next draw() also reads its picture back (see lastCapture()).
  void requestCapture() { captureRequested_ = true; }
  const Image8& lastCapture() const { return capture_; }
  // The line the window shows now for something asked of it (F10), or "".
  std::string notice() const;

  // Drawable size in pixels (the UI's screen) and window size in points.
  host::Vec2 drawableSize() const;
  host::Vec2 windowSize() const;
  bool soundOpen() const;
  // What the last frame drew, for the frame report.
  int meshesDrawn() const;
  int particlesDrawn() const;
  int drawCalls() const;

 private:
  struct Parts;
  void handleKey(int sdlKey, bool down);
  void syncScreenSize();
  void drawOverlays();
  void saveScreenshot();

  host::Engine& engine_;
  host::Ui& ui_;
  host::Input& input_;
  WindowOptions options_;
  std::unique_ptr<Parts> parts_;
  std::string iniPath_;
  bool minimized_ = false;
  bool placeholderAds_ = false;
  bool swallowRelease_ = false;
  bool captureRequested_ = false;
  bool saveAfterDraw_ = false;
  Image8 capture_;
  host::Vec2 screen_{0.0f};
  std::uint64_t lastDraw_ = 0;
};

}  // namespace render
