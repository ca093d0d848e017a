#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Why PNG bytes must not reach the decoder, or nothing when they may. The
// decoder takes memory by what the file claims before it reads: a chunk whose
// length runs past the end of the bytes would have that length allocated, and
// image data that inflates past the header's size (a deflate bomb) grows its
// inflate buffer without a bound. This walks the chunks and streams the image
// data through a small window, stopping as soon as it passes the bound. Bytes
// that are no PNG, or whose header is broken, pass: the decoder reports those.
std::optional<std::string> png_decode_hazard(std::span<const std::uint8_t> bytes);

}  // namespace engine
