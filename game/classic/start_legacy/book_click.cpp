/*
 * Binds the click of the button on its own object to OpenBook; the listener holds a ref and tests
 * it, so a click after the component is destroyed does nothing.
 */
#include "game/classic/start_legacy/book_click.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"

void bookClick::awake() {
  auto* button = object().get_component<engine::ui::Button>();
  if (!button) return;
  const auto self = ref_as<bookClick>();
  button->on_click().add_listener([self] {
    if (self) self->OpenBook();
  });
}

void bookClick::OpenBook() {
  if (bookAnimator) bookAnimator->object().set_active(true);
  object().set_active(false);
}
