/*
 * Makes content versions from bytes or hex text and prints them. to_hex pads each word to eight
 * digits, so parse reads its output back to the same value.
 */
#include "engine/web/hash128.hpp"

#include <fmt/format.h>
#include <xxhash.h>

#include <charconv>

namespace engine::web {

Hash128 Hash128::of(std::span<const std::uint8_t> bytes) {
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  return from_xxh128(hash.high64, hash.low64);
}

std::optional<Hash128> Hash128::parse(std::string_view hex) {
  if (hex.size() != 32) return std::nullopt;
  std::array<std::uint32_t, 4> words{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char* begin = hex.data() + i * 8;
    const auto [end, error] = std::from_chars(begin, begin + 8, words[i], 16);
    // from_chars stops at the first character that is no hex digit, so "0x123456" ends after the
    // "0" and is refused.
    if (error != std::errc{} || end != begin + 8) return std::nullopt;
  }
  return Hash128(words[0], words[1], words[2], words[3]);
}

std::string Hash128::to_hex() const {
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", words_[0], words_[1], words_[2], words_[3]);
}

}  // namespace engine::web
