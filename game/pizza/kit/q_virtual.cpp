/*
 * Wraps the tween library's factories so that each tween made through them is also recorded in one
 * shared set. Callers get the tween back and can configure or kill it themselves, while KillAll
 * ends whatever is still running in one go. Tweens created directly with the library are unknown
 * to it unless passed to AddToQueue.
 */
#include "game/pizza/kit/q_virtual.hpp"

#include <vector>

#include "engine/core/engine.hpp"
#include "game/pizza/kit/custom_utils.hpp"

namespace Game::Scripts::Vorlo::QVirtual {

namespace {

struct State {
  explicit State(engine::Engine&) {}
  std::unordered_set<engine::tw::Tween> tweenQueue;
};

}  // namespace

std::unordered_set<engine::tw::Tween>& TweenQueue() {
  return engine::Engine::current().module_state<State>().tweenQueue;
}

// The set holds a tween once however often it is added. Returning it lets the factories below
// register and hand over in one expression.
engine::tw::Tween AddToQueue(engine::tw::Tween tween) {
  TweenQueue().insert(tween);
  return tween;
}

engine::tw::Tween DelayedCall(float delay, engine::tw::Callback callback, bool ignoreTimeScale) {
  return AddToQueue(engine::tw::delayed_call(delay, std::move(callback), ignoreTimeScale));
}

engine::tw::Tween DoMove(const engine::Ref<engine::Transform>& transform, engine::Vector3 endPosition,
                         float duration, bool snapping) {
  return AddToQueue(engine::tw::move(transform, endPosition, duration).snapping(snapping));
}

engine::tw::Tween DoPath(const engine::Ref<engine::Transform>& transform, std::span<const engine::Vector3> path,
                         float duration, engine::tw::PathType pathType, engine::tw::PathMode pathMode,
                         int /*resolution*/, std::optional<engine::Color> /*gizmoColor*/) {
  return AddToQueue(engine::tw::path(transform, path, duration, pathType, pathMode));
}

engine::tw::Tween DoLocalMoveX(const engine::Ref<engine::Transform>& transform, float endValue, float duration,
                               bool snapping) {
  return AddToQueue(engine::tw::local_move_x(transform, endValue, duration).snapping(snapping));
}

// Leaves the entry in the set; KillAll later passes over it because it is no longer active.
void KillTween(engine::tw::Tween tween, bool complete) { CustomUtils::KillTween(tween, complete); }

void KillAll() {
  auto& queue = TweenQueue();
  // Killing may run callbacks that register new tweens: walk a copy.
  const std::vector<engine::tw::Tween> tweens(queue.begin(), queue.end());
  for (engine::tw::Tween tween : tweens) {
    // Checked at the moment of each kill, since a callback run by an earlier kill may already have
    // ended this tween.
    if (tween.is_active()) tween.kill(false);
  }
  queue.clear();
}

}  // namespace Game::Scripts::Vorlo::QVirtual
