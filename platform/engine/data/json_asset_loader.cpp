/*
 * Wraps a JSON parse function as an asset loader that views the raw bytes as text without copying
 * them and turns a ReadError into a log line and a null asset.
 */
#include "engine/data/json_asset_loader.hpp"

#include <fmt/format.h>

#include "engine/data/json_read.hpp"
#include "engine/log/log.hpp"

namespace engine {

AssetLoader json_asset_loader(std::string suffix, std::string kind, JsonAssetParser parse) {
  return AssetLoader{
      std::move(suffix),
      [kind = std::move(kind), parse = std::move(parse)](std::span<const std::uint8_t> bytes, const std::string& path,
                                                         AssetResolver& resolver, Engine&) -> std::shared_ptr<Asset> {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        try {
          return parse(text, path, resolver);
        } catch (const json_read::ReadError& error) {
          log_error(fmt::format("{} '{}': {}", kind, path, error.what()));
          return nullptr;
        }
      }};
}

}  // namespace engine
