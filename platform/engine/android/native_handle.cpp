/*
 * Counts open handles in a registry: construction reports one opened, and release reports it
 * closed once. Moving passes that duty on without touching the count, and leaves the source null.
 */
#include "engine/android/native_handle.hpp"

#include <utility>

#include "engine/android/native_error.hpp"
#include "engine/android/native_registry.hpp"

namespace engine::android {

NativeHandle::NativeHandle(NativeRegistry& registry) : registry_(&registry) { registry.handle_opened(); }

NativeHandle::NativeHandle(NativeHandle&& other) noexcept : registry_(std::exchange(other.registry_, nullptr)) {}

NativeHandle& NativeHandle::operator=(NativeHandle&& other) noexcept {
  if (this != &other) {
    // The handle held until now is closed before the other's is taken over.
    release();
    registry_ = std::exchange(other.registry_, nullptr);
  }
  return *this;
}

NativeHandle::~NativeHandle() { release(); }

void NativeHandle::release() {
  // Nulled before the call, so a second release does nothing.
  if (registry_) std::exchange(registry_, nullptr)->handle_released();
}

NativeRegistry& NativeHandle::registry() const {
  if (!registry_) throw NativeError("the handle was released");
  return *registry_;
}

}  // namespace engine::android
