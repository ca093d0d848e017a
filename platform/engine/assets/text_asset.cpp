/*
 * Copies a text file's bytes into a string, dropping one leading UTF-8 byte-order mark; the
 * encoding is not checked, and empty input gives an empty string.
 */
#include "engine/assets/text_asset.hpp"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 3> kUtf8ByteOrderMark = {0xEF, 0xBB, 0xBF};

}  // namespace

std::string decode_text_asset(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= kUtf8ByteOrderMark.size() &&
      std::equal(kUtf8ByteOrderMark.begin(), kUtf8ByteOrderMark.end(), bytes.begin())) {
    bytes = bytes.subspan(kUtf8ByteOrderMark.size());
  }
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace engine
