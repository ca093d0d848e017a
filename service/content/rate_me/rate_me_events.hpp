#pragma once

#include "service/core/events/safe_event.hpp"

namespace engine {
class Engine;
}

namespace RateMePlugin {

// The events the dialog's components raise: a star tap (its positive flag
// and world x), the rate button and the close button. One set per engine.
struct RateMeEvents {
  explicit RateMeEvents(engine::Engine&) {}
  static RateMeEvents& Current();

  KWO::SafeEvent<void(bool, float)> OnStarClicked;
  KWO::SafeEvent<void()> OnRateClicked;
  KWO::SafeEvent<void()> OnClose;
};

}  // namespace RateMePlugin
