/*
 * Works out the application's folders from the environment, the identifier and an optional data
 * folder. The two writable folders are resolved and created on first request, then served from
 * cached strings until a setter they depend on calls forget_created(). References returned for
 * them should not be kept across such a setter.
 */
#include "engine/app/application_paths.hpp"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log/log.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Turns "assets//ui/" into "assets/ui"; the size check leaves the root "/" as it is.
std::string without_trailing_separator(const fs::path& path) {
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Unset, empty and relative values all count as missing.
std::optional<fs::path> absolute_env_path(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

// Tries HOME, then the user database, then the system's temporary folder.
fs::path home_directory() {
  if (auto home = absolute_env_path("HOME")) return *home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A return of 0 with a null result means that the user has no entry, so both are checked. The
  // entry's strings live in buffer, and returning a path copies the folder name out in time.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    return found->pw_dir;
  }
  return fs::temp_directory_path();
}

}  // namespace

ApplicationPaths::ApplicationPaths(std::string identifier, std::string asset_root)
    : identifier_(std::move(identifier)), asset_root_(without_trailing_separator(asset_root)) {}

void ApplicationPaths::set_identifier(std::string identifier) {
  identifier_ = std::move(identifier);
  forget_created();
}

void ApplicationPaths::set_data_dir(std::optional<std::string> dir) {
  data_dir_ = std::move(dir);
  forget_created();
}

void ApplicationPaths::set_asset_root(std::string asset_root) {
  asset_root_ = without_trailing_separator(asset_root);
}

const std::string& ApplicationPaths::persistent_data_path() const {
  if (!persistent_data_) persistent_data_ = resolve("XDG_DATA_HOME", ".local/share", "data");
  return *persistent_data_;
}

const std::string& ApplicationPaths::temporary_cache_path() const {
  if (!temporary_cache_) temporary_cache_ = resolve("XDG_CACHE_HOME", ".cache", "cache");
  return *temporary_cache_;
}

std::string ApplicationPaths::streaming_assets_path() const {
  return without_trailing_separator(fs::path(asset_root_) / "StreamingAssets");
}

std::string ApplicationPaths::resolve(const char* xdg_variable, const char* home_fallback,
                                      const char* data_dir_child) const {
  fs::path path;
  if (data_dir_) {
    path = fs::path(*data_dir_) / data_dir_child;
  } else {
    // With identifier "game", XDG_DATA_HOME=/data gives /data/game; if it is unset and HOME is
    // /home/u, the result is /home/u/.local/share/game.
    path = absolute_env_path(xdg_variable).value_or(home_directory() / home_fallback) / identifier_;
  }
  // The error_code form does not throw on a file system error: a failure is logged and the path is
  // still returned, so callers cannot assume the folder exists.
  std::error_code error;
  fs::create_directories(path, error);
  if (error) log_warning(fmt::format("Could not create the folder {}: {}", path.string(), error.message()));
  return without_trailing_separator(path);
}

void ApplicationPaths::forget_created() {
  persistent_data_.reset();
  temporary_cache_.reset();
}

}  // namespace engine
