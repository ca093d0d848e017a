/*
 * Requests the menu's looping music once, when the script starts.
 */
#include "game/shell/menu/main_menu_controller.hpp"

#include "service/content/audio/audio_controller_base.hpp"

namespace KWO {

void MainMenuController::start() { Audio::AudioControllerBase::PlayMusic(BackMusic, kMusicVolume, true); }

}  // namespace KWO
