#include "app/check_command.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "app/engine_setup.h"
#include "host/content/prepared_scene.h"
#include "host/scene/registry.h"
#include "machines/joint.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The folders of a content root that hold scenes and prefabs; settings such
// as game.json sit beside them and are not scene files.
constexpr const char* kContentFolders[] = {"scenes", "prefabs", "levels"};

void addJsonFiles(const fs::path& dir, std::vector<fs::path>& files) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  }
}

// Scene and prefab files: those of a content root's folders, or every JSON
// file of a plain folder. Sorted, so the output repeats.
std::vector<fs::path> contentFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  bool isRoot = false;
  for (const char* sub : kContentFolders) {
    if (!fs::is_directory(dir / sub, ec)) continue;
    isRoot = true;
    addJsonFiles(dir / sub, files);
  }
  if (!isRoot && !fs::exists(dir / "game.json", ec)) addJsonFiles(dir, files);
  std::sort(files.begin(), files.end());
  return files;
}

// The content root a file belongs to: the nearest folder above it holding
// one of the content folders (prefab paths are resolved from there).
fs::path rootOf(const fs::path& file) {
  std::error_code ec;
  for (fs::path p = fs::absolute(file, ec).parent_path(); !p.empty(); p = p.parent_path()) {
    for (const char* sub : kContentFolders)
      if (fs::is_directory(p / sub, ec)) return p;
    if (p == p.root_path()) break;
  }
  return file.parent_path();
}

// Joint limits a joint can never read (machines/joint.h): a limit on x
// beyond +-90 is never reached, so the joint never stops there. A warning,
// not a fault: the level still plays.
void warnOfLimits(const host::PreparedScene& scene, std::vector<std::string>& warnings) {
  for (std::size_t i = 0; i < scene.objects.size(); ++i) {
    const host::content::PreparedObject& o = scene.objects[i];
    for (const host::content::PreparedComponent& c : scene.componentsOf(o)) {
      for (const host::content::PreparedField& f : scene.fieldsOf(c)) {
        const float* value = std::get_if<float>(&f.value);
        if (!value || !f.field) continue;
        for (const groundworks::JointLimitField& l : groundworks::kJointLimitFields) {
          if (c.kind->name != l.kind || f.field->name != l.field) continue;
          if (groundworks::limitReadable(l.axis, *value)) continue;
          const std::string& file = o.file < scene.files.size() ? scene.files[o.file] : scene.file;
          std::string v = std::to_string(*value);
          v.erase(v.find_last_not_of('0') + 1);
          if (!v.empty() && v.back() == '.') v.pop_back();
          warnings.push_back("warning: " + file + ": " + scene.pathOf(static_cast<std::int32_t>(i)) +
                             ": " + c.kind->name + "." + f.field->name + ": " + v +
                             " lies beyond 90 degrees about x, where the angle never reads; "
                             "the joint never stops at it");
        }
      }
    }
  }
}

}  // namespace

int runCheck(const fs::path& target, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  const bool isDir = fs::is_directory(target, ec);
  if (!isDir && !fs::is_regular_file(target, ec)) {
    err << "groundworks check: " << target.string() << ": no such folder or file\n";
    return 2;
  }
  const fs::path root = isDir ? target : rootOf(target);
  host::Engine engine;
  registerGameKinds(engine.registry);
  const host::SceneLoader loader(engine.registry, root);
  const std::vector<fs::path> files = isDir ? contentFiles(target) : std::vector<fs::path>{target};
  // A file placed by another with "include" is a fragment of that scene: it
  // may name the scene's objects ("/CameraRig"), so it is judged there, and
  // its faults are reported with its including scene's.
  std::vector<std::vector<host::ContentError>> results(files.size());
  std::vector<fs::path> fragments;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::vector<fs::path> included;
    results[i] = loader.check(files[i], &included);
    for (const fs::path& p : included) fragments.push_back(fs::weakly_canonical(p, ec));
  }
  std::size_t faults = 0, faulty = 0;
  std::vector<std::string> warnings;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const bool fragment = isDir && std::find(fragments.begin(), fragments.end(),
                                             fs::weakly_canonical(files[i], ec)) != fragments.end();
    if (fragment) continue;
    for (const host::ContentError& e : results[i]) {
      out << e.describe() << '\n';
      faults += e.omitted ? e.omitted : 1;  // a file over the cap: the count of those not shown
    }
    faulty += results[i].empty() ? 0 : 1;
    if (!results[i].empty()) continue;
    std::vector<host::ContentError> unused;
    if (auto prepared = loader.prepare(files[i].string(), unused)) warnOfLimits(*prepared, warnings);
  }
  for (const std::string& w : warnings) out << w << '\n';
  out << "checked " << files.size() << " file" << (files.size() == 1 ? "" : "s") << ": ";
  if (faults == 0)
    out << "no faults\n";
  else
    out << faults << " fault" << (faults == 1 ? "" : "s") << " in " << faulty << " file"
        << (faulty == 1 ? "" : "s") << '\n';
  return faults == 0 ? 0 : 1;
}

}  // namespace app
