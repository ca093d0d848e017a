#pragma once

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/key_code.hpp"
#include "service/core/container/agent_object.hpp"
#include "service/core/events/subscription.hpp"

namespace KWO {

// Reports key presses to its handlers: each frame, unless a scene transition
// runs, every listed key that went down in that frame is raised, in list
// order; each handler hears every listed key and picks its own. The device's
// back key arrives as escape, which is listed from the start. The agent is
// made by the first subscription and is enabled only while it has handlers
// and keys. Main thread only.
class KeyListener : public AgentObject<KeyListener> {
 public:
  using KeyHandler = Callback<void(engine::KeyCode)>;

  struct State {
    explicit State(engine::Engine&) {}
    std::vector<engine::KeyCode> keys_to_check{engine::KeyCode::Escape};
    SafeEvent<void(engine::KeyCode)> on_key_pressed;
  };

  static Subscription<void(engine::KeyCode)> OnKeyPressed();
  // Lists the key when it is not listed yet and subscribes the handler when given.
  static void AddKey(engine::KeyCode key, KeyHandler on_pressed = nullptr);
  static void RemoveKey(engine::KeyCode key);
  static const std::vector<engine::KeyCode>& keys_to_check();

  void awake() override;
  void update() override;
};

}  // namespace KWO
