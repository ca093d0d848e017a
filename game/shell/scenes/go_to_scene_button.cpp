/*
 * Resolves the clicked element's scene name and hands it to the base loader, where -1 stands for
 * the settings' fade.
 */
#include "game/shell/scenes/go_to_scene_button.hpp"

#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO::SceneManagement {

void GoToSceneButton::Click(engine::ui::PointerEventData&) {
  if (resetGameMode) AnalyticsManager::game_mode() = 0;
  SceneLoaderBase::SwitchToScene(safeTarget.empty() ? SceneName(target) : safeTarget, -1);
}

}  // namespace KWO::SceneManagement
