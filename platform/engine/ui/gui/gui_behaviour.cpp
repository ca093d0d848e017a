/*
 * Registers the component with its engine's GuiSystem on awake and takes it out again on destroy.
 */
#include "engine/ui/gui/gui_behaviour.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/gui/gui_system.hpp"

namespace engine::ui::gui {

void GuiBehaviour::awake() { object().engine().module_state<GuiSystem>().add(*this); }

void GuiBehaviour::on_destroy() { object().engine().module_state<GuiSystem>().remove(*this); }

}  // namespace engine::ui::gui
