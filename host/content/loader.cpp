/*
 * Turns a scene file, or text held in memory, into a PreparedScene, and hands a prepared one to
 * the builder. The prepare, prepareText and check calls all end in Impl::prepare, which expands
 * the files into one SceneTree, resolves its fields into the result, and returns a scene only when
 * no fault was counted. The kind relations are worked out in the constructor and only read
 * afterwards, which is why prepare can be const and keep its working state local.
 */
#include "host/content/loader.h"

#include <new>

#include "host/content/field_resolver.h"
#include "host/content/kind_relations.h"
#include "host/content/prepared_scene.h"
#include "host/content/scene_builder.h"
#include "host/content/scene_tree.h"

namespace host {

std::string ContentError::describe() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
  out += ": ";
  if (!objectPath.empty()) out += objectPath + ": ";
  if (!component.empty()) out += component + (field.empty() ? "" : "." + field) + ": ";
  else if (!field.empty()) out += field + ": ";
  return out + message;
}

struct SceneLoader::Impl {
  const Registry& registry;
  std::filesystem::path root;
  content::KindRelations relations;

  // A plain name is a scene under scenes/; anything with a '/' or ending in
  // ".json" is a path used as given.
  std::filesystem::path fileOf(const std::string& nameOrPath) const {
    // "yard" becomes root/scenes/yard.json, while "yard.json" or "old/yard" is taken as given,
    // relative to the working directory and not to root.
    const bool isPath = nameOrPath.find('/') != std::string::npos ||
                        (nameOrPath.size() > 5 && nameOrPath.ends_with(".json"));
    return isPath ? std::filesystem::path(nameOrPath) : root / "scenes" / (nameOrPath + ".json");
  }

  std::shared_ptr<PreparedScene> prepare(const std::filesystem::path& file,
                                         std::vector<ContentError>& errors,
                                         const std::string* text = nullptr,
                                         std::vector<std::filesystem::path>* included = nullptr) const {
    content::Faults faults(errors);
    try {
      content::SceneTree tree;
      content::expandScene(registry, root, file, tree, faults, text);
      // Copied before fields are resolved, so a caller gets the list even when the scene turns out
      // to have faults.
      if (included) *included = tree.includedFiles;
      auto scene = std::make_shared<PreparedScene>();
      // Runs even after expansion faults, so one pass can report faults of both steps.
      if (!tree.files.empty()) resolveFields(registry, relations, tree, faults, *scene);
      faults.finish();
      if (faults.count() > 0) return nullptr;
      scene->name = file.stem().string();
      scene->file = file.string();
      return scene;
    } catch (const std::bad_alloc&) {
      errors.push_back({file.string(), {}, {}, {}, "out of memory while reading the scene", 0, 0});
      return nullptr;
    }
  }
};

SceneLoader::SceneLoader(const Registry& registry, std::filesystem::path contentRoot)
    : impl_(new Impl{registry, std::move(contentRoot), content::KindRelations(registry)}) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
SceneLoader::~SceneLoader() = default;

std::shared_ptr<const PreparedScene> SceneLoader::prepare(const std::string& nameOrPath,
                                                          std::vector<ContentError>& errors) const {
  return impl_->prepare(impl_->fileOf(nameOrPath), errors);
}

std::shared_ptr<const PreparedScene> SceneLoader::prepareText(std::string text,
                                                              const std::string& shownName,
                                                              std::vector<ContentError>& errors) const {
  return impl_->prepare(shownName, errors, &text);
}

bool SceneLoader::instantiate(const PreparedScene& prepared, Scene& scene,
                              std::vector<ContentError>& errors) const {
  return content::buildScene(prepared, scene, errors);
}

std::vector<ContentError> SceneLoader::check(const std::filesystem::path& file,
                                             std::vector<std::filesystem::path>* included) const {
  std::vector<ContentError> errors;
  impl_->prepare(file, errors, nullptr, included);
  return errors;
}

const std::filesystem::path& SceneLoader::contentRoot() const { return impl_->root; }

}  // namespace host
