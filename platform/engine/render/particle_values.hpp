#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/math/color.hpp"

namespace engine {

template <class T>
struct FieldCodec;

// A particle setting that is one constant or random between two constants.
struct MinMaxFloat {
  enum class Mode { Constant, TwoConstants };
  Mode mode = Mode::Constant;
  float constant_min = 0.0f;  // the constant in Constant mode
  float constant_max = 0.0f;

  MinMaxFloat() = default;
  MinMaxFloat(float constant) : constant_min(constant), constant_max(constant) {}  // NOLINT(google-explicit-constructor)
  MinMaxFloat(float low, float high) : mode(Mode::TwoConstants), constant_min(low), constant_max(high) {}

  float constant() const { return constant_min; }
  float sample(Random& random) const { return mode == Mode::Constant ? constant_min : random.range(constant_min, constant_max); }
};

// One colour or random between two (each channel by one shared fraction).
struct MinMaxColor {
  enum class Mode { Color, TwoColors };
  Mode mode = Mode::Color;
  engine::Color color_min = engine::Color::white();  // the colour in Color mode
  engine::Color color_max = engine::Color::white();

  MinMaxColor() = default;
  MinMaxColor(engine::Color colour) : color_min(colour), color_max(colour) {}  // NOLINT(google-explicit-constructor)
  MinMaxColor(engine::Color low, engine::Color high) : mode(Mode::TwoColors), color_min(low), color_max(high) {}

  engine::Color sample(Random& random) const {
    return mode == Mode::Color ? color_min : engine::Color::lerp(color_min, color_max, random.value());
  }
};

// Piecewise-linear keys (time 0..1 -> value), sorted by time. No keys gives
// the neutral value; before the first and after the last key the end values hold.
template <class T>
class LinearKeys {
 public:
  LinearKeys() = default;
  LinearKeys(std::vector<std::pair<float, T>> keys) : keys_(std::move(keys)) {}  // NOLINT(google-explicit-constructor)

  bool empty() const { return keys_.empty(); }
  T evaluate(float t, T neutral) const {
    if (keys_.empty()) return neutral;
    if (t <= keys_.front().first) return keys_.front().second;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
      const auto& [t1, v1] = keys_[i];
      if (t > t1) continue;
      const auto& [t0, v0] = keys_[i - 1];
      const float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
      return v0 + (v1 - v0) * f;
    }
    return keys_.back().second;
  }

 private:
  template <class>
  friend struct FieldCodec;
  std::vector<std::pair<float, T>> keys_;
};

using ColorGradient = LinearKeys<Color>;
using LinearCurve = LinearKeys<float>;

}  // namespace engine
