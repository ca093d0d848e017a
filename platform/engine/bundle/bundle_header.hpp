#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/web/hash128.hpp"

namespace engine {

inline constexpr std::size_t kBundleHeaderSize = 48;
inline constexpr std::uint16_t kBundleFormatVersion = 1;
inline constexpr std::uint64_t kMaxBundleIndexBytes = std::uint64_t{16} << 20;

// The fixed start of a content bundle file (little-endian):
//   0 "CBPK", 4 version (u16), 6 flags (u16, 0), 8 index offset (u64, 48),
//   16 index size (u64), 24 payload size (u64, file size - 48),
//   32 XXH128 of bytes 48..end in canonical (big-endian) form.
struct BundleHeader {
  std::uint64_t index_size = 0;
  std::uint64_t payload_size = 0;
  web::Hash128 payload_hash;

  std::array<std::uint8_t, kBundleHeaderSize> encode() const;
  // The header of a file of `file_size` bytes whose first bytes are given;
  // nothing, with the reason in `error`, when any field is out of place.
  static std::optional<BundleHeader> decode(std::span<const std::uint8_t> bytes, std::uint64_t file_size,
                                            std::string& error);
};

}  // namespace engine
