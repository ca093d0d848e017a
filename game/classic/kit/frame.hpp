#pragma once

#include <string_view>

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"

// Small helpers of the classic kitchen's scenes.
namespace classic {

// This frame's scaled time.
float FrameTime();

// Plays the state on the animator, when it still lives.
void Play(const engine::Ref<engine::Animator>& animator, std::string_view state);

// The first active object of that name is destroyed (at the end of the frame) or hidden, when there is one.
void DestroyNamed(std::string_view name);
void HideNamed(std::string_view name);

}  // namespace classic
