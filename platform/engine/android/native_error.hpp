#pragma once

#include <string>

#include "engine/core/errors.hpp"

namespace engine::android {

// A failed bridge call: an unknown class, method or field, a wrong argument
// list, or a failure raised by the class itself.
class NativeError : public EngineError {
 public:
  explicit NativeError(const std::string& message) : EngineError("NativeError", message) {}
};

}  // namespace engine::android
