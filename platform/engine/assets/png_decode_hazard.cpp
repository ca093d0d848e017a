#include "engine/assets/png_decode_hazard.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include <zlib.h>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{137, 80, 78, 71, 13, 10, 26, 10};
// Deflate cannot expand data more than about 1032 times.
constexpr std::uint64_t kMaxDeflateRatio = 1100;

std::uint32_t read_u32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

struct Chunk {
  std::span<const std::uint8_t> type;
  std::span<const std::uint8_t> data;
};

// The chunks after the signature, up to IEND or the end of the bytes.
struct Chunks {
  std::vector<Chunk> list;
  // Set when a chunk's length runs past the end of the bytes.
  std::optional<std::uint64_t> overlong;
};

bool is_type(std::span<const std::uint8_t> type, const char (&name)[5]) {
  return std::equal(type.begin(), type.end(), name);
}

Chunks read_chunks(std::span<const std::uint8_t> bytes) {
  Chunks chunks;
  std::size_t at = kSignature.size();
  // A chunk is its length and type (8 bytes), its data and a 4-byte CRC.
  while (bytes.size() - at >= 8) {
    const std::uint64_t length = read_u32(bytes, at);
    if (length + 12 > bytes.size() - at) {
      chunks.overlong = length;
      break;
    }
    const Chunk chunk{bytes.subspan(at + 4, 4), bytes.subspan(at + 8, length)};
    chunks.list.push_back(chunk);
    at += 12 + length;
    if (is_type(chunk.type, "IEND")) break;
  }
  return chunks;
}

// The filtered scanline bytes of the image IHDR describes: a filter byte per
// row, per pass when interlaced; nothing for a header the decoder refuses.
std::optional<std::uint64_t> filtered_size(std::span<const std::uint8_t> ihdr) {
  if (ihdr.size() != 13) return std::nullopt;
  const std::uint64_t width = read_u32(ihdr, 0);
  const std::uint64_t height = read_u32(ihdr, 4);
  const std::uint64_t depth = ihdr[8];
  std::uint64_t channels = 0;
  switch (ihdr[9]) {
    case 0: case 3: channels = 1; break;
    case 2: channels = 3; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return std::nullopt;
  }
  if (width == 0 || height == 0 || depth == 0 || depth > 16) return std::nullopt;
  const auto rows = [&](std::uint64_t w, std::uint64_t h) { return h * (1 + (w * channels * depth + 7) / 8); };
  if (ihdr[12] == 0) return rows(width, height);
  struct Pass { std::uint64_t x0, y0, dx, dy; };
  constexpr std::array<Pass, 7> kAdam7{{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  std::uint64_t total = 0;
  for (const Pass& pass : kAdam7) {
    if (width <= pass.x0 || height <= pass.y0) continue;
    total += rows((width - pass.x0 + pass.dx - 1) / pass.dx, (height - pass.y0 + pass.dy - 1) / pass.dy);
  }
  return total;
}

// Inflates the IDAT chunks in order into a scratch window; false once the
// output passes `limit`. A broken stream ends the check (true).
bool inflates_within(const std::vector<Chunk>& chunks, std::uint64_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return true;
  std::array<Bytef, 1 << 16> window{};
  std::uint64_t produced = 0;
  bool fits = true;
  int status = Z_OK;
  for (const Chunk& chunk : chunks) {
    if (!fits || status != Z_OK) break;
    if (!is_type(chunk.type, "IDAT")) continue;
    stream.next_in = const_cast<Bytef*>(chunk.data.data());
    stream.avail_in = static_cast<uInt>(chunk.data.size());
    while (fits && status == Z_OK && stream.avail_in > 0) {
      stream.next_out = window.data();
      stream.avail_out = static_cast<uInt>(window.size());
      status = inflate(&stream, Z_NO_FLUSH);
      produced += window.size() - stream.avail_out;
      fits = produced <= limit;
      if (status == Z_BUF_ERROR) {  // no progress without more input
        status = Z_OK;
        break;
      }
    }
  }
  inflateEnd(&stream);
  return fits;
}

}  // namespace

std::optional<std::string> png_decode_hazard(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return std::nullopt;
  }
  const Chunks chunks = read_chunks(bytes);
  if (chunks.overlong) return fmt::format("PNG chunk of {} bytes runs past the end of the data", *chunks.overlong);
  if (chunks.list.empty() || !is_type(chunks.list.front().type, "IHDR")) return std::nullopt;
  const std::span<const std::uint8_t> header = chunks.list.front().data;
  const std::optional<std::uint64_t> needed = filtered_size(header);
  if (!needed) return std::nullopt;
  // Slack for encoders that add a few bytes; never the room for a bomb.
  const std::uint64_t limit = *needed + *needed / 16 + 1024;
  if (static_cast<std::uint64_t>(bytes.size()) * kMaxDeflateRatio <= limit) return std::nullopt;
  if (inflates_within(chunks.list, limit)) return std::nullopt;
  return fmt::format("PNG image data inflates past its {} x {} pixels", read_u32(header, 0), read_u32(header, 4));
}

}  // namespace engine
