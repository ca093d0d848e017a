#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "game/rolls/scene/base_scene_controller.hpp"
#include "game/shell/camera/camera_move_controller.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "tween/callbacks.hpp"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

class BambukScript;
class CucumberScript;
class FishScript;
class KitchenVanScript;
class MoveBambukUpScript;
class NoriScript;
class PanScript;
class PlateScript;
class RiceInPlateScript;
class RiceManager;
class SauceScript;
class TakeBambukScript;
namespace Roles {
class KnifeScript;
}

// The rice-roll scene's step chain: each public step stops the lines of the
// step before, lights its progress marker, prepares the step's items, says
// its lines one after another and then activates the item that waits for
// the child; the items call the next step when their work is done.
class RolesController : public Dragon::BaseSceneController {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<RolesController> Instance;
  };

  static constexpr float kLineGap = 0.2F;
  static constexpr float kFinishGap = 0.4F;
  static constexpr int kTalkTrack = 1;

  static engine::Ref<RolesController> Instance();

  engine::Ref<engine::skeleton::SkeletonAnimation> m_VimmsaSkeleton;
  engine::Ref<KWO::CameraMoveController> cameraMove;
  engine::Ref<CucumberScript> m_CucumberScript;
  engine::Ref<FishScript> m_FishScript;
  engine::Ref<KitchenVanScript> m_KitchenVanScript;
  engine::Ref<NoriScript> m_NoriScript;
  engine::Ref<PlateScript> m_PlateScript;
  engine::Ref<RiceManager> m_RiceManager;
  engine::Ref<MoveBambukUpScript> m_MoveBambuk;
  engine::Ref<Roles::KnifeScript> m_KnifeScript;
  engine::Ref<PanScript> m_PanScript;
  engine::Ref<SauceScript> m_SauceScript;
  engine::Ref<BambukScript> m_BambukScript;
  engine::Ref<RiceInPlateScript> m_RiceInPlateScript;
  std::vector<engine::Ref<TakeBambukScript>> m_TakeBambukScript;
  engine::Ref<engine::SceneObject> m_Bambuk;
  engine::Ref<engine::SceneObject> m_GameStart;
  engine::Ref<engine::SceneObject> m_GameBasic;
  engine::Ref<engine::SceneObject> m_RiceOnBambuk;
  engine::Ref<engine::SceneObject> m_RollsForKnife;
  engine::Ref<engine::SceneObject> recipe;
  std::shared_ptr<engine::Material> m_SpriteDefault;
  std::vector<std::shared_ptr<engine::Sprite>> m_BambukSprites;
  std::vector<engine::Ref<engine::SceneObject>> m_CompleteStage;
  bool isTutorial = true;

  // The chain, in the order the child reaches it.
  void TakeBambook();
  void DisableAllBambuk();
  void RiceAndSauce(int type);
  void KitchenVan();
  void TakeNori();
  void TakeRice();
  void KitchenVanOnNori();
  void TakeFish();
  void TakeCucumber();
  void TurnOffBambuk();
  void Hide();
  void CuttingSushi();
  void MoveRolesToPlate();
  void FinishScene();
  // Whether the finish was asked for in this visit (its line, then the switch).
  bool IsFinishing() const { return finishing_; }

  // Stops every sound of each name in every group.
  static void StopSound(std::span<const std::string_view> names);
  void ActivateTutorialAndSounds(std::string_view name);
  void StartMixingRice(engine::Ref<engine::Transform> target, float time);
  void StopMixingRice();
  void ActivateRiceInPlate();
  void DisableRiceInPlate();
  engine::Vector3 GetRollPosition() const;

  // Plays the line in the FX group; `then` runs its time left plus `gap`
  // later, on scaled time, with the scene id, dying with the controller.
  engine::tw::Tween Say(std::string_view key, engine::tw::Callback then, float gap = kLineGap);

 protected:
  void OnCreate() override;

 private:
  using Step = void (RolesController::*)();
  // A callback running one of the controller's steps while it lives.
  engine::tw::Callback Then(Step step);
  void SayThen(std::string_view key, Step step) { Say(key, Then(step)); }
  void Light(int marker);
  void Talk(std::string_view animation, bool loop);
  engine::Coroutine Opening();
  engine::Coroutine NoriRoutine();
  void ActivateMats();
  void MatsToTargets();
  void SauceReady();
  void PaddleToMix();
  void ScoopsReady();
  void PaddleToSpread();
  void FishReady();
  void CucumberReady();
  void RollSecondLine();
  void RollThirdLine();
  void RollReady();
  void KnifeSecondLine();
  void KnifeReady();
  void PlateReady();
  void NoriReady();
  void RiceSecondLine();
  void SwitchToDragon();

  bool finishing_ = false;
};
