/*
 * Ties the browser to the engine: open() builds the GL context, the renderers, ImGui, sound and
 * input in that order, and then each frame runs pumpEvents() before draw(). What must be torn down
 * sits in Parts on the heap, so the html5 callbacks can hold its address and the destructor can
 * choose the order. The visibility callback changes that shared state between frames. The screen
 * size is set in syncScreenSize() alone, and the input, the UI and draw() go by it.
 */
#include "render/web_window.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_opengl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "host/engine/engine.h"
#include "host/ui/ui.h"
#include "render/ad_overlay.h"
#include "render/gl_api.h"
#include "render/scene_renderer.h"
#include "render/ui_drawer.h"
#include "render/web_audio.h"
#include "render/web_input.h"

namespace render {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr float kFontPixels = 40.0f;  // glyphs are rasterised large and scaled down

// Null when no folder is given or the file is absent. The error_code form of exists() keeps a
// failed lookup from throwing.
ImFont* loadFont(const std::filesystem::path& dir, const char* file) {
  const std::filesystem::path path = dir / file;
  std::error_code ec;
  if (dir.empty() || !std::filesystem::exists(path, ec)) return nullptr;
  return ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), kFontPixels);
}

}  // namespace

// The flags glfw, imgui and imguiGl record how far open() got, so that the destructor undoes only
// what was started, even after a failed open().
struct WebWindow::Parts {
  Parts(host::Engine& engine, host::Input& input, host::Ui& ui) : input(input, ui), audio(engine.audio.mixer) {}
  GLFWwindow* window = nullptr;
  bool glfw = false, imgui = false, imguiGl = false;
  SceneRenderer scene;
  UiDrawer ui;
  WebInput input;
  WebAudio audio;
  AdOverlay ads;
  UiFonts fonts;
  WebOptions options;
  bool hidden = false;
  bool askedFullscreen = false;
  double lastDraw = 0.0;
  std::function<void()> onHidden;
};

namespace {

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  auto* p = static_cast<WebWindow::Parts*>(self);
  p->hidden = e->hidden;
  p->audio.setMuted(p->hidden);
  if (p->hidden) {
    // Releases may never reach a hidden page, so whatever is held is let go now. The hook runs
    // last and finds the input already released.
    p->input.releaseAll();
    if (p->onHidden) p->onHidden();
  }
  return EM_FALSE;
}

const char* onUnload(int, const void*, void* self) {
  auto* p = static_cast<WebWindow::Parts*>(self);
  // Leaving may come after the page was hidden, so the hook can run twice and must bear that.
  if (p->onHidden) p->onHidden();
  return nullptr;  // no "leave this page?" question
}

}  // namespace

WebWindow::WebWindow(host::Engine& engine, host::Ui& ui, host::Input& input)
    : engine_(engine), ui_(ui), input_(input), parts_(std::make_unique<Parts>(engine, input, ui)) {}

