/*
 * Turns gestures and script lines into InputEvents and pushes them into the engine's InputSystem,
 * so synthetic input obeys the same frame and capture rules as other pushed events. Script
 * positions are scaled to pixels with the screen size RenderWorld reports at that moment.
 */
#include "engine/input/input_injector.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

void InputInjector::push(const InputEvent& event) { input_system(*engine_).push(event); }

void InputInjector::press(Vector2 position, PointerButton button) {
  // The move goes first, so the pointer already stands at the point when the button edge arrives.
  move(position);
  push(InputEvent::button_down(position, button));
}

void InputInjector::release(Vector2 position, PointerButton button) {
  move(position);
  push(InputEvent::button_up(position, button));
}

void InputInjector::tap(Vector2 position) {
  press(position);
  release(position);
}

void InputInjector::play(const ScriptedInput& event) {
  const RenderWorld& world = engine_->module_state<RenderWorld>();
  // On a 1920 by 1080 screen the script position (0.5, 0.25) becomes pixel (960, 270).
  const Vector2 position{event.x * static_cast<float>(world.screen_width()),
                         event.y * static_cast<float>(world.screen_height())};
  switch (event.kind) {
    case ScriptedInputKind::Down:
      press(position);
      break;
    case ScriptedInputKind::Move:
      move(position);
      break;
    case ScriptedInputKind::Up:
      release(position);
      break;
    case ScriptedInputKind::Tap:
      tap(position);
      break;
    case ScriptedInputKind::Key:
      if (const auto key = key_code_from_name(event.word)) {
        // For a key not already held, InputState keeps both edges, so the press still shows after
        // the release.
        key_down(*key);
        key_up(*key);
      } else {
        log_warning(fmt::format("Input script: unknown key '{}'", event.word));
      }
      break;
    case ScriptedInputKind::Text:
      type(event.word);
      break;
  }
}

ScriptedInputSink scripted_input_sink() {
  // The engine is looked up for each event, so the sink holds no pointer to one.
  return [](const ScriptedInput& event) { InputInjector(Engine::current()).play(event); };
}

}  // namespace engine
