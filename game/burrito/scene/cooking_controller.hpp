#pragma once

#include <string_view>

#include "engine/core/ref.hpp"
#include "game/burrito/scene/base_scene_controller.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "tween/tw.hpp"

namespace Cooking {

class IngredientControllerBase;
class MultipleIngredientController;
class TortillaCooking;

// The burrito hub: runs its parts from the tortilla to the vegetables with
// the characters' lines and the hint finger, resumes the saved progress by
// fast-forwarding the finished steps, and sends the child to the side scenes.
class CookingController : public BaseSceneController {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<CookingController> Instance;
  };
  // The live hub controller, if any.
  static engine::Ref<CookingController> Instance();

  Skeleton _father;
  Skeleton _gubbo;
  engine::Ref<IngredientControllerBase> m_Tortilla;
  engine::Ref<IngredientControllerBase> m_Chili;
  engine::Ref<IngredientControllerBase> m_Beans;
  engine::Ref<IngredientControllerBase> m_Corn;
  engine::Ref<IngredientControllerBase> m_CornBowl;
  engine::Ref<IngredientControllerBase> m_PepperHolder;
  engine::Ref<MultipleIngredientController> _beans;
  engine::Ref<MultipleIngredientController> _corn;
  engine::Ref<MultipleIngredientController> _pepperHolder;
  engine::Ref<TortillaCooking> _tortillaCooking;
  engine::Ref<KWO::HelpFingerController> fingerController;
  engine::tw::Tween _tweenSound;
  int _indexStateGame = 0;
  int _stateCookingScene = 0;

  void start() override;

  void TortillaPart();
  void ChiliPart();
  void BeansPart();
  void CornGrainPart();
  void CornPart();
  void AddVegetableToTortilla();
  // 1: the corn was spread; 2: the vegetables were spread; others nothing.
  void NextPart(int index);
  void EndScene();
  // Jumps to the last part under a covered screen with an interstitial.
  void CookBurritos();
  float SayAndAnimate(std::string_view phrase, const Skeleton& mascot, const Skeleton& father);

 protected:
  void OnSceneDisable() override;

 private:
  float Say(std::string_view phrase) { return SayAndAnimate(phrase, _gubbo, _father); }
  void Later(float delay, engine::tw::Callback then) { _tweenSound = After(*this, delay, std::move(then)); }
  void ShowFinger(int target, engine::Vector3 offset = {});
  void SetStateCookingScene();
  void SlicingVegetablesPart();
  void SlicingMeat(int stage);
};

}  // namespace Cooking
