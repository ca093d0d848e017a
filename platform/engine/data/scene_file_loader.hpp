#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/asset.hpp"

namespace engine {

// Fills a scene from a scene file {"format": 1, "roots": [...]}. Every root
// is built first (no callbacks), references resolve, the roots join the
// scene in file order, and then one batch runs the creation callbacks of
// every active component, then the enable callbacks, in hierarchy order.
class SceneFileLoader : public SceneContentLoader {
 public:
  explicit SceneFileLoader(AssetResolver& resolver) : resolver_(&resolver) {}
  bool populate(Engine& engine, const Scene& scene, const std::string& file_path) override;

 private:
  AssetResolver* resolver_;
};

// The same from a parsed document; `file_label` names the file in warnings.
// False (and an error logged) when the document is not a scene.
bool populate_scene(const nlohmann::json& document, const std::string& file_label, Engine& engine,
                    const Scene& scene, AssetResolver& resolver);

}  // namespace engine
