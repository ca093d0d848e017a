#pragma once

#include <memory>
#include <optional>

#include "engine/core/coroutine.hpp"
#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/classic/jam/cooking/kitchen_objects.hpp"
#include "game/classic/jam/gubbo.hpp"
#include "game/classic/jam/sorting/jar.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Transform;
}

namespace JamRecipe::Cooking {

// The stove scene: the jar's fruits are washed in the colander, go into the
// saucepan with sugar and two glasses of water, boil on the fire while the
// spoon stirs and the clock runs; then the canning scene follows. Each step
// is one tap on the one kitchen object whose tap collider is enabled.
class JamCookingController : public engine::Script {
 public:
  static constexpr int kStirs = 2;
  static constexpr float kStirTime = 3;
  static constexpr float kShakeTime = 5;

  engine::Ref<Colander> colander;
  engine::Ref<Sugar> sugar;
  engine::Ref<Jug> jug;
  engine::Ref<Glass> glass;
  engine::Ref<Timer> timer;
  engine::Ref<Valve> valve;
  engine::Ref<Saucepan> saucepan;
  engine::Ref<engine::ParticleSystem> fire;
  engine::Ref<Gubbo> gubbo;
  engine::Ref<engine::Transform> gubboPosition;
  engine::Ref<engine::Transform> gubboPosition1;
  engine::Ref<engine::Transform> gubboPosition2;
  // The template of the jar for a start without the sorting scene's jar.
  std::shared_ptr<engine::Template> jarTemplate;
  engine::Ref<engine::Transform> jarStartPosition;

  engine::Ref<Sorting::Jar> jar;
  engine::Ref<engine::Camera> mainCamera;
  bool isTapAllow = false;
  bool isSwipeAllow = false;
  bool isFruitsWashed = false;
  int _spoonTapCount = 0;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);
  void OnDrag(const engine::gestures::Drag& drag);
  void OnDragEnd(const engine::gestures::Drag& drag);

  engine::Coroutine Begin();
  engine::Coroutine DropFruit();
  engine::Coroutine WashFruits();
  engine::Coroutine DropToSaucepan();
  engine::Coroutine AddSuger();
  engine::Coroutine AddWaterGalss();
  engine::Coroutine AddWaterSaucepan();
  engine::Coroutine MakeJam();
  engine::Coroutine SpoonMix();
  engine::Coroutine FinishTimer();

 private:
  void Run(engine::Coroutine routine);
  bool IsPicked(const engine::SceneObject& picked, const TapTarget* target) const;

  classic::TouchStarts touch_starts_;
  std::optional<engine::Delegate<void(const engine::gestures::Drag&)>> drag_handler_;
  std::optional<engine::Delegate<void(const engine::gestures::Drag&)>> drag_end_handler_;
};

}  // namespace JamRecipe::Cooking
