/*
 * Toggles the two cook-book objects and publishes the handler through the engine's module state.
 * The static instance() is empty until some handler's start has run, and a later start replaces
 * the earlier handler.
 */
#include "game/shell/menu/cook_book_show_handler.hpp"

namespace KWO {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->set_active(active);
}

}  // namespace

engine::Ref<CookBookShowHandler> CookBookShowHandler::instance() {
  return engine::Engine::current().module_state<State>().instance;
}

void CookBookShowHandler::start() { object().engine().module_state<State>().instance = ref_as<CookBookShowHandler>(); }

void CookBookShowHandler::OpenBook() {
  SetActive(_bookOnTable, false);
  SetActive(_bookOpenUI, true);
}

void CookBookShowHandler::HideBook() {
  SetActive(_bookOnTable, false);
  SetActive(_bookOpenUI, false);
}

}  // namespace KWO
