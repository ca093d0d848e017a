#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace KWO::AssetBundles {

// The value of a "Content-Length" response header: decimal digits only
// (surrounding blanks allowed) that fit a non-negative 64-bit number; any
// other text counts as no length.
std::optional<std::int64_t> ParseContentLength(std::string_view header);

}  // namespace KWO::AssetBundles
