/*
 * Exercises the download cache directly on a temporary folder, with no network or engine. An entry
 * is stored in three steps: begin_entry hands out a part path, the caller writes to it, and
 * commit_entry turns it into an entry that is_cached can see. The tests cover how addresses become
 * names, which names are refused, how versions are cleared and what a new cache object does with
 * parts left behind.
 */
#include "engine/web/download_cache.hpp"

#include <gtest/gtest.h>

#include "engine/io/file_system.hpp"
#include "support/temp_folder.hpp"

namespace engine::web {
namespace {

const Hash128 kOld(0, 0, 0, 1);
const Hash128 kNew(0, 0, 0, 2);

class DownloadCacheTest : public ::testing::Test {
 protected:
  std::string root() const { return folder / "BundleCache"; }
  // Follows the begin, write, commit order. An ASSERT here leaves just this helper, so after a
  // failure the calling test carries on.
  void store(DownloadCache& cache, std::string_view name, const Hash128& version) {
    const auto part = cache.begin_entry(name, version);
    ASSERT_TRUE(part);
    ASSERT_TRUE(fs::write_text(*part, "data"));
    ASSERT_TRUE(cache.commit_entry(name, version));
  }

  test_support::TempFolder folder;
};

TEST_F(DownloadCacheTest, EntriesAreKeyedByFileNameAndVersion) {
  DownloadCache cache(root());
  EXPECT_FALSE(cache.is_cached("https://a.test/bundles/english.locale", kOld));
  store(cache, "https://a.test/bundles/english.locale?v=1", kOld);
  // Host, folders and query play no part in the key; the file name and version alone decide.
  EXPECT_TRUE(cache.is_cached("https://b.test/other/root/english.locale", kOld));
  EXPECT_TRUE(cache.is_cached("english.locale", kOld));
  EXPECT_FALSE(cache.is_cached("english.locale", kNew));
  EXPECT_EQ(cache.entry_path("english.locale", kOld), root() + "/english.locale/" + kOld.to_hex() + ".bundle");
  cache.remove_entry("english.locale", kOld);
  EXPECT_FALSE(cache.is_cached("english.locale", kOld));
}

TEST_F(DownloadCacheTest, UnusableNamesAndTheZeroVersionBypassTheCache) {
  DownloadCache cache(root());
  // These reduce to a last segment that is either two dots, which would climb out of the folder,
  // or empty.
  for (const std::string_view name : {"https://a.test/x/..", "..", "https://a.test/dir/", ""}) {
    EXPECT_FALSE(cache.entry_path(name, kOld)) << name;
    EXPECT_FALSE(cache.begin_entry(name, kOld)) << name;
  }
  EXPECT_FALSE(cache.entry_path("english.locale", Hash128()));
  // Whatever the name, an entry stays below the root.
  const auto path = cache.entry_path("https://a.test/%2e%2e%2fescape", kOld);
  // The percent-escaped slash belongs to the segment as written, so the name is accepted, and the
  // path built from it must still lie under the root.
  ASSERT_TRUE(path);
  EXPECT_TRUE(fs::is_inside(root(), *path));
}

TEST_F(DownloadCacheTest, ClearingVersions) {
  DownloadCache cache(root());
  store(cache, "english.locale", kOld);
  store(cache, "english.locale", kNew);
  store(cache, "german.locale", kOld);
  cache.clear_other_cached_versions("english.locale", kNew);
  EXPECT_FALSE(cache.is_cached("english.locale", kOld));
  EXPECT_TRUE(cache.is_cached("english.locale", kNew));
  EXPECT_EQ(fs::list_files(root() + "/english.locale")->size(), 1u);
  // Clearing takes a full address too and reduces it to the same name, leaving german.locale
  // alone.
  cache.clear_all_cached_versions("https://a.test/english.locale");
  EXPECT_FALSE(cache.is_cached("english.locale", kNew));
  EXPECT_TRUE(cache.is_cached("german.locale", kOld));
  cache.clear_all();
  EXPECT_FALSE(cache.is_cached("german.locale", kOld));
}

TEST_F(DownloadCacheTest, PartsAreNotEntriesAndStalePartsGoAtStart) {
  {
    DownloadCache cache(root());
    // The part is written but never committed, as if the program had stopped in the middle of a
    // download.
    const auto part = cache.begin_entry("english.locale", kOld);
    ASSERT_TRUE(part);
    ASSERT_TRUE(fs::write_text(*part, "half"));
    EXPECT_FALSE(cache.is_cached("english.locale", kOld));
  }
  // Commits a real entry through a separate cache object, so the restart below has something it
  // must keep.
  store(*std::make_unique<DownloadCache>(root()), "german.locale", kOld);
  const DownloadCache restarted(root());
  // The leftover part is gone, but the folder that held it still exists and lists as empty.
  EXPECT_TRUE(fs::list_files(root() + "/english.locale")->empty());
  EXPECT_TRUE(restarted.is_cached("german.locale", kOld));
}

}  // namespace
}  // namespace engine::web
