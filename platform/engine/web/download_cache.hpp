#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/web/hash128.hpp"

namespace engine::web {

// Downloaded files kept by name and version:
//   <root>/<name>/<version hex>.bundle
// where name is the sanitized last path segment of the URL (or the name
// given), so any server root reaches the same entries. A download writes
// "<version hex>.bundle.part" first and commits it by renaming; parts left
// by an earlier run are removed when the cache is made. A name that cannot be
// sanitized and the zero version have no entry: such downloads bypass the
// cache. Usually root = <temporary cache path>/kFolder.
class DownloadCache {
 public:
  static constexpr std::string_view kFolder = "BundleCache";

  explicit DownloadCache(std::string root);

  const std::string& root() const { return root_; }

  // The entry name of a URL or plain name; nothing when unusable.
  static std::optional<std::string> name_of(std::string_view url_or_name);
  // Where the entry is (or would be) kept; nothing when bypassed.
  std::optional<std::string> entry_path(std::string_view url_or_name, const Hash128& version) const;
  bool is_cached(std::string_view url_or_name, const Hash128& version) const;

  // Creates the entry's folder and returns the part file to write; nothing
  // when bypassed or the folder cannot be made.
  std::optional<std::string> begin_entry(std::string_view url_or_name, const Hash128& version);
  // Renames the written part into place.
  bool commit_entry(std::string_view url_or_name, const Hash128& version);
  // Removes the entry and its part, if any.
  void remove_entry(std::string_view url_or_name, const Hash128& version);

  void clear_all_cached_versions(std::string_view url_or_name);
  void clear_other_cached_versions(std::string_view url_or_name, const Hash128& keep);
  void clear_all();

 private:
  std::optional<std::string> folder_of(std::string_view url_or_name) const;
  void remove_stale_parts();
  // Removes files of the name's folder that the predicate picks by file name.
  template <class Pick>
  void remove_files(std::string_view url_or_name, Pick pick);

  std::string root_;
};

}  // namespace engine::web
