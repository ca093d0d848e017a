#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/input/input_state.hpp"

namespace engine {

class Engine;

// The engine's input: events arriving while a frame's input is open (from
// the start of the frame to the pointer dispatch of step 4: the window's
// event pump and the input script run in step 2) go into this frame's
// snapshot; events arriving later or between frames wait for the next one.
// Input flows at every time scale. One per engine (Engine::module_state).
class InputSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  void push(const InputEvent& event);
  const InputState& state() const { return state_; }

  // Raised for every pushed event, with the number of the frame whose input
  // it enters: this frame's while the input is open, else the next one's.
  Event<const InputEvent&, int>& fed() { return fed_; }

  // While a capture is held, pointer events go to it as they arrive instead
  // of into the snapshot (keys still flow), so a full-screen panel takes the
  // pointer away from the game. The input keeps it weakly: the capture ends
  // when its owner drops it. The last one set wins.
  using PointerCapture = std::function<void(const InputEvent&)>;
  void set_pointer_capture(std::weak_ptr<const PointerCapture> capture) { capture_ = std::move(capture); }
  bool pointer_captured() const { return !capture_.expired(); }

 private:
  void begin_frame();

  Engine* engine_;
  InputState state_;
  std::vector<InputEvent> waiting_;
  Event<const InputEvent&, int> fed_;
  std::weak_ptr<const PointerCapture> capture_;
  bool frame_open_ = false;
  FrameHooks::HookId begin_hook_ = 0;
  FrameHooks::HookId close_hook_ = 0;
};

// The input of the current engine.
InputSystem& input_system();
InputSystem& input_system(Engine& engine);
// This frame's snapshot of the current engine.
inline const InputState& input() { return input_system().state(); }

}  // namespace engine
