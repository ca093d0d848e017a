#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/event_handlers.hpp"
#include "service/core/events/safe_event.hpp"

namespace KWO {

// A full-screen click catcher: announces when it locks the canvas (enabled)
// and unlocks it (disabled), and when it is clicked.
class CanvasBlocker : public engine::Script, public engine::ui::PointerClickHandler {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    SafeEvent<void(bool)> OnCanvasLocked;
    SafeEvent<void()> OnClick;
  };

  static SafeEvent<void(bool)>& OnCanvasLocked();
  static SafeEvent<void()>& OnClick();

  void on_enable() override;
  void on_disable() override;
  void on_pointer_click(engine::ui::PointerEventData& data) override;
};

}  // namespace KWO
