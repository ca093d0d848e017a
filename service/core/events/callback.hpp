#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/delegate.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/life_token.hpp"

namespace KWO {

template <class Sig>
class Callback;

// A callback of the service layer: empty (null) or an engine delegate with an
// identity, so that an equal callback can be found again to unsubscribe.
//  - Bind(object, &Type::Method): (object, method), bound to the object's life;
//  - Function(&free_function): the function itself;
//  - WithToken(token, callable): the caller's token;
//  - a bare callable is its own identity, equal only to copies of itself.
// Calling a callback whose target was destroyed throws MissingReferenceError.
template <class... Args>
class Callback<void(Args...)> {
 public:
  using Delegate = engine::Delegate<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Callback(Delegate delegate) : delegate_(std::move(delegate)) {}  // NOLINT(google-explicit-constructor)
  Callback(std::function<void(Args...)> function) {  // NOLINT(google-explicit-constructor)
    if (function) delegate_.emplace(std::move(function));
  }
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && !std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::function<void(Args...)>> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> && std::is_invocable_v<F&, Args...>)
  Callback(F f) : delegate_(std::in_place, std::move(f)) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const noexcept { return delegate_.has_value(); }
  bool IsDead() const noexcept { return delegate_ && delegate_->is_dead(); }

  void operator()(Args... args) const {
    if (!delegate_) throw engine::NullReferenceError("Object reference not set to an instance of an object.");
    if (delegate_->is_dead()) {
      throw engine::MissingReferenceError("The target of this callback has been destroyed.");
    }
    (*delegate_)(std::forward<Args>(args)...);
  }

  friend bool operator==(const Callback& a, const Callback& b) noexcept { return a.delegate_ == b.delegate_; }

 private:
  std::optional<Delegate> delegate_;
};

using Action = Callback<void()>;

// The owner of callbacks whose identity is not tied to an object's life.
const engine::LifeTokenPtr& PermanentOwner();

template <class T, class R, class... Args>
Callback<void(Args...)> Bind(std::type_identity_t<T>* object, R (T::*method)(Args...), engine::LifeTokenPtr owner) {
  return Callback<void(Args...)>::Delegate::member(object, method, std::move(owner));
}

// A component's method, dead once the component is destroyed.
template <class T, class R, class... Args>
  requires requires(T& object) { object.life_token(); }
Callback<void(Args...)> Bind(T* object, R (T::*method)(Args...)) {
  if (!object) throw engine::ArgumentNullError("object", "A bound callback needs an object.");
  return Bind<T>(object, method, object->life_token());
}

template <class... Args>
Callback<void(Args...)> Function(void (*function)(Args...)) {
  if (!function) return nullptr;
  return Callback<void(Args...)>::Delegate::bind(PermanentOwner(), function,
                                                 reinterpret_cast<const void*>(function));
}

template <class Sig, class F>
Callback<Sig> WithToken(const void* token, F function) {
  return Callback<Sig>::Delegate::bind(PermanentOwner(), std::move(function), token);
}

}  // namespace KWO
