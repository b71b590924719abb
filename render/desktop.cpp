/*
 * Ties an SDL window and its OpenGL context to the engine: open() builds the layers one on
 * another, pumpEvents() turns SDL events into game input and window state, and draw() paints the
 * scene, the UI and the overlays, then swaps the buffers. open() has to succeed before the calls
 * that use the window. Parts records which layers started, so the destructor undoes just those,
 * even after a failed open(). Screenshots cross from one phase to the next: F10 only raises flags,
 * and the next draw() reads the pixels.
 */
#include "render/desktop.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdlib>

#include "host/engine/engine.h"
#include "host/services/paths.h"
#include "host/ui/ui.h"
#include "render/ad_overlay.h"
#include "render/audio_out.h"
#include "render/frame_overlay.h"
#include "render/notice.h"
#include "render/gl_api.h"
#include "render/imgui_sdl_backend.h"
#include "render/scene_renderer.h"
#include "render/sdl_input.h"
#include "render/ui_drawer.h"

namespace render {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr float kFontPixels = 40.0f;  // glyphs are rasterised large and scaled down

// A variable set to an empty string counts as unset.
bool hasEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The installed game's own copy first (WindowOptions::fontDir), then the system's.
ImFont* loadFont(const std::filesystem::path& ownDir, const char* file) {
  for (const std::filesystem::path& dir : {ownDir, std::filesystem::path(kFontDir)}) {
    const std::filesystem::path path = dir / file;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (!dir.empty() && std::filesystem::exists(path, ec))
      return ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), kFontPixels);
  }
  // open() replaces a missing regular font with ImGui's built-in one; a missing bold one stays
  // null.
  return nullptr;
}

// A pad SDL does not know can be mapped in the config folder's gamecontrollerdb.txt.
void loadControllerMappings(const std::filesystem::path& configDir, host::Log& log) {
  if (configDir.empty()) return;
  const std::filesystem::path file = configDir / "gamecontrollerdb.txt";
  const ControllerMappings m = addControllerMappings(file);
  if (!m.found) return;
  log.info("controllers: " + std::to_string(m.added) + " mappings from " + file.string());
  // Keeps a badly broken file from flooding the log: 8 faults give 5 warnings and one line
  // counting the other 3.
  constexpr std::size_t kShown = 5;
  for (std::size_t i = 0; i < m.faults.size() && i < kShown; ++i) log.warn("controllers: " + m.faults[i]);
  if (m.faults.size() > kShown)
    log.warn("controllers: " + std::to_string(m.faults.size() - kShown) + " more faulty lines in " + file.string());
}

// Asked of the context just made current, before the function table is loaded.
bool softwareRenderer() {
  auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  // A renderer without a name counts as hardware, so the multisampled context is kept.
  if (!name) return false;
  const std::string renderer = name;
  return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
         renderer.find("Software") != std::string::npos;
}

}  // namespace

