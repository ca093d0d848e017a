// PNG images from the asset folder and content bundles: the decoder, then the
// sprite made from it as the resources folder makes one.
#include "engine/assets/png_codec.hpp"
#include "engine/resources/asset_kinds.hpp"
#include "engine/resources/sprite_import.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input{data, size};
  fuzz::FuzzEngine fuzz;
  std::string error;
  const auto image = engine::decode_png(input.bytes(), &error);
  if (image) {
    fuzz::require(image->width > 0 && image->height > 0, "a decoded image has a size");
    fuzz::require(image->rgba.size() == std::size_t(image->width) * std::size_t(image->height) * 4,
                  "a decoded image holds width x height x 4 bytes");
  }
  const engine::AssetFile file{"fuzz.png", "fuzz", input.copy()};
  const auto sprite = engine::decode_sprite(file, engine::SpriteImportSettings{}, &error);
  fuzz::require(!sprite == !image, "the sprite decodes exactly when the image does");
  return 0;
}
