/*
 * Maps a URL or plain name plus a version to one file under the root, and adds, finds and deletes
 * such files. Paths come from the same chain, where folder_of builds the checked folder and
 * entry_path adds the file name. A download calls begin_entry, writes the part file it names, then
 * calls commit_entry, and only then does is_cached see it. The methods that delete single files
 * share remove_files and differ just in the predicate they pass.
 */
#include "engine/web/download_cache.hpp"

#include <filesystem>

#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "engine/web/remote_file_name.hpp"
#include "engine/web/url.hpp"

namespace engine::web {
namespace {

constexpr std::string_view kEntryExtension = ".bundle";
constexpr std::string_view kPartExtension = ".part";

std::string entry_file_name(const Hash128& version) { return version.to_hex() + std::string(kEntryExtension); }

}  // namespace

// Deletes leftover parts under the root at once, so make the cache before any download into that
// root begins.
DownloadCache::DownloadCache(std::string root) : root_(std::move(root)) { remove_stale_parts(); }

std::optional<std::string> DownloadCache::name_of(std::string_view url_or_name) {
  return remote_file_name(last_path_segment(url_or_name));
}

std::optional<std::string> DownloadCache::folder_of(std::string_view url_or_name) const {
  const auto name = name_of(url_or_name);
  if (!name) return std::nullopt;
  std::string folder = fs::join(root_, *name);
  // Second guard after sanitizing: a joined path that leaves the root counts as no folder, so
  // nothing is written or deleted there.
  if (!fs::is_inside(root_, folder)) return std::nullopt;
  return folder;
}

std::optional<std::string> DownloadCache::entry_path(std::string_view url_or_name, const Hash128& version) const {
  if (version.is_zero()) return std::nullopt;
  const auto folder = folder_of(url_or_name);
  if (!folder) return std::nullopt;
  return fs::join(*folder, entry_file_name(version));
}

bool DownloadCache::is_cached(std::string_view url_or_name, const Hash128& version) const {
  const auto path = entry_path(url_or_name, version);
  return path && fs::file_exists(*path);
}

std::optional<std::string> DownloadCache::begin_entry(std::string_view url_or_name, const Hash128& version) {
  const auto path = entry_path(url_or_name, version);
  std::string error;
  // A path exists only if folder_of succeeded for the same input, so the dereference holds. A
  // bypassed entry leaves the error text empty and is not logged.
  if (!path || !fs::create_folders(*folder_of(url_or_name), &error)) {
    if (!error.empty()) log_warning(error);
    return std::nullopt;
  }
  return *path + std::string(kPartExtension);
}

bool DownloadCache::commit_entry(std::string_view url_or_name, const Hash128& version) {
  const auto path = entry_path(url_or_name, version);
  std::string error;
  // The part lies beside its entry, so the rename stays within one folder and a half-written file
  // never bears the entry's name.
  if (path && fs::rename_file(*path + std::string(kPartExtension), *path, &error)) return true;
  if (!error.empty()) log_warning(error);
  return false;
}

void DownloadCache::remove_entry(std::string_view url_or_name, const Hash128& version) {
  const std::string entry = entry_file_name(version);
  const std::string part = entry + std::string(kPartExtension);
  remove_files(url_or_name, [&](const std::string& file) { return file == entry || file == part; });
}

void DownloadCache::clear_all_cached_versions(std::string_view url_or_name) {
  remove_files(url_or_name, [](const std::string&) { return true; });
}

void DownloadCache::clear_other_cached_versions(std::string_view url_or_name, const Hash128& keep) {
  const std::string kept = entry_file_name(keep);
  // A part file of the kept version goes too, because "<hex>.bundle.part" differs from
  // "<hex>.bundle".
  remove_files(url_or_name, [&](const std::string& file) { return file != kept; });
}

void DownloadCache::clear_all() {
  std::error_code error;
  // Removes the root folder itself as well; a root that does not exist is no error.
  std::filesystem::remove_all(root_, error);
  if (error) log_warning("Could not clear the download cache " + root_ + ": " + error.message());
}

template <class Pick>
void DownloadCache::remove_files(std::string_view url_or_name, Pick pick) {
  const auto folder = folder_of(url_or_name);
  if (!folder) return;
  const auto files = fs::list_files(*folder);
  if (!files) return;
  for (const std::string& file : *files) {
    std::string error;
    // A failed deletion is logged and the loop goes on to the remaining files.
    if (pick(file) && !fs::delete_file(fs::join(*folder, file), &error)) log_warning(error);
  }
}

void DownloadCache::remove_stale_parts() {
  std::error_code error;
  // A missing root sets the error and ends the loop before its first pass, so a first run does
  // nothing here.
  for (std::filesystem::directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_directory(error)) continue;
    const std::string name = it->path().filename().string();
    remove_files(name, [](const std::string& file) { return file.ends_with(kPartExtension); });
  }
}

}  // namespace engine::web
