/*
 * Adds the hidden menu's debug switch, which takes its starting state from the Game channel alone
 * but writes a change to all eight channel slots at once.
 */
#include "service/core/logging/kwo_debug.hpp"

#include "engine/core/engine.hpp"
#include "service/core/ui/canvas_constructor.hpp"

namespace KWO {

void KWODebugExtensions::AddDebugToggleToHiddenMenu(engine::ui::RectTransform& row) {
  CanvasConstructor::AddToggle(row, "Debug KWO", DebugMode(KWODebug::Game) == 1,
                               [](CanvasConstructor::ChangeToggle&, bool on) {
                                 engine::Engine::current().module_state<DebugModeState>().debugMode.fill(on ? 1 : 0);
                               });
}

}  // namespace KWO
