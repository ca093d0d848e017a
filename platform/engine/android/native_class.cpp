/*
 * Opens a class handle only after require_class has returned, so an unknown name throws before a
 * handle is counted.
 */
#include "engine/android/native_class.hpp"

namespace engine::android {

NativeClass::NativeClass(std::string_view name) : NativeClass(current_registry(), name) {}

NativeClass::NativeClass(NativeRegistry& registry, std::string_view name)
    : NativeHandle((registry.require_class(name), registry)), name_(canonical_class_name(name)) {}

}  // namespace engine::android
