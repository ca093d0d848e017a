/*
 * Builds the message of parameter errors and picks the type name that logs show for an exception.
 */
#include "engine/core/errors.hpp"

#include "engine/core/type_name.hpp"

namespace engine {

namespace {

std::string with_parameter(const std::string& message, const std::string& param_name) {
  // "Bad value" with "index" becomes "Bad value (Parameter 'index')".
  if (param_name.empty()) return message;
  return message + " (Parameter '" + param_name + "')";
}

}  // namespace

// The base is initialized first, so param_name is still intact when the message is built.
ParameterError::ParameterError(std::string_view type_name, std::string param_name, const std::string& message)
    : ArgumentError(type_name, with_parameter(message, param_name)), param_name_(std::move(param_name)) {}

std::string exception_type_name(const std::exception& error) {
  if (const auto* engine_error = dynamic_cast<const EngineError*>(&error)) {
    return std::string(engine_error->type_name());
  }
  // typeid on the reference yields the thrown object's dynamic type.
  return demangled_type_name(typeid(error));
}

}  // namespace engine
