#pragma once

#include <string>
#include <string_view>

#include "engine/android/native_object.hpp"

namespace engine::android {

// A handle of a class on the far side, by name ("/" or "." separators).
// Creating it throws NativeError "class not found: <name>" for an unknown
// class and for every class when the platform profile is not Android.
class NativeClass : public NativeHandle {
 public:
  // On the current engine's bridge.
  explicit NativeClass(std::string_view name);
  NativeClass(NativeRegistry& registry, std::string_view name);
  NativeClass(NativeClass&&) noexcept = default;
  NativeClass& operator=(NativeClass&&) noexcept = default;
  ~NativeClass() = default;

  const std::string& name() const { return name_; }

  template <class R = void, class... Args>
  R call_static(std::string_view method, const Args&... args) {
    NativeRegistry& bridge = registry();
    const auto values = detail::to_native_args(args...);
    return detail::from_native<R>(bridge, bridge.call(name_, nullptr, method, values, detail::kind_for<R>()));
  }

  template <class R>
  R get_static(std::string_view field) {
    NativeRegistry& bridge = registry();
    return detail::from_native<R>(bridge, bridge.get_static_field(name_, field, detail::kind_for<R>()));
  }

 private:
  std::string name_;
};

}  // namespace engine::android
