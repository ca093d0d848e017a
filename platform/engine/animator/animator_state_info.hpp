#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animator/name_hash.hpp"

namespace engine {

// A layer's current state as of the last animator step.
struct AnimatorStateInfo {
  std::uint32_t name_hash = 0;
  // Clip length / |state speed x speed parameter| (infinite at speed 0).
  float length = 0;
  // State time / clip length, counting loops.
  float normalized_time = 0;
  bool loop = false;

  bool is_name(std::string_view name) const { return name_hash == animator_hash(name); }
};

}  // namespace engine
