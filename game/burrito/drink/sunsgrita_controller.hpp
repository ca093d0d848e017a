/*
 * Declares the drink scene as a chain of stages that is moved on by calling Action with a Stage.
 * Traffic with the fruits runs both ways: a tapped fruit finds the controller through Instance,
 * asks TakeVegetable how long its flight lasts and HandOf where to fly, while the OnActivate and
 * OnPressVegetable events carry news from the scene to their subscribers. The hand transforms, the
 * fruit lists, the counters and the take times are the state the stages share.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "game/burrito/drink/drink_types.hpp"
#include "game/burrito/scene/base_scene_controller.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "game/shell/tutorials/tutorial_handler.hpp"
#include "service/core/events/safe_event.hpp"
#include "skeleton/animation_state.hpp"
#include "tween/tw.hpp"

namespace Cooking {

class OtherIngradientScript;
class SpatulaScript;
class VegetableForSunsgritaScript;

// The fruit-drink scene: an opening dialogue, then a fixed chain of stages
// driven by the lines, the taps on the fruits, the further ingredients and
// the spatula, and the father's animation ends; the last stage returns to
// the hub.
class SunsgritaController : public BaseSceneController {
 public:
  // Separate from the component itself, with the same engine-taking constructor as the State that
  // VegetableForSunsgritaScript hands to module_state.
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<SunsgritaController> Instance;
    KWO::SafeEvent<void()> OnActivate;
    KWO::SafeEvent<void(SunsgritaVegetables)> OnPressVegetable;
  };
  // A tapped fruit dereferences the result without a null test, so the instance has to be in place
  // before any fruit is armed.
  static engine::Ref<SunsgritaController> Instance();
  // The further ingredients become tappable.
  static KWO::SafeEvent<void()>& OnActivate();
  // Juice of that fruit splashes.
  static KWO::SafeEvent<void(SunsgritaVegetables)>& OnPressVegetable();

  static constexpr int m_MaxJuceStep = 5;

  Skeleton m_Father;
  Skeleton m_Gubbo;
  Skeleton m_Pig;
  Skeleton m_Fox;
  Skeleton m_Raccoon;
  engine::Ref<engine::Transform> m_FatherTomatoTransform;
  engine::Ref<engine::Transform> m_FatherOrangeTransform;
  engine::Ref<engine::Transform> m_FatherLimeTransform;
  engine::Ref<engine::Transform> m_IngradientTransform;
  engine::Ref<engine::Transform> m_TomatoJuce;
  engine::Ref<engine::Transform> m_OrangeJuce;
  engine::Ref<engine::Transform> m_LimeJuce;
  engine::Ref<engine::Transform> m_UpperJucePosition;
  engine::Ref<engine::ParticleSystem> m_Splash;
  engine::Ref<engine::ParticleSystem> m_SplashDirection;
  engine::Ref<SpatulaScript> m_Spatula;
  engine::Ref<engine::SceneObject> _products;
  std::vector<std::shared_ptr<engine::Material>> m_SplashMaterial;
  std::vector<engine::Ref<VegetableForSunsgritaScript>> m_Tomatoes;
  std::vector<engine::Ref<VegetableForSunsgritaScript>> m_LimeAndOrange;
  std::vector<engine::Ref<OtherIngradientScript>> m_OtherIngradient;
  engine::Ref<KWO::TutorialHandler> _tutorialHandler;
  engine::Ref<KWO::HelpFingerController> fingerController;

  int m_CountJuceStep = 0;
  int m_CountTomato = 0;
  int m_CountLimeAndOrange = 0;
  int m_CountIngradients = 0;
  // One take time for each kind of fruit, zero until it is set. Zero matters to a fruit: a flight
  // of 0 seconds or less puts it straight at the hand and hides it, with no tween.
  float m_TimeEventTakeTomato = 0;
  float m_TimeEventTakeOrange = 0;
  float m_TimeEventTakeLime = 0;
  float m_StartLifeTimeDirectionSplash = 0;
  engine::Vector3 m_StartJucePosition;
  engine::tw::Tween _tweenSound;
  SunsgritaVegetables m_CurrentType = SunsgritaVegetables::Orange;

  void start() override;

  // The opening dialogue's step 0 to 4.
  void Sunsgrita(int step);
  void Action(Stage stage);
  // The father takes the fruit; the seconds until it is in his hand.
  float TakeVegetable(SunsgritaVegetables type);
  void CompleteCurrentIngradient();
  void VisibleProducts(bool visible);
  void StartAction() { Action(Stage::Action1); }
  void SpatulaComplite() { Action(Stage::Action14); }
  // These getters return references to the members, so copy the Ref if it has to outlive the
  // controller.
  const engine::Ref<engine::Transform>& GetIngradientTransform() const { return m_IngradientTransform; }
  const engine::Ref<engine::Transform>& GetFatherTomatoTransform() const { return m_FatherTomatoTransform; }
  const engine::Ref<engine::Transform>& GetFatherOrangeTransform() const { return m_FatherOrangeTransform; }
  const engine::Ref<engine::Transform>& GetFatherLimeTransform() const { return m_FatherLimeTransform; }
  // The hand transform of that fruit (checked).
  const engine::Ref<engine::Transform>& HandOf(SunsgritaVegetables type) const;

 protected:
  void OnSceneDisable() override;

 private:
  using Then = std::function<void()>;
  void Speak(std::string_view line, std::vector<Skeleton> speakers, Then then);
  void SaySimple(std::string_view line, const Skeleton& speaker, Stage next);
  void OnFruitTapped(SunsgritaVegetables type);
  // Has the signature of a skeleton's complete event, like TortillaController::OnComplete, where
  // the entry's animation name tells which clip has ended.
  void OnFatherComplete(engine::skeleton::TrackEntry& entry);
  void Pressed(int effect, std::string_view press);
  void PressEffects(int effect);
  void StopTutorial();
  void ShowFinger(int target);
  void HideFinger();
  // A fruit's isTaken is the flag to go by here, because isActive is false both for a taken fruit
  // and for one not yet armed.
  void HintAtFirstUntaken(const std::vector<engine::Ref<VegetableForSunsgritaScript>>& fruits);
  // Arming does not bring a taken fruit back: its Activate sets isActive alone and leaves isTaken
  // set and the collider off.
  void ArmFruits(const std::vector<engine::Ref<VegetableForSunsgritaScript>>& fruits, bool armed);
  void StopSplashes();
  engine::Ref<engine::Transform> JuiceLayer(int effect) const;
  void Subscribe(bool on);
};

}  // namespace Cooking
