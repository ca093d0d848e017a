#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/life_token.hpp"

namespace engine {

template <class Sig>
class Delegate;

// A callable with an identity, so it can be found again to unsubscribe.
//  - A bare callable is equal only to copies of itself: two lambdas, even
//    with the same body, never compare equal.
//  - An owner-bound delegate is equal to another with the same owner token
//    and the same identity; it reads dead once its owner is dead.
//  - A member delegate's identity is (object, method), bound to the owner
//    token of that object.
// Calling a dead delegate does nothing. Copies share the callable, so copying
// never allocates.
template <class... Args>
class Delegate<void(Args...)> {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_v<F&, Args...>)
  Delegate(F f) : target_(std::make_shared<TargetOf<F>>(std::move(f))), identity_(target_.get()) {}

  template <class F>
  static Delegate bind(LifeTokenPtr owner, F f, const void* identity) {
    if (!owner) throw ArgumentNullError("owner", "An owner-bound delegate needs an owner token.");
    Delegate delegate(std::move(f));
    delegate.owner_ = std::move(owner);
    delegate.identity_ = identity;
    return delegate;
  }

  // T is taken from the method, so a base-class method binds on a derived object.
  template <class T, class R>
  static Delegate member(std::type_identity_t<T>* object, R (T::*method)(Args...), LifeTokenPtr owner) {
    if (!object) throw ArgumentNullError("object", "A member delegate needs an object.");
    Delegate delegate = bind(std::move(owner), [object, method](Args... args) {
      (object->*method)(std::forward<Args>(args)...);
    }, object);
    static_assert(sizeof(method) <= sizeof(MethodBytes));
    std::memcpy(delegate.method_.data(), &method, sizeof(method));
    return delegate;
  }

  bool is_dead() const noexcept { return owner_ && !owner_->alive; }

  void operator()(Args... args) const {
    if (is_dead()) return;
    target_->call(std::forward<Args>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
    return a.owner_ == b.owner_ && a.identity_ == b.identity_ && a.method_ == b.method_;
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void call(Args... args) = 0;
  };

  template <class F>
  struct TargetOf final : Target {
    explicit TargetOf(F f) : function(std::move(f)) {}
    void call(Args... args) override { std::invoke(function, std::forward<Args>(args)...); }
    F function;
  };

  struct Probe {
    void method();
  };
  using MethodBytes = std::array<unsigned char, sizeof(&Probe::method)>;

  std::shared_ptr<Target> target_;
  LifeTokenPtr owner_;
  const void* identity_;
  MethodBytes method_{};
};

}  // namespace engine
