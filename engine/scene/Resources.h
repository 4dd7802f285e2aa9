#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {

// A template ("prefab"): a builder that makes a fresh object hierarchy each time it is
// instantiated. Empty when the path named no template.
class Template {
 public:
  using Builder = std::function<GameObject*()>;
  Template() = default;
  Template(std::string path, std::shared_ptr<const Builder> builder)
      : path_(std::move(path)), builder_(std::move(builder)) {}
  explicit operator bool() const { return builder_ != nullptr; }
  const std::string& path() const { return path_; }
  const Builder* builder() const { return builder_.get(); }

 private:
  std::string path_;
  std::shared_ptr<const Builder> builder_;
};

// Templates, assets and text resources by path. Content registers templates and assets once
// per run; text resources are files under the resource folder. Every lookup gives none for a
// missing path.
class Resources {
 public:
  static void RegisterTemplate(std::string path, Template::Builder builder);
  static Template LoadTemplate(std::string_view path);

  template <typename T>
  static void RegisterAsset(std::string path, std::shared_ptr<T> asset) {
    RegisterAssetErased(std::move(path), std::type_index(typeid(T)), std::move(asset));
  }
  // None when the path is missing or holds an asset of another type.
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAssetErased(path, std::type_index(typeid(T))));
  }

  // The text of "<folder>/<path>.json" (or .txt, or the bare path); none when missing. The
  // folder is the working folder until one is set.
  static std::optional<std::string> LoadText(std::string_view path);
  static void SetTextFolder(std::string folder);
  static const std::string& TextFolder();

 private:
  static void RegisterAssetErased(std::string path, std::type_index type,
                                  std::shared_ptr<void> asset);
  static std::shared_ptr<void> LoadAssetErased(std::string_view path, std::type_index type);
};

// Builds a template's hierarchy; every Awake of it runs once the whole hierarchy stands. None
// (with an error line) for an empty template.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
