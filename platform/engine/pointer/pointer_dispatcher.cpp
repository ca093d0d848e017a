/*
 * Turns a frame's input events into callbacks on the handlers that share an object with the
 * collider under the pointer. Its hook runs dispatch, which walks the button events in order, then
 * sends a drag, then compares the hovered collider with the previous one. pressed_ and hovered_
 * carry over between frames as refs, which are resolved again at each send.
 */
#include "engine/pointer/pointer_dispatcher.hpp"

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/input/input_system.hpp"
#include "engine/pointer/pointer_pick.hpp"

namespace engine {

PointerDispatcher::PointerDispatcher(Engine& engine) : engine_(&engine) {
  input_system(engine);  // its hooks come first, and not while a phase runs
  hook_ = engine.hooks().add(FramePhase::PointerDispatch, [this] { dispatch(); });
}

// The hook captures this, so it must not outlive the dispatcher.
PointerDispatcher::~PointerDispatcher() { engine_->hooks().remove(hook_); }

PointerDispatcher& pointer_dispatcher(Engine& engine) { return engine.module_state<PointerDispatcher>(); }

Ref<Component> PointerDispatcher::top_at(Vector2 screen) const {
  const auto picks = pick_at_screen(*engine_, screen);
  return picks.empty() ? Ref<Component>() : picks.front().collider->ref();
}

void PointerDispatcher::send(const Ref<Component>& collider, void (PointerHandler::*callback)()) const {
  Component* target = collider.get();
  if (!target) return;
  // Receivers are collected before any is called, because a callback may change the component list
  // being walked.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : target->object().components()) {
    if (dynamic_cast<PointerHandler*>(component.get())) receivers.push_back(component->ref());
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.get();
    // Checked right before each call, since an earlier receiver may have destroyed or disabled
    // this one.
    if (!component || !component->is_active_and_enabled()) continue;
    guarded_call([&] { (dynamic_cast<PointerHandler*>(component)->*callback)(); });
  }
}

void PointerDispatcher::dispatch() {
  const InputState& input = input_system(*engine_).state();
  bool pressed_this_frame = false;
  for (const InputEvent& event : input.events()) {
    if (event.button != PointerButton::Primary) continue;
    if (event.kind == InputEvent::Kind::ButtonDown) {
      pressed_ = top_at(event.position);
      pressed_this_frame = true;
      send(pressed_, &PointerHandler::on_pointer_down);
    } else if (event.kind == InputEvent::Kind::ButtonUp && pressed_) {
      // The press is ended before any callback runs; the local ref still names the target for up
      // and click.
      const Ref<Component> released = pressed_;
      pressed_.reset();
      send(released, &PointerHandler::on_pointer_up);
      // The up callback may have destroyed or moved the collider, so the ref is tested and the
      // pick made again.
      if (released && top_at(event.position) == released) send(released, &PointerHandler::on_pointer_click);
    }
  }
  if (pressed_ && !pressed_this_frame && input.button_held(PointerButton::Primary)) {
    send(pressed_, &PointerHandler::on_pointer_drag);
  }
  // Moving from A to B sends exit to A, then enter to B. Moving onto empty space sends only the
  // exit, as send ignores an empty ref.
  const Ref<Component> hovered = top_at(input.pointer_position());
  if (hovered == hovered_) return;
  const Ref<Component> left = hovered_;
  hovered_ = hovered;
  send(left, &PointerHandler::on_pointer_exit);
  send(hovered, &PointerHandler::on_pointer_enter);
}

}  // namespace engine
