#pragma once

#include <string>

#include "engine/render/renderer.hpp"
#include "skeleton/skeleton_player.hpp"

namespace engine::skeleton {

// The world skeleton: poses a skeleton instance from its animation state and
// draws its region attachments in slot order as one renderer in the world
// sort, through the object's whole world matrix.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
 public:
  Bounds bounds() const override;
  bool has_content() const override;
  const char* kind() const override { return "skeleton"; }
  void build(render::BatchBuilder& builder) const override;

  const Component& player_component() const override { return *this; }
  void awake() override;
  void on_destroy() override;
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
