#include "engine/core/errors.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

std::string with_parameter(const std::string& message, const std::string& param_name) {
  if (param_name.empty()) return message;
  return message + " (Parameter '" + param_name + "')";
}

}  // namespace

ArgumentNullError::ArgumentNullError(std::string param_name, const std::string& message)
    : ArgumentError("ArgumentNullError", with_parameter(message, param_name)),
      param_name_(std::move(param_name)) {}

ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string param_name, const std::string& message)
    : ArgumentError("ArgumentOutOfRangeError", with_parameter(message, param_name)),
      param_name_(std::move(param_name)) {}

std::string exception_type_name(const std::exception& error) {
  if (const auto* engine_error = dynamic_cast<const EngineError*>(&error)) {
    return std::string(engine_error->type_name());
  }
  const char* mangled = typeid(error).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace engine
