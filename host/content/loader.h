#pragma once
// Scene files: parsed and validated off the scene (so a worker thread can do
// it), then instantiated into the scene on the main thread.
//
// The API here is the contract between the loader and its users (the scene
// manager, `groundworks check`, the scenario runner). Extend it; don't break it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Registry;
class Scene;
class SceneObject;

// One fault in content, saying where: file, object path, component, field.
struct ContentError {
  std::string file;
  std::string objectPath;  // "Level/Excavator/Arm", empty for file-level faults
  std::string component;   // kind name, empty when not about a component
  std::string field;       // field name, empty when not about a field
  std::string message;
  int line = 0;            // for JSON syntax errors
  int column = 0;
  // A file with more faults than are kept ends with one entry "... and N
  // more faults in this file": it stands for those N faults.
  std::size_t omitted = 0;
  // "content/scenes/a.json: Level/Arm: ExcavatorControl.speed: expected a float"
  std::string describe() const;
};

// A parsed, validated scene, ready to instantiate any number of times.
struct PreparedScene;

class SceneLoader {
 public:
  // `contentRoot` is the content/ directory; scene names map to
  // contentRoot/scenes/<name>.json, prefabs are found by path under it.
  // Make the loader on the main thread once every kind is registered: it
  // works out which kinds fit which component-reference fields by making one
  // component of each kind (kinds added later are checked at instantiate).
  SceneLoader(const Registry& registry, std::filesystem::path contentRoot);
  ~SceneLoader();

  // Reads, parses and validates a scene by name or by path. Touches no Scene,
  // so it may run on a worker thread. Returns nullptr when there are errors.
  std::shared_ptr<const PreparedScene> prepare(const std::string& nameOrPath,
                                               std::vector<ContentError>& errors) const;

  // The same, for a scene file's text held in memory (tests, fuzzing, tools);
  // `shownName` stands for the file in messages. Includes and prefabs are
  // still read from the content root.
  std::shared_ptr<const PreparedScene> prepareText(std::string text, const std::string& shownName,
                                                   std::vector<ContentError>& errors) const;

  // Builds the prepared scene's objects into `scene` (main thread): objects
  // are created with their lifecycle deferred, fields and references set, then
  // released so awake/onEnable run with every reference in place.
  // Returns false (and builds nothing) on errors.
  bool instantiate(const PreparedScene& prepared, Scene& scene,
                   std::vector<ContentError>& errors) const;

  // Validates one scene or prefab file without building it (`groundworks check`).
  // With `included`, also lists the files it places with "include": those are
  // fragments validated here, in the context of the scene that holds them.
  std::vector<ContentError> check(const std::filesystem::path& file,
                                  std::vector<std::filesystem::path>* included = nullptr) const;

  const std::filesystem::path& contentRoot() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
