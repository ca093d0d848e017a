/*
 * Turns a click into a request for the configured pause state.
 */
#include "service/core/pause/pause_button.hpp"

#include "service/core/pause/pause_manager.hpp"

namespace KWO {

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

}  // namespace KWO
