/*
 * Shows, freezes and animates the tutorial hand, and keeps the flag that tells whether it is free.
 */
#include "game/shell/tutorials/finger.hpp"

#include "engine/core/scene_object.hpp"
#include "game/shell/tutorials/finger_utils.hpp"

namespace KWO_Tutorials {

void Finger::Show() {
  object().set_active(true);
}

void Finger::Hide() {
  object().set_active(false);
}

void Finger::Pause() {
  if (skeleton) skeleton->time_scale = 0;
}

void Finger::Resume() {
  if (skeleton) skeleton->time_scale = 1;
}

// Only marks the finger as taken; showing it is a separate call.
void Finger::Ocupy() {
  avaliable = false;
}

void Finger::Release() {
  // A tutorial may release its finger after the object was destroyed, when object() must not be
  // touched.
  if (is_destroyed()) return;
  avaliable = true;
  object().set_active(false);
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
  SetAnimation(engine::enum_name(anim), engine::enum_name(anim2), loop);
}

void Finger::SetAnimation(std::string_view anim, std::string_view anim2, bool loop) {
  FingerUtils::SetSkeletonAnimation(skeleton, anim, anim2, loop);
}

}  // namespace KWO_Tutorials
