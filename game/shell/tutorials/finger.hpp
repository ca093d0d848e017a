#pragma once

#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/shell/tutorials/finger_animations.hpp"
#include "skeleton/skeleton_animation.hpp"

namespace KWO_Tutorials {

// The pooled animated hand: available (inactive, in the pool) or occupied by
// one tutorial, shown or hidden.
class Finger : public engine::Script {
 public:
  engine::Ref<engine::skeleton::SkeletonAnimation> skeleton;
  bool avaliable = true;

  void Show();
  void Hide();
  // Skeleton time scale 0 or 1.
  void Pause();
  void Resume();
  void Ocupy();
  // Available and inactive, while the object still exists.
  void Release();
  bool isAvaliable() const { return avaliable; }
  void SetAnimation(FingerAnimations anim, FingerAnimations anim2 = FingerAnimations::None,
                    bool loop = false);
  void SetAnimation(std::string_view anim, std::string_view anim2 = {}, bool loop = false);
};

}  // namespace KWO_Tutorials
