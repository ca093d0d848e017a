/*
 * Layers pause handling, a failed-drop count and throttled activity reports over the base drag.
 * The three drag handlers run the base step first and then PlayerIsActive. CheckDragEnd updates
 * the count that the next OnDragStart reads to choose the aim.
 */
#include "game/pizza/drag/simple_drag_n_drop.hpp"

#include "engine/core/engine.hpp"
#include "game/pizza/kit/player_activity.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace Game::Scripts::Helpers {

void SimpleDragNDrop::awake() {
  DragNDrop3SSimple::awake();
  // Taken once here because OnDragStart overwrites showAim.
  _defaultShowAim = showAim;
  KWO::PauseManager::OnPause() += KWO::Bind(this, &SimpleDragNDrop::OnPause);
}

void SimpleDragNDrop::on_destroy() {
  DragNDrop3SSimple::on_destroy();
  KWO::PauseManager::OnPause() -= KWO::Bind(this, &SimpleDragNDrop::OnPause);
}

void SimpleDragNDrop::OnDragStart() {
  // One failed drop gives 1 > 0 and shows the aim; a successful drop resets the count to 0, so the
  // next drag starts without it.
  if (_defaultShowAim && divideBy2N5Aim) showAim = _triesToDrop > NumberOfUnsuccessfulAttemptsBeforeAiming;
  DragNDrop3SSimple::OnDragStart();
  PlayerIsActive();
}

void SimpleDragNDrop::OnDrag(engine::Vector2 point) {
  DragNDrop3SSimple::OnDrag(point);
  PlayerIsActive();
}

void SimpleDragNDrop::OnDragEnd() {
  DragNDrop3SSimple::OnDragEnd();
  PlayerIsActive();
}

void SimpleDragNDrop::CheckDragEnd(bool success) {
  DragNDrop3SSimple::CheckDragEnd(success);
  _triesToDrop = success ? 0 : _triesToDrop + 1;
}

void SimpleDragNDrop::PlayerIsActive() {
  if (!isActive || !checkPlayerActivity) return;
  // The countdown moves only inside these calls, so time between drags does not shorten it.
  _lastPlayerActivity -= static_cast<float>(object().engine().time().delta_time());
  if (_lastPlayerActivity > 0.0F) return;
  _lastPlayerActivity = PlayerActivityDelay;
  Vorlo::PlayerActivity::OnPlayerActive();
}

void SimpleDragNDrop::OnPause(bool isPaused) {
  if (isPaused) {
    _currentActiveValue = isActive;
    isActive = false;
    return;
  }
  if (IsDragging) OnRestorePosition();
  isActive = _currentActiveValue;
}

}  // namespace Game::Scripts::Helpers
