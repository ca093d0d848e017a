/*
 * Converts the fixed-size bundle header to bytes and back. Both directions use the same field
 * offsets and build each number byte by byte, so the result does not depend on the host's byte
 * order. Decoding reads the fields first and then tests them in a chain, where the first fault
 * sets the error. The later tests in that chain rely on the length check made before any field is
 * read.
 */
#include "engine/bundle/bundle_header.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kMagic = "CBPK";

template <class T>
void put_le(std::uint8_t* out, T value) {
  // The lowest byte goes first: the 16-bit value 0x0102 is written as 02 01.
  for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <class T>
T get_le(const std::uint8_t* in) {
  T value = 0;
  // The byte is widened to T before the shift; left as an int, it could not be shifted by the 32
  // to 56 bits that a 64-bit field needs.
  for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(in[i]) << (8 * i));
  return value;
}

void put_be32(std::uint8_t* out, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * (3 - i)));
}

std::uint32_t get_be32(const std::uint8_t* in) {
  return std::uint32_t{in[0]} << 24 | std::uint32_t{in[1]} << 16 | std::uint32_t{in[2]} << 8 | in[3];
}

}  // namespace

std::array<std::uint8_t, kBundleHeaderSize> BundleHeader::encode() const {
  std::array<std::uint8_t, kBundleHeaderSize> out{};
  std::copy(kMagic.begin(), kMagic.end(), out.begin());
  put_le<std::uint16_t>(&out[4], kBundleFormatVersion);
  put_le<std::uint16_t>(&out[6], 0);
  put_le<std::uint64_t>(&out[8], kBundleHeaderSize);
  put_le<std::uint64_t>(&out[16], index_size);
  put_le<std::uint64_t>(&out[24], payload_size);
  // Each hash word is written big-endian at offsets 32, 36, 40 and 44, the same places and order
  // that decode() reads.
  for (std::size_t i = 0; i < 4; ++i) put_be32(&out[32 + 4 * i], payload_hash.words()[i]);
  return out;
}

std::optional<BundleHeader> BundleHeader::decode(std::span<const std::uint8_t> bytes, std::uint64_t file_size,
                                                 std::string& error) {
  // The two lengths guard different things: bytes.size() covers the fixed-offset reads, and
  // file_size keeps the subtraction in the payload test from wrapping.
  if (file_size < kBundleHeaderSize || bytes.size() < kBundleHeaderSize) {
    error = fmt::format("file of {} bytes is shorter than the {}-byte header", file_size, kBundleHeaderSize);
    return std::nullopt;
  }
  const std::uint8_t* in = bytes.data();
  const auto version = get_le<std::uint16_t>(in + 4);
  const auto flags = get_le<std::uint16_t>(in + 6);
  const auto index_offset = get_le<std::uint64_t>(in + 8);
  BundleHeader header;
  header.index_size = get_le<std::uint64_t>(in + 16);
  header.payload_size = get_le<std::uint64_t>(in + 24);
  header.payload_hash = {get_be32(in + 32), get_be32(in + 36), get_be32(in + 40), get_be32(in + 44)};
  // The magic is tested first, so a file of another kind is reported as such and not by a
  // meaningless version number.
  if (!std::equal(kMagic.begin(), kMagic.end(), in)) {
    error = "not a content bundle (bad magic)";
  } else if (version != kBundleFormatVersion) {
    error = fmt::format("unsupported format version {}", version);
  } else if (flags != 0) {
    error = fmt::format("unknown flags {:#x}", flags);
  } else if (index_offset != kBundleHeaderSize) {
    error = fmt::format("index offset {} is not {}", index_offset, kBundleHeaderSize);
  } else if (header.payload_size != file_size - kBundleHeaderSize) {
    // A file of 1048 bytes must state a payload of exactly 1000, so both truncated and extended
    // files end here. The index test that follows can then trust the payload size as its bound.
    error = fmt::format("payload size {} does not match the file's {} bytes", header.payload_size,
                        file_size - kBundleHeaderSize);
  } else if (header.index_size > kMaxBundleIndexBytes || header.index_size > header.payload_size) {
    error = fmt::format("index size {} is past the payload or the {}-byte limit", header.index_size,
                        kMaxBundleIndexBytes);
  } else {
    return header;
  }
  return std::nullopt;
}

}  // namespace engine
