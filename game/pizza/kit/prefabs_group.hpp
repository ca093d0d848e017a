#pragma once

#include <memory>
#include <vector>

#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"

namespace Game::Scripts::Vorlo {

// A list of templates that a scroll list fills itself from.
class PrefabsGroup : public engine::Script {
 public:
  std::vector<std::shared_ptr<engine::Template>> prefabs;

  std::vector<std::shared_ptr<engine::Template>>& Prefabs() { return prefabs; }
};

}  // namespace Game::Scripts::Vorlo
