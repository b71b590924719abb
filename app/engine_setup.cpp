/*
 * Puts a Game together and takes it apart again. The component kinds are registered while the
 * members are initialized; the constructor's body then hooks up the scene changer, event log,
 * store, settings and UI, each step using what the earlier ones left. A store that fails to open
 * does not stop construction, so callers have to look at setupError() before running the game. The
 * destructor takes the Game's own hooks out of the engine, which is the first public member and so
 * is destroyed after the others.
 */
#include "app/engine_setup.h"

#include "app/install_paths.h"
#include "flow/register.h"
#include "frontend/register.h"
#include "host/audio/register.h"
#include "host/content/game_settings.h"
#include "host/scenario/scenario_driver.h"
#include "host/input/register.h"
#include "host/kits/register.h"
#include "host/physics/register.h"
#include "host/ui/register.h"
#include "machines/register.h"
#include "missions/register.h"
#include "tutorial/register.h"

#ifndef GW_SOURCE_DIR
// Without a definition from the build, the last fallback for the content root becomes ./content.
#define GW_SOURCE_DIR "."
#endif

namespace app {
namespace {

// Registration runs before the loader is made, so the loader sees every kind.
host::Registry& registered(host::Registry& r) {
  // Handing the registry back lets this call sit inside the loader's initializer; the
  // constructor's body would be too late.
  registerGameKinds(r);
  return r;
}

nlohmann::json prefValueJson(const host::PrefValue& v) {
  return std::visit([](auto x) { return nlohmann::json(x); }, v);
}

// The ads service grows a switch; this keeps the setup building before it does.
template <class E>
void switchAds(E& engine, bool on) {
  // The test needs E to be a template parameter: in ordinary code a missing setAdsEnabled would be
  // a compile error instead of a false condition.
  if constexpr (requires { engine.services.setAdsEnabled(on); }) engine.services.setAdsEnabled(on);
}

}  // namespace

void registerGameKinds(host::Registry& registry) {
  host::registerPhysicsKinds(registry);
  host::registerAudioKinds(registry);
  host::registerUiKinds(registry);
  host::registerInputKinds(registry);
  host::registerKitKinds(registry);
  groundworks::registerFlowKinds(registry);
  groundworks::registerFrontendKinds(registry);
  groundworks::registerMachineKinds(registry);
  groundworks::registerTutorialKinds(registry);
  groundworks::registerMissionKinds(registry);
}

std::filesystem::path defaultContentRoot() {
  if (const std::filesystem::path share = installedShareDir(); !share.empty()) return share / "content";
  std::error_code ec;
  // game.json must be there too, so an unrelated folder that happens to be called content is not
  // taken.
  if (std::filesystem::is_directory("content", ec) &&
      std::filesystem::exists("content/game.json", ec))
    return "content";
  return std::filesystem::path(GW_SOURCE_DIR) / "content";
}

Game::Game(const GameSetup& setup)
    : loader(registered(engine.registry), setup.contentRoot),
      scenes(engine, source, {setup.headless ? setup.loadSharePerFrame : 0.0f}),
      setup_(setup) {
  engine.sceneChanger = &scenes;
  // Added before the store opens, because openStore() builds its error text from the lines
  // collected here. It is removed at the end of the constructor, so startupLines_ holds nothing
  // from the run itself.
  const int startup = engine.log.addSink([this](const host::LogLine& line) {
    if (line.level >= host::LogLevel::Warning) startupLines_.push_back(line);
  });
  if (setup.headless) wireEventLog();
  switchAds(engine, !setup.noAds);
  openStore();
  host::loadGameSettings(engine, setup.contentRoot / "game.json");
  // openStore() has to come first: it fills in the state and config paths passed here.
  ui = std::make_unique<host::GameUi>(engine, host::GameUiSetup{setup.contentRoot, paths_.state, paths_.config, setup.headless});
  scenarioUi = ui->makeScenarioUi();
  engine.log.removeSink(startup);
}

Game::~Game() {
  // The engine outlives these members' users only if they let go of it first.
  engine.sceneChanger = nullptr;
  // The observer records through `events`, which is destroyed before the engine; left in place, a
  // later preference change would reach a dead log.
  engine.prefs.setObserver({});
  engine.events = nullptr;
  if (events) events->detach();
}

void Game::wireEventLog() {
  events = std::make_unique<host::EventLog>(engine.clock);
  events->attach(engine.log);
  engine.events = events.get();
  engine.prefs.setObserver([this](std::string_view key, const std::optional<host::PrefValue>& v) {
    nlohmann::json data{{"key", std::string(key)}};
    // A change that carries no value is recorded as null, so the "value" key is present in each
    // record.
    data["value"] = v ? prefValueJson(*v) : nlohmann::json(nullptr);
    events->record("prefs", data);
  });
}

void Game::openStore() {
  paths_ = host::resolveDataPaths(host::processEnvironment(), setup_.dataDir);
  if (!paths_.ok()) {
    setupError_ = paths_.error;
    return;
  }
  // Marks where this attempt's lines begin: with 2 lines collected before and 3 after, only the
  // third goes into the message.
  const std::size_t before = startupLines_.size();
  if (engine.prefs.open(paths_.config, engine.log)) return;
  // The reason was logged, but no terminal or file hears the log yet: say it here.
  setupError_ = "the preferences store in " + paths_.config.string() + " cannot be used";
  for (std::size_t i = before; i < startupLines_.size(); ++i) setupError_ += "\n  " + startupLines_[i].text;
}

}  // namespace app
