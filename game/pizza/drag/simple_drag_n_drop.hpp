#pragma once

#include "game/pizza/drag/drag_n_drop_3s_simple.hpp"

namespace Game::Scripts::Helpers {

// The base of the kitchen's tools: input stops while the game is paused (a
// drag under way goes back on resume), an aim may wait for a failed drop,
// and dragging tells the idle tips, at most once per 2 s, that the child is
// active.
class SimpleDragNDrop : public Vorlo::DragNDrop3SSimple {
 public:
  static constexpr int NumberOfUnsuccessfulAttemptsBeforeAiming = 0;
  static constexpr float PlayerActivityDelay = 2.0F;

  bool checkPlayerActivity = true;
  bool divideBy2N5Aim = false;

  int TriesToDrop() const { return _triesToDrop; }

  void awake() override;
  void on_destroy() override;
  void OnDragStart() override;
  void OnDrag(engine::Vector2 point) override;
  void OnDragEnd() override;
  void CheckDragEnd(bool success) override;

  void PlayerIsActive();
  void SetCheckPlayerActivity(bool value) { checkPlayerActivity = value; }
  void OnPause(bool isPaused);

 private:
  float _lastPlayerActivity = 0.0F;
  int _triesToDrop = 0;
  bool _defaultShowAim = false;
  bool _currentActiveValue = false;
};

}  // namespace Game::Scripts::Helpers
