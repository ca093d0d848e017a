#pragma once

#include "engine/core/ref.hpp"

namespace KWO {

// A handle to a component found by a lookup; empty for none.
template <class T>
engine::Ref<T> RefTo(T* component) {
  return component != nullptr ? component->template ref_as<T>() : engine::Ref<T>{};
}

}  // namespace KWO
