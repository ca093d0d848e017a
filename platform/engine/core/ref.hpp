#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/errors.hpp"
#include "engine/core/life_token.hpp"

namespace engine {

// Weak, liveness-checked handle to an engine object (scene object or
// component). Empty and destroyed handles compare equal to nullptr; using one
// throws NullReferenceError (empty) or MissingReferenceError (destroyed).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object, LifeTokenPtr token) : object_(object), token_(std::move(token)) {
    if (!object_) token_.reset();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : object_(other.unchecked()), token_(other.token()) {}

  explicit operator bool() const noexcept { return is_alive(token_); }
  T* get() const noexcept { return is_alive(token_) ? object_ : nullptr; }
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }

  bool is_empty() const noexcept { return token_ == nullptr; }
  // The pointer without the liveness check; for engine internals and identity.
  T* unchecked() const noexcept { return object_; }
  const LifeTokenPtr& token() const noexcept { return token_; }
  void reset() noexcept {
    object_ = nullptr;
    token_.reset();
  }

  template <class U>
  bool operator==(const Ref<U>& other) const noexcept {
    return token_ == other.token();
  }
  bool operator==(std::nullptr_t) const noexcept { return !is_alive(token_); }

 private:
  T* checked() const {
    if (!token_) throw NullReferenceError("Object reference not set to an instance of an object.");
    if (!token_->alive) {
      throw MissingReferenceError("The object of type '" + type_label() +
                                  "' has been destroyed but you are still trying to access it.");
    }
    return object_;
  }
  static std::string type_label();

  T* object_ = nullptr;
  LifeTokenPtr token_;
};

// Cast between handle types; empty when the object is not a U.
template <class U, class T>
Ref<U> ref_cast(const Ref<T>& ref) {
  if (auto* cast = dynamic_cast<U*>(ref.unchecked())) return Ref<U>(cast, ref.token());
  return {};
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return std::hash<const void*>()(ref.token().get());
  }
};

#include "engine/core/type_name.hpp"

template <class T>
std::string engine::Ref<T>::type_label() {
  return std::string(short_type_name<T>());
}
