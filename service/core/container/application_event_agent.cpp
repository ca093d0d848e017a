/*
 * Forwards the engine's pause, focus and quit callbacks to events held in module state. Because
 * the events live outside the component, subscriptions do not depend on which agent instance
 * delivers the callbacks.
 */
#include "service/core/container/application_event_agent.hpp"

#include "engine/prefs/preference_store.hpp"

namespace KWO {

namespace {

ApplicationEventAgent::Events& EventsOf() {
  return engine::Engine::current().module_state<ApplicationEventAgent::Events>();
}
// Handed to each subscription; CheckAgent adds a component only when no agent is registered.
void MakeAgent() { ApplicationEventAgent::CheckAgent(); }

}  // namespace

Subscription<void(bool)> ApplicationEventAgent::OnPause() { return {EventsOf().applicationPause, &MakeAgent}; }
Subscription<void(bool)> ApplicationEventAgent::OnFocus() { return {EventsOf().applicationFocus, &MakeAgent}; }
Subscription<void()> ApplicationEventAgent::OnQuit() { return {EventsOf().applicationQuit, &MakeAgent}; }

void ApplicationEventAgent::on_application_pause(bool paused) { EventsOf().applicationPause.Invoke(paused); }

void ApplicationEventAgent::on_application_focus(bool focused) { EventsOf().applicationFocus.Invoke(focused); }

void ApplicationEventAgent::on_application_quit() {
  EventsOf().applicationQuit.Invoke();
  // Saved after the handlers, so preferences they write while quitting are included.
  object().engine().prefs().save();
}

}  // namespace KWO
