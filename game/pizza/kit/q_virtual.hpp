#pragma once

#include <optional>
#include <span>
#include <unordered_set>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Vorlo {

// The kitchen's registry of tweens: every tween made here stays in the set,
// finished or not, until KillAll (the kitchen's end). The set lives in the
// engine's module state for the application's life.
namespace QVirtual {

std::unordered_set<engine::tw::Tween>& TweenQueue();

engine::tw::Tween DelayedCall(float delay, engine::tw::Callback callback, bool ignoreTimeScale);
engine::tw::Tween DoMove(const engine::Ref<engine::Transform>& transform, engine::Vector3 endPosition,
                         float duration, bool snapping);
// The library follows a path exactly, so `resolution` (the sampling of curved
// paths) and the editor's gizmo colour change nothing.
engine::tw::Tween DoPath(const engine::Ref<engine::Transform>& transform, std::span<const engine::Vector3> path,
                         float duration, engine::tw::PathType pathType, engine::tw::PathMode pathMode,
                         int resolution, std::optional<engine::Color> gizmoColor = std::nullopt);
engine::tw::Tween DoLocalMoveX(const engine::Ref<engine::Transform>& transform, float endValue, float duration,
                               bool snapping);
engine::tw::Tween AddToQueue(engine::tw::Tween tween);
// Kills the tween (completing it first when asked) when it is still active; it stays in the set.
void KillTween(engine::tw::Tween tween, bool complete);
// Kills every still-active tween of the set without completing it, then empties the set.
void KillAll();

}  // namespace QVirtual

}  // namespace Game::Scripts::Vorlo
