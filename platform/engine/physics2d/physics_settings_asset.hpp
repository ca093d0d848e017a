#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_asset.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics2d/physics_settings_2d.hpp"

namespace engine {

class Engine;

// Two layers, by the names of the engine's layer table, that do not collide.
struct LayerPair2D {
  std::string a;
  std::string b;
};

// The authored 2D physics settings, a data asset of type "PhysicsSettings2D"
// at Resources/PhysicsSettings2D.asset.json. Absent, the built-in defaults
// apply: gravity (0, -9.81) and every layer pair colliding.
class PhysicsSettingsAsset2D : public DataAsset {
 public:
  static constexpr std::string_view kResourcePath = "PhysicsSettings2D";

  Vector2 gravity = PhysicsSettings2D{}.gravity;
  std::vector<LayerPair2D> ignored_layer_pairs;

  // The run-time settings; a layer name the engine does not know warns
  // and its pair is skipped.
  PhysicsSettings2D to_settings(const Engine& engine) const;
};

void register_physics_settings_asset();

// The engine's settings: the authored asset's, else the defaults.
PhysicsSettings2D load_physics_settings_2d(Engine& engine);

}  // namespace engine
