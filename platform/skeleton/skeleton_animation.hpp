#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/renderer.hpp"
#include "skeleton/animation_state.hpp"
#include "skeleton/skeleton.hpp"

namespace engine::skeleton {

// The world skeleton: poses a skeleton instance from its animation state and
// draws its region attachments in slot order as one renderer in the world
// sort, through the object's whole world matrix.
class SkeletonAnimation : public Renderer {
 public:
  std::shared_ptr<SkeletonData> skeleton_data;
  std::string initial_skin;       // empty: the default skin
  std::string initial_animation;  // empty: none
  bool loop = false;
  float time_scale = 1;  // 0 pauses

  // Builds the skeleton and its state when it has none yet; harmless again.
  void initialize();
  bool valid() const { return state_ != nullptr; }
  Skeleton* skeleton() { return skeleton_.get(); }
  const Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() { return state_.get(); }

  // State update, pose and world transform for dt (scaled seconds).
  void update_pose(float dt);

  Bounds bounds() const override;
  bool has_content() const override;
  const char* kind() const override { return "skeleton"; }
  void build(render::BatchBuilder& builder) const override;

  void awake() override;
  void on_destroy() override;

 private:
  template <class Visit>
  void for_each_quad(Visit&& visit) const;

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

// Follows a bone of a skeleton: after the skeletons updated and delivered
// their events, copies the bone's world x, y onto this object's position
// (z, rotation and scale untouched). A missing bone warns once.
class BoneFollower : public Component {
 public:
  Ref<SkeletonAnimation> skeleton;
  std::string bone_name;

  void follow();

  void awake() override;
  void on_destroy() override;

 private:
  std::string warned_for_;
};

}  // namespace engine::skeleton
