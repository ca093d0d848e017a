#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// A text asset's text: its bytes taken as UTF-8, without a leading byte-order
// mark. Other bytes pass through unchanged.
std::string decode_text_asset(std::span<const std::uint8_t> bytes);

}  // namespace engine
