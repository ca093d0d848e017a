/*
 * Short forms for frame time, animator states and objects looked up by name.
 */
#include "game/classic/kit/frame.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"

namespace classic {

float FrameTime() { return engine::Engine::current().time().delta_time(); }

void Play(const engine::Ref<engine::Animator>& animator, std::string_view state) {
  if (animator) animator->play(state);
}

void DestroyNamed(std::string_view name) {
  auto& engine = engine::Engine::current();
  // Only the one object that find returns is destroyed; others of the same name stay.
  if (auto* found = engine.find(name)) engine.destroy(*found);
}

void HideNamed(std::string_view name) {
  if (auto* found = engine::Engine::current().find(name)) found->set_active(false);
}

}  // namespace classic
