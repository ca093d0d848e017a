/*
 * Tells handlers when the screen switches between portrait and landscape. The handlers live in the
 * engine's module state, while the agent component polls the orientation in update and holds the
 * last one it saw. Subscribing enables the agent and removing the last handler disables it, so
 * polling runs only while someone listens.
 */
#include "service/core/screen/orientation_monitor.hpp"

#include "engine/app/screen.hpp"

namespace KWO {

namespace {

OrientationMonitor::State& StateOf() {
  return engine::Engine::current().module_state<OrientationMonitor::State>();
}

const engine::Screen& Screen() {
  return engine::Engine::current().facts().screen();
}

bool IsLandscapeOrientation(engine::ScreenOrientation orientation) {
  return orientation == engine::ScreenOrientation::LandscapeLeft ||
         orientation == engine::ScreenOrientation::LandscapeRight;
}

bool MayRotateBetweenPortraitAndLandscape() {
  const engine::Screen& screen = Screen();
  const bool landscape = screen.autorotate_allowed(engine::ScreenOrientation::LandscapeLeft) ||
                         screen.autorotate_allowed(engine::ScreenOrientation::LandscapeRight);
  const bool portrait = screen.autorotate_allowed(engine::ScreenOrientation::Portrait) ||
                        screen.autorotate_allowed(engine::ScreenOrientation::PortraitUpsideDown);
  return landscape && portrait;
}

}  // namespace

OrientationMonitor::Subscription& OrientationMonitor::Subscription::operator+=(Handler handler) {
  // The auto-rotate settings are read only at this moment: a handler refused here is not stored,
  // and has to be added again if rotation is allowed later.
  if (!MayRotateBetweenPortraitAndLandscape()) return *this;
  CheckAgent();
  agent()->set_enabled(true);
  StateOf().changed += std::move(handler);
  return *this;
}

OrientationMonitor::Subscription& OrientationMonitor::Subscription::operator-=(const Handler& handler) {
  auto& changed = StateOf().changed;
  changed -= handler;
  if (changed.Count() == 0) {
    // The agent is tested rather than created, so unsubscribing never makes one.
    if (const auto monitor = agent()) monitor->set_enabled(false);
  }
  return *this;
}

bool OrientationMonitor::IsLandscape() {
  CheckAgent();
  // This is the value stored by awake or by the last switch that update saw, whereas
  // CheckLandscapeOrientation asks the screen now.
  return agent()->landscape;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
  return IsLandscapeOrientation(Screen().orientation());
}

void OrientationMonitor::awake() {
  AgentObject::awake();
  landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::update() {
  if (StateOf().changed.Count() == 0) return;
  if (CheckLandscapeOrientation() == landscape) return;
  // The flag flips before the handlers run, so one that calls IsLandscape gets the new
  // orientation. A turn from LandscapeLeft to LandscapeRight does not get this far, as both count
  // as landscape.
  landscape = !landscape;
  StateOf().changed.Invoke();
}

}  // namespace KWO
