/*
 * Converts a handle into a call argument and opens one on the activity, using the registry kept as
 * the current engine's module state.
 */
#include "engine/android/native_object.hpp"

#include "engine/core/engine.hpp"

namespace engine::android {

NativeValue detail::to_native(const NativeObject& object) { return object.object(); }

NativeRegistry& current_registry() { return Engine::current().module_state<NativeRegistry>(); }

NativeObject current_activity() {
  NativeRegistry& registry = current_registry();
  return NativeObject(registry, registry.current_activity());
}

}  // namespace engine::android
