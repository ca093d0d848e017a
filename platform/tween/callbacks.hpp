#pragma once

#include <cstddef>

#include "tween/inplace_function.hpp"

namespace engine::tw {

// Room for a callback's captures: a handle, a pointer and a few values.
inline constexpr std::size_t kCallbackCapacity = 48;

using Callback = InplaceFunction<void(), kCallbackCapacity>;
using WaypointCallback = InplaceFunction<void(int), kCallbackCapacity>;
using FloatGetter = InplaceFunction<float(), kCallbackCapacity>;
using FloatSetter = InplaceFunction<void(float), kCallbackCapacity>;

}  // namespace engine::tw
