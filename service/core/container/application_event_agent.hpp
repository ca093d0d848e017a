#pragma once

#include "engine/core/engine.hpp"
#include "service/core/container/agent_object.hpp"
#include "service/core/events/subscription.hpp"

namespace KWO {

// Turns the engine's application callbacks (pause, focus, quit) into events
// of the service layer. Subscribing makes the agent; at quit the handlers run
// and then the preference store is saved, with or without handlers.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  struct Events {
    explicit Events(engine::Engine&) {}
    SafeEvent<void(bool)> applicationPause;
    SafeEvent<void(bool)> applicationFocus;
    SafeEvent<void()> applicationQuit;
  };

  static Subscription<void(bool)> OnPause();
  static Subscription<void(bool)> OnFocus();
  static Subscription<void()> OnQuit();

  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;
  void on_application_quit() override;
};

}  // namespace KWO
