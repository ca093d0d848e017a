#pragma once

#include <memory>

#include "engine/render/sprite.hpp"
#include "service/content/rate_me/star_script.hpp"
#include "service/core/events/safe_event.hpp"

namespace engine {
class Engine;
}

namespace RateMePlugin {

// The game's star: it swaps between a pressed and an unpressed sprite and
// tells the attention animation (through tapOn) that a star was tapped.
class RateMeStar : public StarScript {
 public:
  // tapOn, one per engine.
  struct State {
    explicit State(engine::Engine&) {}
    KWO::SafeEvent<void()> tapOn;
  };
  static KWO::SafeEvent<void()>& tapOn();

  void SetActive(bool active) override;

  std::shared_ptr<engine::Sprite> pressedStarImage;
  std::shared_ptr<engine::Sprite> unPressedStarImage;
  bool firstStart = true;
};

}  // namespace RateMePlugin
