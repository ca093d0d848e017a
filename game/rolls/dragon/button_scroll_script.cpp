/*
 * Turns a press on the arrow into one step of the panel, unless the game is paused.
 */
#include "game/rolls/dragon/button_scroll_script.hpp"

#include "service/core/pause/pause_manager.hpp"

namespace Dragon {

void ButtonScrollScript::on_pointer_down() {
  // isDown holds until release, so one press scrolls once.
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  isDown = true;
  if (isLeft) {
    m_TopPanel->Prev();
  } else {
    m_TopPanel->Next();
  }
}

}  // namespace Dragon
