/*
 * Small scripts that keep, switch or destroy scene objects from engine callbacks. The deactivator
 * registers itself in the engine's module state, so its list can be switched through Instance. The
 * skip-button script hides its canvas in awake, and start then launches a coroutine that shows it
 * again.
 */
#include "game/shell/kit/scene_objects_kit.hpp"

#include "engine/core/coroutine.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace KWO {

void DontDestroyMe::awake() { object().engine().dont_destroy_on_load(object()); }

engine::Ref<SceneGameobjectsDeactivator> SceneGameobjectsDeactivator::Instance() {
  return engine::Engine::current().module_state<State>().Instance;
}

void SceneGameobjectsDeactivator::awake() {
  object().engine().module_state<State>().Instance = ref_as<SceneGameobjectsDeactivator>();
  SetActiveAll(true);
}

void SceneGameobjectsDeactivator::SetActiveAll(bool newState) {
  for (const auto& listed : _listGO) {
    if (listed) listed->set_active(newState);
  }
}

namespace {

engine::Coroutine ActivateAfter(engine::Ref<engine::SceneObject> target, float seconds) {
  engine::Yield wait = engine::wait_seconds(seconds);
  co_yield wait;
  // The handle is tested after the wait because the canvas may be unset or gone by then.
  if (target) target->set_active(true);
}

}  // namespace

void ActivatorSkipButtons::awake() {
  if (skipCanvas) skipCanvas->set_active(false);
}

void ActivatorSkipButtons::start() { start_routine(engine::routine(ActivateAfter(skipCanvas, waitingTime))); }

void IsVisibleBubble::update() {
  const auto* sprite = object().get_component<engine::SpriteRenderer>();
  // An object without a sprite renderer is left alone.
  if (sprite != nullptr && !sprite->is_visible()) object().engine().destroy(object());
}

void CollisionObjectDestroyer::on_collision_enter_2d(const engine::Collision2D& collision) {
  if (collision.other_object) object().engine().destroy(*collision.other_object);
}

}  // namespace KWO
