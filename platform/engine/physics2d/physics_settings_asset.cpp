/*
 * Turns the authored settings asset into run-time physics settings. The conversion starts with
 * every layer pair colliding, copies the gravity and then switches off the ignored pairs, whose
 * layers are looked up by name. Loading falls back to the defaults when there is no asset, and
 * registration describes the fields of both data types.
 */
#include "engine/physics2d/physics_settings_asset.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/data/describe.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

namespace {

int layer_named(const Engine& engine, const std::string& name, std::string_view asset_path) {
  const int layer = engine.name_to_layer(name);
  if (layer < 0) log_warning(fmt::format("Physics settings '{}': unknown layer '{}'", asset_path, name));
  // The negative value goes back to the caller, which uses it to drop the pair.
  return layer;
}

}  // namespace

PhysicsSettings2D PhysicsSettingsAsset2D::to_settings(const Engine& engine) const {
  PhysicsSettings2D settings;
  settings.gravity = gravity;
  for (const LayerPair2D& pair : ignored_layer_pairs) {
    // Both names are looked up before either is tested, so a pair with two unknown names logs two
    // warnings.
    const int a = layer_named(engine, pair.a, path());
    const int b = layer_named(engine, pair.b, path());
    if (a >= 0 && b >= 0) settings.set_layers_collide(a, b, false);
  }
  return settings;
}

void register_physics_settings_asset() {
  register_value_type<LayerPair2D>({.short_name = "LayerPair2D", .full_name = "Engine.LayerPair2D", .module = "engine"});
  describe<LayerPair2D>().field("a", &LayerPair2D::a).field("b", &LayerPair2D::b);
  register_data_asset<PhysicsSettingsAsset2D>(
      {.short_name = "PhysicsSettings2D", .full_name = "Engine.PhysicsSettings2D", .module = "engine"});
  describe<PhysicsSettingsAsset2D>()
      .field("gravity", &PhysicsSettingsAsset2D::gravity)
      .field("ignored_layer_pairs", &PhysicsSettingsAsset2D::ignored_layer_pairs);
}

PhysicsSettings2D load_physics_settings_2d(Engine& engine) {
  const auto asset = engine.resources().load<PhysicsSettingsAsset2D>(PhysicsSettingsAsset2D::kResourcePath);
  return asset ? asset->to_settings(engine) : PhysicsSettings2D{};
}

}  // namespace engine
