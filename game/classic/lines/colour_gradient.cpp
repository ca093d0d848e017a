/*
 * Evaluates the gradient by sampling colour keys and alpha keys separately through one template
 * and joining the results. Keys must be in ascending time order, as the search stops at the first
 * key that is not earlier than the requested time.
 */
#include "game/classic/lines/colour_gradient.hpp"

#include <algorithm>

namespace {

// The value of keyed values at `time`: linear between the keys around it.
template <class Key, class Value, class Lerp>
Value Sample(const std::vector<Key>& keys, float time, Value none, Value Key::* value, Lerp lerp) {
  if (keys.empty()) return none;
  if (time <= keys.front().time) return keys.front().*value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      // The time lies after key i - 1 here: with keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4 =
      // 0.25.
      const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
      return lerp(keys[i - 1].*value, keys[i].*value, t);
    }
  }
  return keys.back().*value;
}

}  // namespace

engine::Color ColourGradient::Evaluate(float time) const {
  const auto colour = Sample(colorKeys, time, engine::Color::white(), &ColourKey::color,
                             [](engine::Color a, engine::Color b, float t) {
                               // The alpha of 1 is only a filler; Evaluate takes alpha from the
                               // alpha keys.
                               return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                                    a.b + (b.b - a.b) * t, 1};
                             });
  const float alpha =
      Sample(alphaKeys, time, 1.0F, &AlphaKey::alpha, [](float a, float b, float t) { return a + (b - a) * t; });
  return {colour.r, colour.g, colour.b, alpha};
}
