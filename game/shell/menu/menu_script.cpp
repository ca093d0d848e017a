/*
 * Ties a scene-load listener to the script's enabled time and uses it to switch the object off in
 * the main menu. The scene and mode passed in are ignored: the test asks the scene loader for the
 * current scene, so an additive load while the main menu is active counts too.
 */
#include "game/shell/menu/menu_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "game/shell/scenes/scene_loader.hpp"

namespace KWO {

namespace {
using SceneLoaded = engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>;
}  // namespace

void MenuScript::on_enable() {
  object().engine().scenes().scene_loaded() += SceneLoaded::member(this, &MenuScript::ChekViewMenu, life_token());
}

void MenuScript::on_disable() {
  object().engine().scenes().scene_loaded() -= SceneLoaded::member(this, &MenuScript::ChekViewMenu, life_token());
}

void MenuScript::ChekViewMenu(engine::Scene, engine::LoadSceneMode) {
  if (SceneLoader::GetCurrentScene() == Scenes::MainMenu) object().set_active(false);
}

}  // namespace KWO
