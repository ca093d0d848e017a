#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace KWO {

// Pictures as files, in particular the cached promo icons of other
// applications. Cached files are outside input: a file over 16 MiB or an
// image over 8192 x 8192 pixels is refused like a corrupt one.
struct Texture2DUtils {
  // The engine's textures hold 32-bit RGBA.
  enum class TextureFormat { RGBA32 };

  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
  static constexpr int kMaxImageSide = 8192;

  // Decodes PNG or JPG bytes (the texture takes the image's size); throws
  // for bytes that are no picture within the limits.
  static std::shared_ptr<engine::Texture> Create(std::span<const std::uint8_t> bytes, TextureFormat format);
  // None without the file; a failure is logged with "Read texture".
  static std::shared_ptr<engine::Texture> TryLoad(const std::string& path);
  // None without a file; a file that does not load is logged and deleted.
  static std::shared_ptr<engine::Sprite> TryLoadSprite(const std::string& path);
  static std::vector<std::uint8_t> EncodeToPNG(const engine::Texture& texture) { return texture.encode_png(); }
  static std::vector<std::uint8_t> EncodeToJPG(const engine::Texture& texture) { return texture.encode_jpg(); }
  // Stores the icon of the application with that alias.
  static void CacheLikeIconFor(std::string_view alias, const engine::Texture& texture);
  static std::shared_ptr<engine::Sprite> TryLoadIconFor(std::string_view alias);
};

}  // namespace KWO
