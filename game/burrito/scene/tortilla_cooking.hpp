#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "game/burrito/scene/tutorial_events.hpp"
#include "tween/tw.hpp"

namespace Cooking {

class CookMeatController;
class TortillaController;

// The hub's table: hands each tap to the tapped ingredient, holds the
// table's objects and runs the last part (fried meat and folding).
class TortillaCooking : public engine::Script, public TutorialEvents<TortillaCooking> {
 public:
  enum class Phase : std::int32_t { tortilla = 0, chilli = 1, beans = 2, corn = 3, meat = 4, peper = 5, knife = 6 };

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<TortillaCooking> Instance;
  };
  static engine::Ref<TortillaCooking> Instance();

  Skeleton _father;
  Skeleton _gubbo;
  engine::Ref<IngredientControllerBase> tortilla;
  engine::Ref<IngredientControllerBase> chilli;
  engine::Ref<IngredientControllerBase> guacamole;
  engine::Ref<IngredientControllerBase> beansBank;
  engine::Ref<IngredientControllerBase> cornBowl;
  engine::Ref<IngredientControllerBase> meat;
  engine::Ref<IngredientControllerBase> peper;
  engine::Ref<IngredientControllerBase> knife;
  engine::Ref<engine::SceneObject> _corn;
  engine::Ref<engine::SceneObject> _bowlWithPepper;
  engine::Ref<CookMeatController> m_CookMeat;
  std::vector<std::shared_ptr<engine::Sprite>> m_AllMeatSprites;
  engine::Ref<TortillaController> m_TortillaController;
  engine::Ref<KWO::HelpFingerController> fingerController;
  engine::Ref<engine::Transform> platePosition;
  Phase currentPhase = Phase::tortilla;
  engine::tw::Tween _tweenSound;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;

  void ActiveCornWithPepper();
  void ActiveBowlWithPepper();
  float SayAndAnimate(std::string_view phrase);
  // The last part: the fried-meat bowl replaces the meat, the folding
  // tortilla replaces the flat one.
  void LastScene();
  void MeatComplete();
  void Finish();
  // Makes the current phase's ingredient executable and moves to the next.
  void NextPhase();

 private:
  void OnTap(engine::Ref<engine::SceneObject> picked);
};

}  // namespace Cooking
