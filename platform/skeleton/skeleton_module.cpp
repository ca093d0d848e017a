/*
 * Makes the skeleton components and their data format known to the engine. Component types are
 * registered along with the fields they expose, and then a loader joins the asset loader table so
 * that skeleton JSON is read by SkeletonData::parse.
 */
#include "skeleton/skeleton_module.hpp"

#include "engine/core/contribution_table.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/data/json_asset_loader.hpp"
#include "engine/render/renderer.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"
#include "skeleton/skeleton_graphic.hpp"

namespace engine::skeleton {

namespace {

// Describes the fields that both skeleton players share, so a new common field needs adding only
// here. The description is returned so that a caller can chain fields of its own, as the graphic
// does with pixels_per_unit.
template <class T>
Describe<T> describe_player() {
  Describe<T> fields = describe<T>();
  fields.field("skeleton_data", &T::skeleton_data)
      .field("initial_skin", &T::initial_skin)
      .field("initial_animation", &T::initial_animation)
      .field("loop", &T::loop)
      .field("time_scale", &T::time_scale);
  return fields;
}

void register_skeleton_types() {
  register_component<SkeletonAnimation, Renderer>(
      {.short_name = "SkeletonAnimation", .full_name = "Skeleton.SkeletonAnimation", .module = "skeleton"});
  describe_player<SkeletonAnimation>();
  register_component<SkeletonGraphic, ui::Graphic>(
      {.short_name = "SkeletonGraphic", .full_name = "Skeleton.SkeletonGraphic", .module = "skeleton"});
  describe_player<SkeletonGraphic>().field("pixels_per_unit", &SkeletonGraphic::pixels_per_unit);
  // No base is named because BoneFollower derives directly from Component.
  register_component<BoneFollower>(
      {.short_name = "BoneFollower", .full_name = "Skeleton.BoneFollower", .module = "skeleton"});
  describe<BoneFollower>()
      .field("skeleton", &BoneFollower::skeleton)
      .field("bone_name", &BoneFollower::bone_name);
}

}  // namespace

void register_skeleton_module() {
  register_skeleton_types();
  // The loader ignores its second argument and lets errors from parse pass to its caller.
  ContributionTable<AssetLoader>::instance().add(json_asset_loader(
      ".skeleton.json", "Skeleton",
      [](std::string_view json, const std::string&, AssetResolver& resolver) { return SkeletonData::parse(json, resolver); }));
}

}  // namespace engine::skeleton
