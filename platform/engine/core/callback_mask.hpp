#pragma once

#include <cstdint>

namespace engine {

// Which engine callbacks a script type implements; decided when the type is
// registered (or first added), so the frame loop only visits what has work.
enum class Callback : std::uint32_t {
  Awake = 1u << 0,
  OnEnable = 1u << 1,
  Start = 1u << 2,
  Update = 1u << 3,
  LateUpdate = 1u << 4,
  FixedUpdate = 1u << 5,
  OnDisable = 1u << 6,
  OnDestroy = 1u << 7,
  OnApplicationPause = 1u << 8,
  OnApplicationFocus = 1u << 9,
  OnApplicationQuit = 1u << 10,
};

class CallbackMask {
 public:
  constexpr CallbackMask() = default;
  constexpr explicit CallbackMask(std::uint32_t bits) : bits_(bits) {}
  static constexpr CallbackMask all() { return CallbackMask(0x7ffu); }
  constexpr bool has(Callback c) const { return (bits_ & static_cast<std::uint32_t>(c)) != 0; }
  constexpr void set(Callback c) { bits_ |= static_cast<std::uint32_t>(c); }
  constexpr std::uint32_t bits() const { return bits_; }

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace engine
