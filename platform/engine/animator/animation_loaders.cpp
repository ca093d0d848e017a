/*
 * Ties the animation asset types to the file suffixes they are loaded from, and publishes those
 * loaders together with the animatable properties in one registration call.
 */
#include "engine/animator/animation_loaders.hpp"

#include "engine/animator/animatable_properties.hpp"
#include "engine/animator/animation_clip.hpp"
#include "engine/animator/animator_controller.hpp"
#include "engine/core/contribution_table.hpp"
#include "engine/data/json_asset_loader.hpp"
#include "engine/render/animatable_render_properties.hpp"

namespace engine {

namespace {

AssetLoader controller_loader() {
  return json_asset_loader(".controller.json", "Animator controller",
                           [](std::string_view json, const std::string& path, AssetResolver& resolver) {
                             return AnimatorController::parse(json, resolver, path);
                           });
}

AssetLoader clip_loader() {
  return json_asset_loader(".anim.json", "Animation clip",
                           [](std::string_view json, const std::string&, AssetResolver& resolver) {
                             return AnimationClip::parse(json, resolver);
                           });
}

}  // namespace

void register_animation_module() {
  // Properties come before the loaders because parsing a clip looks them up: a discrete asset key
  // whose property is not yet registered would end up with a null asset.
  register_core_animatable_properties();
  register_render_animatable_properties();
  auto& loaders = ContributionTable<AssetLoader>::instance();
  loaders.add(controller_loader());
  loaders.add(clip_loader());
}

}  // namespace engine
