#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Engine;
class Scene;

// Base of everything the resources folder holds (templates, data assets, text,
// sprites, audio clips, fonts). Assets are shared and live for the
// application's lifetime.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Path under the asset root without suffix, "/"-separated, as authored
  // references spell it ("Resources/Sounds/NonLanguage/click").
  const std::string& path() const { return path_; }
  void set_path(std::string path) { path_ = std::move(path); }

 private:
  std::string name_;
  std::string path_;
};

// Resolves asset references of authored data: the resources layer implements
// it; the field readers call it. Nothing (null) when missing or of another type.
class AssetResolver {
 public:
  virtual ~AssetResolver() = default;
  virtual std::shared_ptr<Asset> resolve(std::string_view path, std::type_index type) = 0;
};

// Fills a freshly created scene from its scene file: the authored-data layer
// implements it; the scene manager calls it for every load.
class SceneContentLoader {
 public:
  virtual ~SceneContentLoader() = default;
  // False (and an error logged) when the file cannot be read at all.
  virtual bool populate(Engine& engine, const Scene& scene, const std::string& file_path) = 0;
};

}  // namespace engine
