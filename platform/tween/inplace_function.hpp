/*
 * Erases the type of a stored callable through one constant table of function pointers per type.
 * ops_ selects that table and also marks whether storage_ holds a live object: null means empty,
 * and the bytes must not be read. Copying, moving, calling and destroying all go through it, so
 * ops_ and the storage must change together.
 */
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine::tw {

template <class Signature, std::size_t Capacity>
class InplaceFunction;

// A copyable callable stored inside the object: never allocates. A callable
// whose captures do not fit in `Capacity` bytes (or need a stricter
// alignment) does not compile. Empty functions do nothing when called and
// return a value-initialised result.
template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
 public:
  InplaceFunction() = default;
  InplaceFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  // Excluding InplaceFunction itself keeps copies of a non-const object from being wrapped as a
  // callable inside another.
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...>>>
  InplaceFunction(F&& f) {  // NOLINT(google-explicit-constructor)
    static_assert(sizeof(D) <= Capacity, "callback captures too much for the in-place storage");
    static_assert(alignof(D) <= alignof(std::max_align_t), "callback needs a stricter alignment");
    static_assert(std::is_copy_constructible_v<D>, "callbacks must be copyable");
    ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
    ops_ = &kOps<D>;
  }

  InplaceFunction(const InplaceFunction& other) : ops_(other.ops_) {
    if (ops_) ops_->copy(storage_, other.storage_);
  }
  InplaceFunction(InplaceFunction&& other) noexcept : ops_(other.ops_) {
    if (ops_) ops_->move(storage_, other.storage_);
    // The move operation has already destroyed the source's callable, so leaving ops_ set would
    // destroy it twice.
    other.ops_ = nullptr;
  }
  InplaceFunction& operator=(const InplaceFunction& other) {
    if (this != &other) {
      // Copying into a temporary first leaves this object unchanged if the callable's copy
      // constructor throws.
      InplaceFunction copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  InplaceFunction& operator=(InplaceFunction&& other) noexcept {
    if (this != &other) {
      // There is only one buffer, so the old callable must be destroyed before the new one is
      // built in it.
      reset();
      ops_ = other.ops_;
      if (ops_) ops_->move(storage_, other.storage_);
      other.ops_ = nullptr;
    }
    return *this;
  }
  ~InplaceFunction() { reset(); }

  explicit operator bool() const noexcept { return ops_ != nullptr; }

  R operator()(Args... args) const {
    if (!ops_) return R();
    return ops_->invoke(storage_, std::forward<Args>(args)...);
  }

  void reset() noexcept {
    if (ops_) ops_->destroy(storage_);
    ops_ = nullptr;
  }

 private:
  struct Ops {
    R (*invoke)(const void*, Args...);  // by value: scalars stay in registers
    void (*copy)(void*, const void*);
    // Being noexcept, a move whose constructor throws ends the program.
    void (*move)(void*, void*) noexcept;
    void (*destroy)(void*) noexcept;
  };

  template <class D>
  static constexpr Ops kOps{
      [](const void* f, Args... args) -> R {
        // The cast lets a mutable lambda change its captures even though the call operator is
        // const.
        return (*const_cast<D*>(static_cast<const D*>(f)))(std::forward<Args>(args)...);
      },
      [](void* to, const void* from) { ::new (to) D(*static_cast<const D*>(from)); },
      [](void* to, void* from) noexcept {
        ::new (to) D(std::move(*static_cast<D*>(from)));
        static_cast<D*>(from)->~D();
      },
      [](void* f) noexcept { static_cast<D*>(f)->~D(); },
  };

  alignas(std::max_align_t) unsigned char storage_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace engine::tw
