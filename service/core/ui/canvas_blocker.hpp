#pragma once

#include "engine/core/script.hpp"
#include "engine/ui/event_handlers.hpp"
#include "service/core/events/subscription.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// A full-screen blocker that announces when it locks the canvas (while its
// component is enabled) and when it is clicked.
class CanvasBlocker : public engine::Script, public engine::ui::PointerClickHandler {
 public:
  struct Events {
    explicit Events(engine::Engine&) {}
    SafeEvent<void(bool)> canvasLocked;
    SafeEvent<void()> click;
  };

  static Subscription<void(bool)> OnCanvasLocked();
  static Subscription<void()> OnClick();

  void on_enable() override;
  void on_disable() override;
  void on_pointer_click(engine::ui::PointerEventData& data) override;
};

}  // namespace KWO
