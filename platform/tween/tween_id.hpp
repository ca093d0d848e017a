#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/ref.hpp"

namespace engine::tw {

// Key that groups tweens for by-id operations: a string (interned by the
// current tween runner), a 64-bit integer or an object (its instance id).
// Two ids are equal when kind and value are.
class TweenId {
 public:
  enum class Kind : std::uint8_t { None, String, Integer, Object };

  TweenId() = default;
  TweenId(std::string_view name);  // NOLINT(google-explicit-constructor)
  TweenId(const char* name) : TweenId(std::string_view(name)) {}  // NOLINT(google-explicit-constructor)
  TweenId(std::int64_t value) : kind_(Kind::Integer), value_(static_cast<std::uint64_t>(value)) {}  // NOLINT
  TweenId(int value) : TweenId(static_cast<std::int64_t>(value)) {}  // NOLINT(google-explicit-constructor)
  template <class T>
  TweenId(const Ref<T>& object)  // NOLINT(google-explicit-constructor)
      : kind_(object.is_empty() ? Kind::None : Kind::Object),
        value_(object.is_empty() ? 0 : object.unchecked()->instance_id()) {}

  Kind kind() const { return kind_; }
  std::uint64_t value() const { return value_; }
  bool is_none() const { return kind_ == Kind::None; }
  bool operator==(const TweenId&) const = default;

 private:
  Kind kind_ = Kind::None;
  std::uint64_t value_ = 0;
};

}  // namespace engine::tw
