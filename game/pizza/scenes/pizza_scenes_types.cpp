/*
 * Makes the scene components known to the engine by name. Each type is registered first, then its
 * fields are described under text keys, and the methods that authored data may call are bound to
 * the returned type info. RegisterPizzaSceneTypes is the one entry point and runs the intro and
 * choice group before the eating group.
 */
#include "game/pizza/scenes/pizza_scenes_types.hpp"

#include "engine/core/method_registry.hpp"
#include "engine/core/registration.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/describe.hpp"
#include "game/pizza/scenes/curved_text.hpp"
#include "game/pizza/scenes/ingridient_panel_controller.hpp"
#include "game/pizza/scenes/pizza_choose.hpp"
#include "game/pizza/scenes/pizza_eating_cut_scene.hpp"
#include "game/pizza/scenes/pizza_intro_cut_scene.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace Game::Scripts {

namespace {

// The short and full names are the same text, so a component is known by one name without a
// namespace. The returned type info is what the method bindings below attach to.
template <class T>
const engine::TypeInfo& SceneComponent(const char* name) {
  return engine::register_component<T>({.short_name = name, .full_name = name, .module = "game_pizza"});
}

// Covers the intro scene, its ingredient panel, the pizza choice and the curved text. Type info is
// kept in a variable only where methods are bound to it afterwards.
void RegisterIntro() {
  const auto& intro = SceneComponent<PizzaIntroCutScene>("PizzaIntroCutScene");
  // The keys are plain strings separate from the member pointers, so renaming a member in C++
  // doesn't change its key. A key has to stay equal to the name used in the authored data, odd
  // spellings included.
  engine::describe<PizzaIntroCutScene>()
      .field("_tobbin", &PizzaIntroCutScene::_tobbin)
      .field("_mom", &PizzaIntroCutScene::_mom)
      .field("_gubbo", &PizzaIntroCutScene::_gubbo)
      .field("_positionTobbinIn", &PizzaIntroCutScene::_positionTobbinIn)
      .field("_positionGubboIn", &PizzaIntroCutScene::_positionGubboIn)
      .field("_timeTobbinIn", &PizzaIntroCutScene::_timeTobbinIn)
      .field("_timeGubboIn", &PizzaIntroCutScene::_timeGubboIn)
      .field("_cameraController", &PizzaIntroCutScene::_cameraController)
      .field("_panelController", &PizzaIntroCutScene::_panelController)
      .field("_door", &PizzaIntroCutScene::_door)
      .field("_sceneNext", &PizzaIntroCutScene::_sceneNext)
      .field("_helpFinger", &PizzaIntroCutScene::_helpFinger)
      .field("bannerObj", &PizzaIntroCutScene::bannerObj);
  // CharacterMove is public too but isn't bound, so only the choice itself can be called by name.
  KWO::AddAuthoredMethod(intro, "PlayerChoosedPizza", &PizzaIntroCutScene::PlayerChoosedPizza);

  const auto& panel = SceneComponent<IngridientPanelController>("IngridientPanelController");
  engine::describe<IngridientPanelController>()
      .field("_database", &IngridientPanelController::_database)
      .field("_grid", &IngridientPanelController::_grid)
      .field("_panelIngridients", &IngridientPanelController::_panelIngridients)
      .field("_fader", &IngridientPanelController::_fader)
      .field("_rect", &IngridientPanelController::_rect)
      .field("_text", &IngridientPanelController::_text)
      .field("_img", &IngridientPanelController::_img)
      .field("_listImageIngridients", &IngridientPanelController::_listImageIngridients)
      .field("_buttonChoosePizza", &IngridientPanelController::_buttonChoosePizza)
      .field("_scaleDefault", &IngridientPanelController::_scaleDefault)
      .field("timeForEach", &IngridientPanelController::timeForEach);
  KWO::AddAuthoredMethod(panel, "ShowGrid", &IngridientPanelController::ShowGrid);
  KWO::AddAuthoredMethod(panel, "ShowPanel", &IngridientPanelController::ShowPanel);
  KWO::AddAuthoredMethod(panel, "HideAll", &IngridientPanelController::HideAll);
  KWO::AddAuthoredMethod(panel, "SpawnElements", &IngridientPanelController::SpawnElements);
  KWO::AddAuthoredMethod(panel, "HideIngridients", &IngridientPanelController::HideIngridients);
  // LaunchIngridients takes a transform while the bound argument is a scene object, so it needs
  // this hand-written adapter instead of AddAuthoredMethod.
  engine::MethodRegistry::instance().add(
      panel, "LaunchIngridients", engine::MethodArgKind::Object,
      [](engine::Component& component, const engine::MethodArg& arg) {
        // std::get throws when the argument holds another type, so the kind declared above and the
        // type read here must change together.
        const auto& to = std::get<engine::Ref<engine::SceneObject>>(arg);
        // The cast isn't checked at run time. It relies on the method being registered under the
        // panel's type info, so that the component handed in is a panel. An empty object reference
        // is passed on as a null transform.
        static_cast<IngridientPanelController&>(component).LaunchIngridients(
            to ? to->transform().ref_as<engine::Transform>() : nullptr);
      });

  const auto& choose = SceneComponent<PizzaChoose>("PizzaChoose");
  engine::describe<PizzaChoose>()
      .field("_idPizza", &PizzaChoose::_idPizza)
      .field("_panelIngr", &PizzaChoose::_panelIngr)
      .field("_imgPizza", &PizzaChoose::_imgPizza)
      .field("_helpFinger", &PizzaChoose::_helpFinger);
  // The click handler is bound by name, so renaming it means changing this text and the authored
  // data together.
  KWO::AddAuthoredMethod(choose, "Click", &PizzaChoose::Click);

  // No method is bound to this type, so the returned type info is dropped.
  SceneComponent<CurvedText>("CurvedText");
  engine::describe<CurvedText>()
      .field("radius", &CurvedText::radius)
      .field("wrapAngle", &CurvedText::wrapAngle)
      .field("scaleFactor", &CurvedText::scaleFactor);
}

// The eating scene runs without input, so it gets fields but no bound methods. Its lists of voice
// keys are left out of the description and keep the values given in the class.
void RegisterEating() {
  SceneComponent<PizzaEatingCutScene>("PizzaEatingCutScene");
  engine::describe<PizzaEatingCutScene>()
      .field("_listPizzasSprites", &PizzaEatingCutScene::_listPizzasSprites)
      .field("_db", &PizzaEatingCutScene::_db)
      .field("_mom", &PizzaEatingCutScene::_mom)
      .field("_gubbo", &PizzaEatingCutScene::_gubbo)
      .field("_tobb", &PizzaEatingCutScene::_tobb)
      .field("_cameraMove", &PizzaEatingCutScene::_cameraMove)
      .field("_stages", &PizzaEatingCutScene::_stages)
      .field("_trowel", &PizzaEatingCutScene::_trowel)
      .field("_pointTrowelEndMove", &PizzaEatingCutScene::_pointTrowelEndMove)
      .field("_timeMove", &PizzaEatingCutScene::_timeMove)
      .field("_animatorCheese", &PizzaEatingCutScene::_animatorCheese)
      .field("_tPizzaPiece", &PizzaEatingCutScene::_tPizzaPiece)
      .field("_timePizzaPieceUp", &PizzaEatingCutScene::_timePizzaPieceUp)
      .field("_distancePizzaPieceUp", &PizzaEatingCutScene::_distancePizzaPieceUp)
      .field("_listGubboPizzaMasks", &PizzaEatingCutScene::_listGubboPizzaMasks)
      .field("_listTobbinPizzaMasks", &PizzaEatingCutScene::_listTobbinPizzaMasks)
      .field("_handGubbo", &PizzaEatingCutScene::_handGubbo)
      .field("_pizzaGubbo", &PizzaEatingCutScene::_pizzaGubbo)
      .field("_handTobbin", &PizzaEatingCutScene::_handTobbin)
      .field("_pizzaTobbin", &PizzaEatingCutScene::_pizzaTobbin);
}

}  // namespace

// Each type is registered once per call, and the call has to come before authored data that names
// these components is loaded.
void RegisterPizzaSceneTypes() {
  RegisterIntro();
  RegisterEating();
}

}  // namespace Game::Scripts
