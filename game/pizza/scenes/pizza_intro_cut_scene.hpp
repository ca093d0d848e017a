#pragma once

#include <string>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/scenes/ingridient_panel_controller.hpp"
#include "game/shell/camera/camera_move_controller.hpp"
#include "game/shell/scenes/scenes.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "skeleton/skeleton_animation.hpp"

// The pizzeria's opening: the camera glides in, the mother greets, the two
// children walk in and answer, then the menu grid opens with the help finger
// while the mother invites the child to choose. The choose button of the
// recipe card ends the scene.
class PizzaIntroCutScene : public engine::Script {
 public:
  engine::Ref<engine::skeleton::SkeletonAnimation> _tobbin;
  engine::Ref<engine::skeleton::SkeletonAnimation> _mom;
  engine::Ref<engine::skeleton::SkeletonAnimation> _gubbo;
  engine::Ref<engine::Transform> _positionTobbinIn;
  engine::Ref<engine::Transform> _positionGubboIn;
  float _timeTobbinIn = 0;
  float _timeGubboIn = 0;
  engine::Ref<KWO::CameraMoveController> _cameraController;
  engine::Ref<IngridientPanelController> _panelController;
  engine::Ref<engine::SceneObject> _door;
  KWO::Scenes _sceneNext = KWO::Scenes::PizzaCooking;
  engine::Ref<KWO::HelpFingerController> _helpFinger;
  engine::Ref<engine::SceneObject> bannerObj;

  void start() override;

  // Bound to the choose button: ends the opening when it still runs and leaves.
  void PlayerChoosedPizza();
  // Walks the character to the target over `time` playing `animName` looped,
  // then plays `animNameAfter` (once unless `isLoop`, then idling).
  void CharacterMove(const engine::Ref<engine::skeleton::SkeletonAnimation>& character,
                     const engine::Ref<engine::Transform>& target, float time, const std::string& animName,
                     const std::string& animNameAfter, bool isLoop);

 private:
  engine::Coroutine MainRoutine();
  engine::Coroutine NextRoutine();

  engine::RoutineHandle _mainRoutine;
};
