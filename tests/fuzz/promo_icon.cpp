// Cached promo icons: the bytes of a picture file from the device's cache.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "fuzz_support.hpp"
#include "service/content/links/texture2d_utils.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzEngine fuzz;
  try {
    const auto texture = KWO::Texture2DUtils::Create(std::span<const std::uint8_t>(data, size),
                                                     KWO::Texture2DUtils::TextureFormat::RGBA32);
    fuzz::require(texture->width() <= KWO::Texture2DUtils::kMaxImageSide &&
                      texture->height() <= KWO::Texture2DUtils::kMaxImageSide,
                  "a decoded icon is within the size limit");
  } catch (const std::exception&) {
    // Refused: not a picture, or over the limits.
  }
  return 0;
}
