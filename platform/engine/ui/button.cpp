/*
 * Forwards a pointer click to on_click_, dropping it while not interactable.
 */
#include "engine/ui/button.hpp"

namespace engine::ui {

void Button::on_pointer_click(PointerEventData& /*data*/) {
  if (is_interactable()) on_click_.invoke();
}

}  // namespace engine::ui
