#pragma once

#include "engine/app/run_loop.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

// Feeds synthetic device events into an engine's input, the same events the
// window's translator produces. Positions are screen pixels (origin
// bottom-left). Tests and the input script use it.
class InputInjector {
 public:
  explicit InputInjector(Engine& engine) : engine_(&engine) {}

  void move(Vector2 position) { push(InputEvent::pointer_move(position)); }
  void press(Vector2 position, PointerButton button = PointerButton::Primary);
  void release(Vector2 position, PointerButton button = PointerButton::Primary);
  // Press and release at one point, in the same frame.
  void tap(Vector2 position);
  void key_down(KeyCode key) { push(InputEvent::key_down(key)); }
  void key_up(KeyCode key) { push(InputEvent::key_up(key)); }
  // Typed text (UTF-8) as one text event; editing keys go through key_down/up.
  void type(std::string text) { push(InputEvent::text_input(std::move(text))); }
  // One script event: positions are fractions of the screen; "key NAME"
  // presses and releases the key (an unknown name is logged and dropped);
  // "text STRING" types the string.
  void play(const ScriptedInput& event);

 private:
  void push(const InputEvent& event);

  Engine* engine_;
};

// The run loop's sink for scripted input: plays each event into the current engine.
ScriptedInputSink scripted_input_sink();

}  // namespace engine
