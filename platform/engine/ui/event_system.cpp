/*
 * Registers event systems with the engine's UiSystem while they are enabled; current asks that
 * module for the active one, and ensure_event_system builds one only if there is none.
 */
#include "engine/ui/event_system.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

EventSystem* EventSystem::current() { return ui_system().current_event_system(); }

void EventSystem::on_enable() { object().engine().module_state<UiSystem>().event_system_enabled(*this); }

void EventSystem::on_disable() { object().engine().module_state<UiSystem>().remove(*this); }

void EventSystem::on_destroy() { object().engine().module_state<UiSystem>().remove(*this); }

EventSystem& ensure_event_system() {
  if (EventSystem* existing = EventSystem::current()) return *existing;
  SceneObject& object = Engine::current().create_object("EventSystem");
  // The input module goes on first, so the object has it before the EventSystem is attached.
  object.add_component<PointerInputModule>();
  return object.add_component<EventSystem>();
}

}  // namespace engine::ui
