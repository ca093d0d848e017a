/*
 * Turns picture files into textures and sprites and stores icons as PNG files. Loading an icon
 * goes from the alias to a storage path, then through the size-limited read to the decoder.
 * Failures on the way are thrown as exceptions, which TryLoad logs and turns into null, so its
 * callers test the pointer. TryLoadSprite also deletes a file that failed, so the next attempt
 * finds no file instead of failing on it again.
 */
#include "service/content/links/texture2d_utils.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/assets/png_codec.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/settings/const_settings.hpp"

namespace KWO {

namespace {

bool WithinLimits(const engine::ImageSize& size) {
  return size.width > 0 && size.height > 0 && size.width <= Texture2DUtils::kMaxImageSide &&
         size.height <= Texture2DUtils::kMaxImageSide;
}

std::vector<std::uint8_t> ReadLimited(const std::string& path) {
  std::error_code code;
  // The size is asked before the read, so an oversized file is refused without being loaded into
  // memory; exactly 16 MiB still passes.
  const std::uintmax_t length = std::filesystem::file_size(path, code);
  if (code) throw std::runtime_error("Cannot read " + path + ": " + code.message());
  if (length > Texture2DUtils::kMaxFileBytes) throw std::runtime_error("The file " + path + " is over 16 MiB.");
  std::string error;
  std::optional<std::vector<std::uint8_t>> bytes = engine::fs::read_bytes(path, &error);
  if (!bytes) throw std::runtime_error(error);
  return *std::move(bytes);
}

}  // namespace

std::shared_ptr<engine::Texture> Texture2DUtils::Create(std::span<const std::uint8_t> bytes, TextureFormat) {
  // The dimensions are checked before decoding because a small compressed file can declare a huge
  // picture: 8192 x 8192 pixels in RGBA already take 256 MiB.
  const std::optional<engine::ImageSize> size = engine::read_image_size(bytes);
  if (!size || !WithinLimits(*size)) throw std::runtime_error("The bytes are no PNG or JPG picture within 8192 x 8192.");
  std::shared_ptr<engine::Texture> texture = engine::Texture::create(2, 2);
  if (!texture->load_image(bytes)) throw std::runtime_error("The picture could not be decoded.");
  texture->set_filter(engine::Texture::Filter::Bilinear);
  return texture;
}

std::shared_ptr<engine::Texture> Texture2DUtils::TryLoad(const std::string& path) {
  if (!engine::fs::file_exists(path)) return nullptr;
  try {
    return Create(ReadLimited(path), TextureFormat::RGBA32);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Read texture");
    return nullptr;
  }
}

std::shared_ptr<engine::Sprite> Texture2DUtils::TryLoadSprite(const std::string& path) {
  // A missing file is an ordinary miss and must leave here, since a null from TryLoad below is
  // treated as a corrupt file, logged and deleted.
  if (!engine::fs::file_exists(path)) return nullptr;
  std::shared_ptr<engine::Texture> texture = TryLoad(path);
  if (!texture) {
    engine::log_error("Can't read content at " + path);
    std::string error;
    if (!engine::fs::delete_file(path, &error)) Utils::LogException(std::runtime_error(error), "Delete corrupted cache");
    return nullptr;
  }
  // The rectangle has to be computed first, because the next line moves the texture away.
  const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return engine::Sprite::create(std::move(texture), whole, {0.5F, 0.5F});
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const engine::Texture& texture) {
  const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
  if (!path) return;
  try {
    std::string error;
    // A failed write is thrown so that it shares one log entry with exceptions from the encoder;
    // the caller isn't told.
    if (!engine::fs::write_bytes(*path, EncodeToPNG(texture), &error)) throw std::runtime_error(error);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Save Icon.");
  }
}

std::shared_ptr<engine::Sprite> Texture2DUtils::TryLoadIconFor(std::string_view alias) {
  const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
  return path ? TryLoadSprite(*path) : nullptr;
}

}  // namespace KWO