// Looks only at the two variables and does not try to connect, so open() can still fail after this
// returns true.
bool displayAvailable(std::string& why) {
  if (!hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) {
    why = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  return true;
}

// Everything that needs SDL, OpenGL or ImGui types, kept out of the header. `window` and `context`
// are plain handles that Parts does not free; the Desktop destructor does.
struct Desktop::Parts {
  explicit Parts(host::Engine& engine, host::Input& input) : input(input), audio(engine.audio.mixer) {}
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool sdl = false, imgui = false, imguiSdl = false, imguiGl = false;
  SceneRenderer scene;
  UiDrawer ui;
  SdlInput input;
  AudioOut audio;
  AdOverlay ads;
  FrameOverlay overlay;
  Notice notice;
  UiFonts fonts;
};

Desktop::Desktop(host::Engine& engine, host::Ui& ui, host::Input& input)
    : engine_(engine), ui_(ui), input_(input), parts_(std::make_unique<Parts>(engine, input)) {}

// Detaches from the engine first, so nothing calls into a window being torn down; the drawer is
// cleared only if it is still this one. The ImGui back ends then shut down before the ImGui
// context they work in, and all of that before the OpenGL context.
Desktop::~Desktop() {
  if (engine_.drawer == this) engine_.drawer = nullptr;
  engine_.services.setAdPresenter(nullptr);
  Parts& p = *parts_;
  if (p.imguiGl) ImGui_ImplOpenGL3_Shutdown();
  if (p.imguiSdl) ImGui_ImplSDL2_Shutdown();
  if (p.imgui) ImGui::DestroyContext();
  // Copied out because the handles are still needed after parts_ is gone.
  SDL_Window* window = p.window;
  SDL_GLContext context = p.context;
  const bool sdl = p.sdl;
  // GPU objects go while their context is still current; the sound device before SDL.
  parts_.reset();
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (sdl) SDL_Quit();
}

// Returns at the first layer that fails and leaves the started ones to the destructor. Sound is
// the exception: without a device the failure is logged and the window still opens.
bool Desktop::open(const WindowOptions& options, std::string& error) {
  options_ = options;
  Parts& p = *parts_;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL cannot start its video: ") + SDL_GetError();
    return false;
  }
  p.sdl = true;
  loadControllerMappings(options.configDir, engine_.log);
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before the loop below.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Attempt 0 asks for 4 samples and attempt 1 for none; with multisampling switched off only
  // attempt 1 runs. The window is made anew each time because its pixel format, samples included,
  // is fixed at creation.
  for (int attempt = options.multisample ? 0 : 1; attempt < 2 && !p.context; ++attempt) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attempt == 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attempt == 0 ? 4 : 0);
    p.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
    if (p.window) p.context = SDL_GL_CreateContext(p.window);
    // A software rasteriser (llvmpipe in CI) pays dearly for multisampling: draw it without.
    if (p.context && attempt == 0 && softwareRenderer()) {
      SDL_GL_DeleteContext(p.context);
      p.context = nullptr;
    }
    // A window without a context is useless, so it goes before the next try; after attempt 1 both
    // handles stay null and the check below reports it.
    if (p.window && !p.context) {
      SDL_DestroyWindow(p.window);
      p.window = nullptr;
    }
  }
  if (!p.context) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  // The swap interval, the function loading and the renderer's setup all act on the current
  // context, so this comes before them.
  SDL_GL_MakeCurrent(p.window, p.context);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  const char* missing = "";
  if (!loadGl(missing)) {
    error = std::string("the OpenGL driver lacks ") + missing;
    return false;
  }
  if (!p.scene.init(error)) {
    error = "renderer: " + error;
    return false;
  }

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  p.imgui = true;
  ImGuiIO& io = ImGui::GetIO();
  // ImGui keeps this pointer and does not copy the text, which is why the path lives in the member
  // iniPath_. Null turns the ini file off.
  io.IniFilename = nullptr;
  if (!options.configDir.empty()) {
    iniPath_ = (options.configDir / "imgui.ini").string();
    io.IniFilename = iniPath_.c_str();
  }
  p.fonts.regular = loadFont(options.fontDir, "DejaVuSans.ttf");
  p.fonts.bold = loadFont(options.fontDir, "DejaVuSans-Bold.ttf");
  if (!p.fonts.regular) p.fonts.regular = io.Fonts->AddFontDefault();
  p.ui.setFonts(p.fonts);
  // Both results are stored before either is tested, so if only one back end starts, the
  // destructor still shuts that one down.
  p.imguiSdl = ImGui_ImplSDL2_InitForOpenGL(p.window, p.context);
  p.imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!p.imguiSdl || !p.imguiGl) {
    error = "the UI layer cannot start";
    return false;
  }

  if (options.sound) {
    std::string why;
    if (!p.audio.open(why)) engine_.log.write("desktop: " + why + "; playing without sound");
  }
  placeholderAds_ = options.placeholderAds;
  if (placeholderAds_) engine_.services.setAdPresenter(&p.ads);
  syncScreenSize();
  int samples = 0;
  // Asks what the context really got, which can differ from the 4 samples requested.
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
  engine_.log.write(std::string("desktop: OpenGL ") + reinterpret_cast<const char*>(gl.GetString(GL_VERSION)) +
                    " on " + reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)) + ", " +
                    std::to_string(static_cast<int>(screen_.x)) + "x" + std::to_string(static_cast<int>(screen_.y)) +
                    " pixels, " + (samples > 1 ? std::to_string(samples) + "x multisampling" : "no multisampling"));
  // The starting point for the first draw()'s real time, which would otherwise count from 0.
  lastDraw_ = SDL_GetPerformanceCounter();
  return true;
}

