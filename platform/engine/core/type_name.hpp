#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Demangled C++ name of a type, without namespaces (for messages).
std::string demangled_type_name(const std::type_info& type);
std::string_view strip_namespaces(std::string_view name);

template <class T>
std::string short_type_name() {
  return std::string(strip_namespaces(demangled_type_name(typeid(T))));
}

}  // namespace engine
