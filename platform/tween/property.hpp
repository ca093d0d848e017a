#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "tween/tween_value.hpp"

namespace engine::tw {

// How a tween reaches one property of a component: the building block of
// every targeted kind. A module adds a kind with a constant Property and a
// one-line builder over tw::property (see transform_properties.hpp).
struct Property {
  std::string_view name;  // for log lines: "move", "scale", "color", ...
  int components = 1;     // how many of the value's components are meaningful
  TweenValue (*get)(Component& target) = nullptr;
  void (*set)(Component& target, const TweenValue& value) = nullptr;
  bool is_rotation = false;  // Euler angles: end values may be wrapped to the shortest way
};

}  // namespace engine::tw
