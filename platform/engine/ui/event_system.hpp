#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {

// Turns the UI's pointer dispatch on while it is the current one: the most
// recently enabled event system still enabled and active.
class EventSystem : public Component {
 public:
  static EventSystem* current();
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
};

// The pointer source of an event system (the flag is stored only).
class PointerInputModule : public Component {
 public:
  bool force_module_active = false;
};

// The current engine's event system, else an object "EventSystem" with both
// components created in the active scene.
EventSystem& ensure_event_system();

}  // namespace engine::ui
