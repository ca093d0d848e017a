#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

// The older jam sorting scene: each basket tap drops a wave of ten items
// (three in ten of them others) into the dish; tapped fruits hop into the
// jar, the bin takes the others; at 25 fruits the jar goes to the stove.
class Jam : public engine::Script {
 public:
  enum class Actions { Basket = 0, DropFruit = 1 };
  static constexpr int kFruits = 25;
  static constexpr int kWave = 10;

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<Jam> Instance;
    Actions Action = Actions::Basket;
  };
  static State& Statics();

  std::vector<std::shared_ptr<engine::Template>> FruitList;
  std::vector<std::shared_ptr<engine::Template>> OtherList;
  std::vector<engine::Ref<engine::Transform>> PointList;
  std::vector<engine::Ref<engine::Transform>> PointToBank;
  engine::Ref<engine::SceneObject> basket;
  engine::Ref<engine::SceneObject> Dish;
  engine::Ref<engine::SceneObject> Bank;
  engine::Ref<engine::SceneObject> Tarakan;
  engine::Ref<engine::SceneObject> Bin;

  engine::Ref<engine::SceneObject> Fruit;
  engine::Ref<engine::SceneObject> Other;
  bool ActiveDrop = false;
  bool IsTarakanKill = false;
  bool IsOther = true;
  bool IsEarly = false;
  bool IsGood = false;
  bool IsStartSound = false;
  bool IsEnd = false;
  int countObj = 0;
  int countFruit = 0;
  int allfruit = 0;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);
  bool DishHolds(const char* tag) const;
  // A fruit reached the jar.
  void FruitInJar();
  // The camera back to the pose the scene started with.
  static void CameraBack();

 private:
  engine::Coroutine Drop();
  void DropItem();
  void BasketBack();
  void EndWave();
  void DishTest();
  void SayUnlessStarted(const char* line, std::function<void()> then);
  classic::TouchStarts touch_starts_;
};