host::Vec2 Desktop::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(parts_->window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

host::Vec2 Desktop::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(parts_->window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool Desktop::soundOpen() const { return parts_->audio.isOpen(); }
int Desktop::meshesDrawn() const { return parts_->scene.stats().meshes; }
int Desktop::particlesDrawn() const { return parts_->scene.stats().particles; }
int Desktop::drawCalls() const { return parts_->scene.stats().drawCalls; }

// Passes the size on only when it changed. An empty size is ignored, so the UI keeps its last
// usable one.
void Desktop::syncScreenSize() {
  const host::Vec2 size = drawableSize();
  if (size.x <= 0 || size.y <= 0 || size == screen_) return;
  screen_ = size;
  ui_.setScreenSize(size);
}

// With a null event SDL leaves what arrived in the queue, so pumpEvents() still gets it.
void Desktop::waitForEvent(int ms) { SDL_WaitEventTimeout(nullptr, ms); }

bool Desktop::pumpEvents() {
  Parts& p = *parts_;
  syncScreenSize();
  // SDL reports the mouse in window points while the UI counts pixels: 2560 pixels across 1280
  // points give 2. The max() avoids dividing by zero.
  const float toPixels = screen_.x / std::max(windowSize().x, 1.0f);
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT) {
      const Uint8 w = e.window.event;
      if (w == SDL_WINDOWEVENT_CLOSE) open = false;
      if (w == SDL_WINDOWEVENT_MINIMIZED || w == SDL_WINDOWEVENT_HIDDEN) minimized_ = true;
      if (w == SDL_WINDOWEVENT_RESTORED || w == SDL_WINDOWEVENT_SHOWN || w == SDL_WINDOWEVENT_MAXIMIZED) minimized_ = false;
      // Key and button releases may go to another window from here on, so held input is let go now
      // rather than staying stuck.
      if (w == SDL_WINDOWEVENT_FOCUS_LOST || w == SDL_WINDOWEVENT_MINIMIZED) p.input.releaseAll();
      p.audio.setMuted(minimized_);
      syncScreenSize();
      continue;
    }
    // A key repeat arrives as down = false, so holding F3 or F11 toggles once. The event still
    // goes on to the game's input below.
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) handleKey(e.key.keysym.sym, e.type == SDL_KEYDOWN && !e.key.repeat);
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && p.ads.takeClick()) {
      // The press closed the card, so its release must be kept back too; the game would otherwise
      // see a release without a press.
      swallowRelease_ = true;
      continue;
    }
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && swallowRelease_) {
      swallowRelease_ = false;
      continue;
    }
    p.input.handle(e, toPixels, screen_.y);
  }
  return open;
}

