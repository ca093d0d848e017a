#pragma once

#include "engine/core/engine.hpp"
#include "service/core/container/agent_object.hpp"
#include "service/core/events/safe_event.hpp"

namespace KWO {

// Reports switches between portrait and landscape (landscape left or right)
// to its handlers, checked every frame while it has handlers. It listens
// only where the application may auto-rotate both to a landscape and to a
// portrait orientation; elsewhere subscribing does nothing. Main thread only.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  using Handler = SafeEvent<void()>::Handler;

  struct State {
    explicit State(engine::Engine&) {}
    SafeEvent<void()> changed;
  };

  // `OnOrientationChanged() += handler` makes and enables the agent; `-=`
  // disables it once no handler is left.
  class Subscription {
   public:
    Subscription& operator+=(Handler handler);
    Subscription& operator-=(const Handler& handler);
  };

  static Subscription OnOrientationChanged() { return {}; }
  // Makes sure the agent exists and gives its view of the orientation.
  static bool IsLandscape();
  // Whether the current orientation is landscape.
  static bool CheckLandscapeOrientation();

  bool landscape = false;

  void awake() override;
  void update() override;
};

}  // namespace KWO
