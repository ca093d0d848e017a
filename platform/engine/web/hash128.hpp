#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::web {

// A 128-bit content version: four 32-bit words, w0 the most significant.
// Its text is 32 lower-case hex digits, w0 first, which for an XXH128 result
// is the hash's canonical (big-endian) form.
class Hash128 {
 public:
  constexpr Hash128() = default;
  constexpr Hash128(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3) : words_{w0, w1, w2, w3} {}

  // From an XXH128 result's two halves.
  static constexpr Hash128 from_xxh128(std::uint64_t high64, std::uint64_t low64) {
    return {static_cast<std::uint32_t>(high64 >> 32), static_cast<std::uint32_t>(high64),
            static_cast<std::uint32_t>(low64 >> 32), static_cast<std::uint32_t>(low64)};
  }
  // XXH128 (XXH3, 128 bits, seed 0) of the bytes.
  static Hash128 of(std::span<const std::uint8_t> bytes);
  // Exactly 32 hex digits, either case.
  static std::optional<Hash128> parse(std::string_view hex);

  const std::array<std::uint32_t, 4>& words() const { return words_; }
  constexpr bool is_zero() const { return words_ == std::array<std::uint32_t, 4>{}; }
  std::string to_hex() const;

  friend constexpr bool operator==(const Hash128&, const Hash128&) = default;

 private:
  std::array<std::uint32_t, 4> words_{};
};

}  // namespace engine::web
