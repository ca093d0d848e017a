#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "game/classic/jam/gubbo.hpp"
#include "game/classic/jam/sorting/fruit.hpp"
#include "game/classic/jam/sorting/jar.hpp"
#include "game/classic/jam/sorting/other.hpp"
#include "game/classic/jam/sorting/roach.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Transform;
}

namespace JamRecipe::Sorting {

// The first jam scene: each basket tap drops a wave of fruits and other
// things into the dish; tapped fruits hop into the jar, the rest goes into
// the bin; at 25 fruits the jar is carried to the stove scene.
class JamController : public engine::Script {
 public:
  static constexpr int kFruitsForJam = 25;
  static constexpr engine::Vector2 kDropForce{-4.2F, 1.2F};
  static constexpr float kItemGap = 0.1F;
  static constexpr float kBasketTime = 0.5F;
  static constexpr float kBasketTilt = 35;
  static constexpr float kDishTilt = -70;
  static constexpr int kRoachFrom = 60;
  // Others caught on the tipped dish are given up this long after the tip.
  static constexpr float kClearDishPatience = 4;

  engine::Ref<Gubbo> gubbo;
  engine::Ref<Roach> madRoach;
  engine::Ref<engine::BoxCollider2D> trash;
  engine::Ref<Jar> jar;
  engine::Ref<engine::Transform> basket;
  engine::Ref<engine::Transform> basketDropPosition;
  engine::Ref<engine::Transform> spawnPoint;
  std::shared_ptr<engine::Template> fruitPref;
  std::shared_ptr<engine::Template> otherPref;
  std::vector<std::shared_ptr<engine::Sprite>> friutSprites;
  std::vector<std::shared_ptr<engine::Sprite>> othersSprites;
  engine::Ref<engine::Transform> dish;
  engine::Ref<engine::Transform> dishtDropPosition;
  engine::Ref<engine::BoxCollider2D> dishCollider;

  engine::Ref<engine::BoxCollider2D> basketCollider;
  std::vector<engine::Ref<Fruit>> fruitsInDish;
  std::vector<engine::Ref<Other>> otherInDish;
  int fruitCount = 0;
  engine::Ref<engine::Camera> mainCamera;
  bool isTapAllow = false;
  bool firstGame = true;

  void start() override;
  void on_enable() override;
  void on_disable() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);
  engine::Coroutine StartSpeak();
  engine::Coroutine SpawnItems();
  engine::Coroutine ClearDish();
  void OnMoveToJar(Fruit& fruit);
  void OnMissFruit(Fruit& fruit);
  void OnOtherDestroy(Other& other);

 private:
  void SpawnItem(bool fruit);
  // The end-of-wave checks once no fruit is left in the dish.
  void CheckWaveEnd();
  void EndScene();
  void CameraBack();

  classic::TouchStarts touch_starts_;
  std::optional<engine::Delegate<void(Fruit&)>> move_to_jar_handler_;
  std::optional<engine::Delegate<void(Fruit&)>> miss_fruit_handler_;
  std::optional<engine::Delegate<void(Other&)>> other_destroy_handler_;
  engine::RoutineHandle spawning_;
};

}  // namespace JamRecipe::Sorting