void Desktop::handleKey(int key, bool down) {
  if (!down) return;
  if (key == SDLK_F10) saveAfterDraw_ = captureRequested_ = true;
  if (key == SDLK_F3) parts_->overlay.visible = !parts_->overlay.visible;
  if (key == SDLK_F11) {
    const bool full = SDL_GetWindowFlags(parts_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(parts_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  if (!options_.developerKeys) return;
  // Slots 0 to 3 index this table from either row of keys: F7 is slot 2, so time runs at 0.3.
  static constexpr float kScales[4] = {0.0f, 0.05f, 0.3f, 1.0f};
  int slot = -1;
  if (key >= SDLK_1 && key <= SDLK_4) slot = key - SDLK_1;
  if (key >= SDLK_F5 && key <= SDLK_F8) slot = key - SDLK_F5;
  if (slot < 0) return;
  engine_.clock.setTimeScale(kScales[slot]);
  // to_string gives six decimals; four characters turn 0.050000 into 0.05.
  engine_.log.write("developer: time scale " + std::to_string(kScales[slot]).substr(0, 4));
}

void Desktop::draw() {
  Parts& p = *parts_;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double real = static_cast<double>(now - lastDraw_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastDraw_ = now;
  // The frame's own unscaled time: real time in play, exact 1/60 s steps in a fixed run.
  p.ads.advance(engine_.clock.unscaledDeltaTime());
  p.overlay.record(engine_.profile, real);

  // Both back ends prepare their part of the frame before ImGui::NewFrame(), which reads the
  // display size and input they set.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  const host::Vec2 px = drawableSize();
  // The scene goes straight to the framebuffer, while the UI below only fills ImGui's lists. Those
  // are painted by RenderDrawData(), so the UI lands on top.
  p.scene.draw(engine_.scene, static_cast<int>(px.x), static_cast<int>(px.y), engine_.log);
  // The reverse of the mouse's scale: the UI is laid out in pixels and ImGui draws in points, so
  // 1280 points over 2560 pixels give 0.5.
  const float pointsPerPixel = windowSize().x / std::max(px.x, 1.0f);
  p.ui.draw(*ImGui::GetBackgroundDrawList(), ui_, pointsPerPixel);
  drawOverlays();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // Read before the swap, since the back buffer's content is undefined afterwards. The flag drops
  // first, so one request gives one picture; saveAfterDraw_ tells F10, which writes a file, from
  // requestCapture(), which only fills capture_.
  if (captureRequested_) {
    captureRequested_ = false;
    capture_ = readFramebuffer(static_cast<int>(px.x), static_cast<int>(px.y));
    if (saveAfterDraw_) saveScreenshot();
  }
  SDL_GL_SwapWindow(p.window);
}

void Desktop::drawOverlays() {
  Parts& p = *parts_;
  // The foreground list lies over the background list that holds the UI. Within it later calls
  // cover earlier ones: ads, then the frame overlay, then the notice.
  ImDrawList& fg = *ImGui::GetForegroundDrawList();
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  const float unit = std::max(screen.y / 720.0f, 0.75f);
  if (placeholderAds_ && engine_.services.adsEnabled()) p.ads.draw(fg, screen, p.fonts.bold ? p.fonts.bold : p.fonts.regular);
  p.overlay.draw(fg, p.fonts.regular, unit);
  // Unscaled time, so a notice still runs its course while the time scale is 0.
  p.notice.draw(fg, p.fonts.regular, screen, unit, engine_.clock.unscaledTime());
}

std::string Desktop::notice() const { return parts_->notice.text(engine_.clock.unscaledTime()); }

void Desktop::saveScreenshot() {
  saveAfterDraw_ = false;
  const std::string made = host::ensureDirectory(options_.screenshotDir);
  std::string error;
  const std::filesystem::path file = screenshotName(options_.screenshotDir);
  // A text from ensureDirectory() is taken as the reason for failure; an empty folder option gets
  // its own message. Either way nothing is written, and the lines at the end report the error.
  if (!made.empty() || options_.screenshotDir.empty()) error = made.empty() ? "no screenshot folder" : made;
  else if (writePng(capture_, file, error)) {
    engine_.log.write("screenshot: " + file.string());
    parts_->notice.show("Screenshot saved: " + file.string(), engine_.clock.unscaledTime());
    return;
  }
  engine_.log.write("screenshot failed: " + error);
  parts_->notice.show("No screenshot: " + error, engine_.clock.unscaledTime());
}

}  // namespace render
