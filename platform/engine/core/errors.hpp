#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The engine's exception types. Each has a stable type name that logs show
// (an exception record reads "<type name>: <message>").
class EngineError : public std::runtime_error {
 public:
  EngineError(std::string_view type_name, const std::string& message)
      : std::runtime_error(message), type_name_(type_name) {}
  std::string_view type_name() const noexcept { return type_name_; }

 private:
  std::string_view type_name_;
};

#define ENGINE_DECLARE_ERROR(Name, Base)                                            \
  class Name : public Base {                                                        \
   public:                                                                          \
    explicit Name(const std::string& message) : Base(#Name, message) {}             \
                                                                                    \
   protected:                                                                       \
    Name(std::string_view type_name, const std::string& message) : Base(type_name, message) {} \
  };

ENGINE_DECLARE_ERROR(NullReferenceError, EngineError)
ENGINE_DECLARE_ERROR(MissingReferenceError, EngineError)
ENGINE_DECLARE_ERROR(ArgumentError, EngineError)
ENGINE_DECLARE_ERROR(IndexOutOfRangeError, EngineError)
ENGINE_DECLARE_ERROR(InvalidCastError, EngineError)
ENGINE_DECLARE_ERROR(InvalidOperationError, EngineError)
ENGINE_DECLARE_ERROR(NotSupportedError, EngineError)

#undef ENGINE_DECLARE_ERROR

// Argument errors that name the offending parameter.
class ParameterError : public ArgumentError {
 public:
  const std::string& param_name() const noexcept { return param_name_; }

 protected:
  ParameterError(std::string_view type_name, std::string param_name, const std::string& message);

 private:
  std::string param_name_;
};

class ArgumentNullError : public ParameterError {
 public:
  ArgumentNullError(std::string param_name, const std::string& message)
      : ParameterError("ArgumentNullError", std::move(param_name), message) {}
};

class ArgumentOutOfRangeError : public ParameterError {
 public:
  ArgumentOutOfRangeError(std::string param_name, const std::string& message)
      : ParameterError("ArgumentOutOfRangeError", std::move(param_name), message) {}
};

// Type name of an exception for logs: the engine's own name for engine errors,
// the demangled C++ type name for other std::exception types.
std::string exception_type_name(const std::exception& error);

}  // namespace engine
