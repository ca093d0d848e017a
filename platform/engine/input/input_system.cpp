/*
 * Decides which frame a pushed event enters. Two frame hooks open and close the input: while it is
 * open, events go straight into the snapshot; otherwise they wait and are applied when the next
 * frame opens.
 */
#include "engine/input/input_system.hpp"

#include "engine/core/engine.hpp"

namespace engine {

InputSystem::InputSystem(Engine& engine) : engine_(&engine) {
  begin_hook_ = engine.hooks().add(FramePhase::AfterTime, [this] { begin_frame(); });
  close_hook_ = engine.hooks().add(FramePhase::PointerDispatch, [this] { frame_open_ = false; });
}

InputSystem::~InputSystem() {
  engine_->hooks().remove(begin_hook_);
  engine_->hooks().remove(close_hook_);
}

void InputSystem::begin_frame() {
  state_.begin_frame();
  // These events were already raised through fed_ when pushed, so they are only applied here.
  for (const InputEvent& event : waiting_) state_.apply(event);
  waiting_.clear();
  frame_open_ = true;
}

void InputSystem::push(const InputEvent& event) {
  const int frame = engine_->time().frame_count();
  // Raised before the capture is consulted, so listeners also hear pointer events that never reach
  // the snapshot.
  fed_.raise(event, frame_open_ ? frame : frame + 1);
  // The locked pointer keeps the capture alive during the call, even if its owner drops it
  // meanwhile.
  const auto capture = event.is_pointer() ? capture_.lock() : nullptr;
  if (capture) {
    (*capture)(event);
  } else if (frame_open_) {
    state_.apply(event);
  } else {
    waiting_.push_back(event);
  }
}

InputSystem& input_system(Engine& engine) { return engine.module_state<InputSystem>(); }

InputSystem& input_system() { return input_system(Engine::current()); }

}  // namespace engine
