/*
 * Keeps its object across scene loads and polls the active scene's name on each update, so the
 * pause button follows a scene change without any load event.
 */
#include "game/shell/pause/pause_init.hpp"

#include <algorithm>
#include <array>

#include "engine/core/engine.hpp"

namespace KWO {

namespace {

constexpr std::array<std::string_view, 5> kScenesWithoutPause{"InitScene", "KWO_Splash", "Push", "MainMenu", "main"};

}  // namespace

bool PauseInit::HidesPause(std::string_view scene_name) {
  return std::ranges::find(kScenesWithoutPause, scene_name) != kScenesWithoutPause.end();
}

void PauseInit::start() { object().engine().dont_destroy_on_load(object()); }

void PauseInit::update() {
  if (!MainPause) return;
  const bool shown = !HidesPause(object().engine().active_scene().name());
  // Touches the object only when its state has to change.
  if (MainPause->active_self() != shown) MainPause->set_active(shown);
}

}  // namespace KWO
