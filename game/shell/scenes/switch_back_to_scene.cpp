/*
 * Subscribes one handler while enabled and turns its Escape reports into a scene switch.
 */
#include "game/shell/scenes/switch_back_to_scene.hpp"

#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/input/key_listener.hpp"

namespace KWO::SceneManagement {

void SwitchBackToScene::on_enable() {
  KeyListener::AddKey(engine::KeyCode::Escape, Bind(this, &SwitchBackToScene::ProcessKey));
}

// Removal goes by equality, so this must bind the same object and method as on_enable.
void SwitchBackToScene::on_disable() { KeyListener::OnKeyPressed() -= Bind(this, &SwitchBackToScene::ProcessKey); }

void SwitchBackToScene::ProcessKey(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape) Action();
}

void SwitchBackToScene::Action() {
  if (sceneName.empty()) {
    // The negative duration selects the settings' fade.
    SceneLoader::SwitchToScene(target_scene, -1);
  } else {
    SceneLoaderBase::SwitchToScene(sceneName, -1);
  }
}

}  // namespace KWO::SceneManagement
