/*
 * Turns typed C++ calls on a far-side object into registry calls. Each argument goes through a
 * to_native overload into a NativeValue, kind_for maps the requested result type to a NativeKind,
 * and the registry picks a method by those kinds. from_native then unpacks the returned value,
 * wrapping an object in a new counted handle. A handle stores both its registry and a shared
 * pointer to the object, while create() takes the registry from the current engine.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/native_handle.hpp"
#include "engine/android/native_proxy.hpp"
#include "engine/android/native_registry.hpp"

namespace engine::android {

class NativeObject;

namespace detail {

inline NativeValue to_native(std::int32_t value) { return value; }
inline NativeValue to_native(std::int64_t value) { return value; }
inline NativeValue to_native(std::string_view text) { return std::string(text); }
// String literals need this exact match; string_view and std::string would otherwise be equally
// good conversions and the call ambiguous.
inline NativeValue to_native(const char* text) { return std::string(text); }
inline NativeValue to_native(const std::string& text) { return text; }
inline NativeValue to_native(const std::vector<std::int64_t>& values) { return values; }
inline NativeValue to_native(const NativeProxy& proxy) { return proxy.state(); }
// Declared before to_native_args, because argument-dependent lookup does not search detail for a
// NativeObject.
NativeValue to_native(const NativeObject& object);

template <class... Args>
std::vector<NativeValue> to_native_args(const Args&... args) {
  return {to_native(args)...};
}

template <class R>
constexpr NativeKind kind_for() {
  if constexpr (std::is_void_v<R>) return NativeKind::Void;
  else if constexpr (std::is_same_v<R, std::int32_t>) return NativeKind::Int32;
  else if constexpr (std::is_same_v<R, std::int64_t>) return NativeKind::Int64;
  else if constexpr (std::is_same_v<R, std::string>) return NativeKind::String;
  else if constexpr (std::is_same_v<R, NativeObject>) return NativeKind::Object;
  else static_assert(sizeof(R) == 0, "results are void, int32, int64, string or NativeObject");
}

template <class R>
R from_native(NativeRegistry& registry, NativeValue value);

}  // namespace detail

// A handle of an object on the far side. Calls go by method name; the
// argument kinds and the result type pick the overload, and a mismatch
// throws NativeError naming class.method(signature).
class NativeObject : public NativeHandle {
 public:
  NativeObject(NativeRegistry& registry, ObjectPtr object) : NativeHandle(registry), object_(std::move(object)) {}
  NativeObject(NativeObject&&) noexcept = default;
  NativeObject& operator=(NativeObject&&) noexcept = default;
  ~NativeObject() = default;

  // A new object through the class's constructor, on the current engine's bridge.
  template <class... Args>
  static NativeObject create(std::string_view class_name, const Args&... args);

  // With an object o, o.call<std::int64_t>("f", 5, "a") asks for f(int32,string): int64. A
  // released handle throws at registry(), before any argument is converted.
  template <class R = void, class... Args>
  R call(std::string_view method, const Args&... args) {
    NativeRegistry& bridge = registry();
    const auto values = detail::to_native_args(args...);
    return detail::from_native<R>(bridge, bridge.call(object_->class_name, object_.get(), method, values,
                                                       detail::kind_for<R>()));
  }

  template <class R>
  R get(std::string_view field) const {
    NativeRegistry& bridge = registry();
    return detail::from_native<R>(bridge, bridge.get_field(*object_, field, detail::kind_for<R>()));
  }

  // Makes no registry check, so it still answers after release(); a moved-from handle gives null.
  const ObjectPtr& object() const { return object_; }
  const std::string& class_name() const { return object_->class_name; }

 private:
  ObjectPtr object_;
};

// The bridge of the current engine (Engine::current()'s).
NativeRegistry& current_registry();
// The activity the application runs in.
NativeObject current_activity();

template <class... Args>
NativeObject NativeObject::create(std::string_view class_name, const Args&... args) {
  NativeRegistry& bridge = current_registry();
  const auto values = detail::to_native_args(args...);
  // A null self with the constructor name selects the constructor, whose result is requested as an
  // object.
  return detail::from_native<NativeObject>(
      bridge, bridge.call(class_name, nullptr, FakeClass::kConstructorName, values, NativeKind::Object));
}

namespace detail {

template <class R>
R from_native(NativeRegistry& registry, NativeValue value) {
  if constexpr (std::is_void_v<R>) {
    (void)registry;
    (void)value;
  } else if constexpr (std::is_same_v<R, NativeObject>) {
    // A null pointer still yields a counted handle; check object() before using call() or
    // class_name(), which dereference it.
    return NativeObject(registry, std::get<ObjectPtr>(std::move(value)));
  } else {
    (void)registry;
    // Throws std::bad_variant_access if a method body returned another kind than the one
    // requested.
    return std::get<R>(std::move(value));
  }
}

}  // namespace detail

}  // namespace engine::android
