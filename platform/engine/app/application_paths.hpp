#pragma once

#include <optional>
#include <string>

namespace engine {

// The application's folders, as absolute or configured paths without a
// trailing separator.
//
// persistent data: $XDG_DATA_HOME (or ~/.local/share) + "/" + identifier
// temporary cache: $XDG_CACHE_HOME (or ~/.cache) + "/" + identifier
// With a data folder DIR set: DIR/data and DIR/cache (no identifier added).
// Relative XDG values are ignored, as the XDG rules say. Both folders are
// created on first use and remembered; changing the configuration forgets them.
// The asset root and the streaming assets (asset root + "/StreamingAssets")
// are read-only content and are never created.
class ApplicationPaths {
 public:
  ApplicationPaths(std::string identifier, std::string asset_root);

  void set_identifier(std::string identifier);
  void set_data_dir(std::optional<std::string> dir);
  void set_asset_root(std::string asset_root);

  const std::string& persistent_data_path() const;
  const std::string& temporary_cache_path() const;
  const std::string& asset_root() const { return asset_root_; }
  std::string streaming_assets_path() const;

 private:
  std::string resolve(const char* xdg_variable, const char* home_fallback, const char* data_dir_child) const;
  void forget_created();

  std::string identifier_;
  std::string asset_root_;
  std::optional<std::string> data_dir_;
  mutable std::optional<std::string> persistent_data_;
  mutable std::optional<std::string> temporary_cache_;
};

}  // namespace engine