WebWindow::~WebWindow() {
  if (engine_.drawer == this) engine_.drawer = nullptr;
  // The presenter is a member of Parts and must not stay registered once that is freed.
  engine_.services.setAdPresenter(nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  emscripten_set_beforeunload_callback(nullptr, nullptr);
  Parts& p = *parts_;
  if (p.imguiGl) ImGui_ImplOpenGL3_Shutdown();
  if (p.imgui) ImGui::DestroyContext();
  GLFWwindow* window = p.window;
  const bool glfw = p.glfw;
  // The renderers go while their GL context still exists; window and glfw were copied out because
  // this frees the fields.
  parts_.reset();
  if (window) glfwDestroyWindow(window);
  if (glfw) glfwTerminate();
}

bool WebWindow::open(const WebOptions& options, std::string& error) {
  Parts& p = *parts_;
  p.options = options;
  if (!glfwInit()) {
    error = "GLFW does not start";
    return false;
  }
  p.glfw = true;
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_SAMPLES, options.multisample ? 4 : 0);
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  p.window = glfwCreateWindow(std::max(1, static_cast<int>(cssW)), std::max(1, static_cast<int>(cssH)),
                              "Groundworks", nullptr, nullptr);
  if (!p.window) {
    error = "no WebGL 2 context on the page";
    return false;
  }
  glfwMakeContextCurrent(p.window);
  const char* missing = "";
  // GL functions can be looked up only with a context current, and the scene needs them.
  if (!loadGl(missing)) {
    error = std::string("WebGL 2 lacks ") + missing;
    return false;
  }
  if (!p.scene.init(error)) {
    error = "renderer: " + error;
    return false;
  }
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  p.imgui = true;
  ImGui::GetIO().IniFilename = nullptr;
  p.fonts.regular = loadFont(options.fontDir, "DejaVuSans.ttf");
  p.fonts.bold = loadFont(options.fontDir, "DejaVuSans-Bold.ttf");
  // Only the regular font gets a substitute; bold may stay null, and draw() checks for that.
  if (!p.fonts.regular) p.fonts.regular = ImGui::GetIO().Fonts->AddFontDefault();
  p.ui.setFonts(p.fonts);
  p.imguiGl = ImGui_ImplOpenGL3_Init("#version 300 es");
  if (!p.imguiGl) {
    error = "the UI layer cannot start";
    return false;
  }
  if (options.sound) {
    std::string why;
    // Sound is optional: a failure is logged and open() goes on.
    if (!p.audio.open(why)) engine_.log.write("web: " + why + "; playing without sound");
  }
  p.input.listen(kCanvas);
  if (options.placeholderAds) {
    engine_.services.setAdPresenter(&p.ads);
    // A full-screen ad closes on a tap that the game then never sees.
    p.input.takePress = [this] { return parts_->ads.takeClick(); };
  }
  p.input.onTap = [this] {
    Parts& q = *parts_;
    if (!q.options.fullscreenOnFirstTap || q.askedFullscreen) return;
    // Set before the request, so a refusal is not followed by another try at the next tap.
    q.askedFullscreen = true;
    // Inside the tap's own handler, where the browser lets a page go full screen.
    EM_ASM({
      var el = document.documentElement;
      var go = el.requestFullscreen || el.webkitRequestFullscreen;
      if (go) { var r = go.call(el); if (r && r.catch) r.catch(function() {}); }
    });
  };
  emscripten_set_visibilitychange_callback(&p, EM_FALSE, onVisibility);
  emscripten_set_beforeunload_callback(&p, onUnload);
  syncScreenSize();
  engine_.log.write(std::string("web: WebGL 2 (") + reinterpret_cast<const char*>(gl.GetString(GL_VERSION)) +
                    ") on " + reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)) + ", " +
                    std::to_string(static_cast<int>(screen_.x)) + "x" + std::to_string(static_cast<int>(screen_.y)) +
                    " pixels at " + std::to_string(emscripten_get_device_pixel_ratio()).substr(0, 4) +
                    " pixels a CSS pixel");
  p.lastDraw = emscripten_get_now();
  return true;
}

bool WebWindow::hidden() const { return parts_->hidden; }
void WebWindow::setOnHidden(std::function<void()> f) { parts_->onHidden = std::move(f); }
int WebWindow::meshesDrawn() const { return parts_->scene.stats().meshes; }
int WebWindow::drawCalls() const { return parts_->scene.stats().drawCalls; }

// The canvas's CSS box fills the page (the page's style); its pixels follow
// the box at the device's pixel ratio, after every resize and rotation.
void WebWindow::syncScreenSize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.5);
  const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
  const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
  // Done before the early return: 600 CSS pixels at ratio 2 and 1200 at ratio 1 are the same 1200
  // pixels but need different scales.
  parts_->input.setScale(static_cast<float>(ratio), static_cast<float>(h));
  const host::Vec2 size(static_cast<float>(w), static_cast<float>(h));
  if (size == screen_) return;
  // Setting a canvas's size clears it, even to the same value, so this runs only on a change.
  emscripten_set_canvas_element_size(kCanvas, w, h);
  screen_ = size;
  ui_.setScreenSize(size);
}

void WebWindow::pumpEvents() {
  syncScreenSize();
  parts_->audio.pump();
}

void WebWindow::draw() {
  Parts& p = *parts_;
  const double now = emscripten_get_now();
  p.lastDraw = now;
  p.ads.advance(engine_.clock.unscaledDeltaTime());
  ImGuiIO& io = ImGui::GetIO();
  // Sizes are already in the canvas's pixels, so the framebuffer scale stays 1.
  io.DisplaySize = ImVec2(screen_.x, screen_.y);
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  // ImGui requires a time step above zero; the floor covers a clock step of zero.
  io.DeltaTime = std::max(engine_.clock.unscaledDeltaTime(), 1e-4f);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  // Back to front: the scene is drawn first, while the UI and the ads go into draw lists that are
  // rendered after it; the foreground list puts the ads on top.
  p.scene.draw(engine_.scene, static_cast<int>(screen_.x), static_cast<int>(screen_.y), engine_.log);
  p.ui.draw(*ImGui::GetBackgroundDrawList(), ui_, 1.0f);
  if (p.options.placeholderAds && engine_.services.adsEnabled())
    p.ads.draw(*ImGui::GetForegroundDrawList(), io.DisplaySize, p.fonts.bold ? p.fonts.bold : p.fonts.regular);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  ++frames_;
  // The browser shows the frame when control returns to it.
}

}  // namespace render
