/*
 * Gives an object a single countdown that each update() shortens; setting it again while it runs
 * replaces time and action on the same component.
 */
#include "game/rolls/path/cooltimer.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"

namespace Tq7 {

Cooltimer& Cooltimer::Set(engine::Component& owner, float seconds, std::function<void()> action) {
  engine::SceneObject& object = owner.object();
  auto* timer = object.get_component<Cooltimer>();
  if (timer == nullptr) timer = &object.add_component<Cooltimer>();
  timer->cooltime = seconds;
  timer->onFinished = std::move(action);
  return *timer;
}

void Cooltimer::update() {
  cooltime = std::max(cooltime - object().engine().time().smooth_delta_time(), 0.0F);
  if (cooltime > 0) return;
  // The action is moved to a local first, so the call after destroy() uses no member of the timer.
  const std::function<void()> finished = std::exchange(onFinished, nullptr);
  object().engine().destroy(*this);
  if (finished) finished();
}

}  // namespace Tq7
