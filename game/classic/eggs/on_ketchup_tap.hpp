#pragma once

#include <optional>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/eggs/ketchup_bottle_handler.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Taps on the ketchup bottle of the egg table: each sends the bottle to a
// random free drop on the eggs, squeezes it and shows that drop; from
// `MinTapCount` drops on, the banner with the next button slides in.
class OnKetchupTap : public engine::Script {
 public:
  static constexpr engine::Vector3 kOverDropRotation{0, 0, -160};

  float MoveTime = 0.5F;
  engine::Ref<KetchupBottleHandler> ketchupBottleHandler;
  engine::Ref<engine::Transform> StandBySPot;
  int MaxTapCount = 5;
  int MinTapCount = 3;
  engine::Ref<engine::Transform> _spotStart;

  std::vector<engine::Ref<engine::SpriteRenderer>> _listKetchupParts;
  int _tapCount = 0;
  bool _isReady = false;
  engine::Ref<engine::SceneObject> _ketchupBottle;
  engine::Ref<engine::SceneObject> _ketchupBottleHolder;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);

 private:
  using TouchDelegate = engine::Delegate<void(const engine::gestures::TouchStart&)>;
  engine::Coroutine Drop(engine::Ref<engine::SpriteRenderer> drop);
  void Park();

  // The one delegate added on enable and removed on disable.
  std::optional<TouchDelegate> touch_handler_;
};
