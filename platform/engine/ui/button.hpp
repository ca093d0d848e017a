#pragma once

#include "engine/data/event_binding.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

// Fires on_click for a click while interactable, enabled and active. A
// non-interactable button still takes the press, so the click goes nowhere.
class Button : public Selectable, public PointerClickHandler {
 public:
  EventBinding<>& on_click() { return on_click_; }
  void on_pointer_click(PointerEventData& data) override;

 private:
  friend void register_ui_types();
  EventBinding<> on_click_;
};

}  // namespace engine::ui
