/*
 * Passes a click on to the pause service as a toggle.
 */
#include "service/core/pause/pause_toggle_button.hpp"

#include "service/core/pause/pause_manager.hpp"

namespace KWO {

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace KWO
