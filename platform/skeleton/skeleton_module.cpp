#include "skeleton/skeleton_module.hpp"

#include "engine/core/contribution_table.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/data/json_asset_loader.hpp"
#include "engine/render/renderer.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"

namespace engine::skeleton {

namespace {

void register_skeleton_types() {
  register_component<SkeletonAnimation, Renderer>(
      {.short_name = "SkeletonAnimation", .full_name = "Skeleton.SkeletonAnimation", .module = "skeleton"});
  describe<SkeletonAnimation>()
      .field("skeleton_data", &SkeletonAnimation::skeleton_data)
      .field("initial_skin", &SkeletonAnimation::initial_skin)
      .field("initial_animation", &SkeletonAnimation::initial_animation)
      .field("loop", &SkeletonAnimation::loop)
      .field("time_scale", &SkeletonAnimation::time_scale);
  register_component<BoneFollower>(
      {.short_name = "BoneFollower", .full_name = "Skeleton.BoneFollower", .module = "skeleton"});
  describe<BoneFollower>()
      .field("skeleton", &BoneFollower::skeleton)
      .field("bone_name", &BoneFollower::bone_name);
}

}  // namespace

void register_skeleton_module() {
  register_skeleton_types();
  ContributionTable<AssetLoader>::instance().add(json_asset_loader(
      ".skeleton.json", "Skeleton",
      [](std::string_view json, const std::string&, AssetResolver& resolver) { return SkeletonData::parse(json, resolver); }));
}

}  // namespace engine::skeleton
