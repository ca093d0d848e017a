/*
 * Limits what the gesture recognizer can pick to a set of named layers, or opens it to all of them
 * again.
 */
#include "game/classic/jam/jam_picking.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "gestures/gesture_recognizer.hpp"

namespace JamRecipe {

void PickOnly(std::initializer_list<std::string_view> layers) {
  std::uint32_t mask = 0;
  for (const auto layer : layers) {
    const int index = engine::Engine::current().name_to_layer(layer);
    if (index < 0) {
      engine::log_warning("jam scene: no layer named " + std::string(layer));
      continue;
    }
    // Each layer found adds its bit: indexes 3 and 5 give 8 + 32 = 40.
    mask |= 1U << static_cast<unsigned>(index);
  }
  engine::gestures::recognizer().pickable_layers = mask;
}

void PickEveryLayer() { engine::gestures::recognizer().pickable_layers = engine::kAllLayers; }

}  // namespace JamRecipe
