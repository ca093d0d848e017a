#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/shell/kit/pool_manager.hpp"
#include "service/content/audio/playing_sound.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "tween/tween.hpp"

namespace Forvantel::Assets::GameData::Scripts::Cooking::Cutting {

// The rolled dough shows the dotted outline of the pizza's shape; the child
// taps its dots in order (the current one blinks), then a knife cuts along
// the whole outline and the cut shape replaces the plain dough.
class CookingCuttingController : public engine::Script {
 public:
  // The dots of one dough form, authored around the dots' centre.
  struct Pizza {
    struct Dot {
      // Only active dots are tapped; the others shape the outline and the knife's path.
      bool isActive = true;
      engine::Vector3 position;
    };

    std::int32_t doughID = 0;
    std::vector<Dot> dots{{true, {0, 0, 0}}, {true, {1, 1, 0}}, {true, {-1, 1, 0}}};
  };

  // Half the side of the square around a dot in which a tap counts.
  static constexpr float POSITION_OFFSET = 0.99F;
  // Authored dots lie on 1/1.25 of the outline.
  static constexpr float DotsSpread = 1.25F;
  static constexpr float DotZ = -0.0003F;
  static constexpr float BlinkDuration = 0.5F;
  static constexpr float KnifeMoveDuration = 0.5F;
  static constexpr float KnifePathDuration = 6.0F;
  static constexpr float FadeDuration = 0.5F;
  static constexpr float DoughFadeInDuration = 1.0F;
  static constexpr float PlainDoughOffDelay = 1.0F;

  engine::Event<> OnCuttingComplete;
  engine::Event<> OnDotEnabled;

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> dotsCenter;
  std::vector<Pizza> doughDatabase;
  std::shared_ptr<::PizzasDatabase> pizzaDatabase;
  std::string dotPoolName = "PizzaDot";
  engine::Ref<engine::SpriteRenderer> doughSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> selectedDoughSpriteRenderer;
  engine::Ref<engine::Transform> knife;
  engine::Ref<engine::Transform> knifeDefaultPosition;
  engine::Ref<engine::Transform> knifeOutPosition;
  engine::Ref<engine::skeleton::SkeletonAnimation> knifeAnimation;
  std::string knifeIdleAnimation = "idle";
  std::string knifeCutAnimation = "cut";
  engine::Vector3 scaleDot3{1.3F, 1.3F, 1.3F};

  bool IsActive() const { return _isActive; }
  void IsActive(bool value) { _isActive = value; }
  const std::vector<Pizza>& DoughDatabase() const { return doughDatabase; }
  const std::shared_ptr<::PizzasDatabase>& PizzasDatabase() const { return pizzaDatabase; }
  const engine::Ref<engine::SpriteRenderer>& DoughSpriteRenderer() const { return doughSpriteRenderer; }
  int CurrentDotId() const { return currentDotId; }
  bool IsEnded() const { return isEnded; }
  // The world positions of the active dots, in order.
  const std::vector<engine::Vector3>& Dots() const { return dots; }

  void update() override;
  void on_disable() override;

  // Finds the chosen pizza in the database; false without a database (an
  // unknown id fails inside FindPizza).
  bool Initiate();
  // Fades the plain dough in and lays the dots out.
  void StartCutting();
  bool InitPizza();
  // The current dot's x and y, or zero before there are dots.
  engine::Vector2 GetActiveDotPosition() const;
  void HideDough();
  void MoveKnifeOut();
  void ResetDots();
  void EnableDot(int dotId);
  void NextDot();
  // The pointer strictly inside the square around the current dot.
  bool CanDrawNextDot() const;
  void Win();

 private:
  // The pool is looked up by name at each use, so a pool manager that is
  // gone, or a name without a pool, behaves as an empty pool.
  KWO::Pool* DotPool() const;
  void KillBlink();
  void SetCurrentDotTapped();
  void SetKnifeAnimation(const std::string& name, bool loop);
  void StartKnifePath();
  void OnKnifeWaypoint();
  void OnKnifePathEnd();

  bool _isActive = false;
  int doughId = -1;
  int currentDotId = -1;
  engine::tw::Tween currentSequence;
  engine::Ref<engine::SpriteRenderer> currentSpriteRenderer;
  std::vector<engine::Ref<engine::SpriteRenderer>> dotsObjects;
  std::vector<engine::Vector3> dots;
  // Every dot of the record, the knife's path.
  std::vector<engine::Vector3> _pathPoints;
  int _pathIndex = 0;
  bool isEnded = false;
  KWO::Audio::PlayingSound cutSoundSource;
  std::optional<::Pizza> pizza;
};

}  // namespace Forvantel::Assets::GameData::Scripts::Cooking::Cutting
