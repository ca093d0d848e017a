/*
 * Checks where the application keeps its data and cache: under the XDG folders, under the home
 * folder as the fallback, or under one data folder set by the caller. Each test works in a
 * temporary root named after it and sets the environment variables it needs before it builds the
 * paths. Folders are made when a path is asked for, not on construction.
 */
#include "engine/app/application_paths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/desktop_facts.hpp"
#include "platform/engine/app/scoped_env.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

class ApplicationPathsTest : public testing::Test {
 protected:
  ApplicationPathsTest() {
    // root_ is initialised before this body although it is declared below. Clearing it first
    // removes what a stopped earlier run left, which would break the check that nothing exists
    // yet.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~ApplicationPathsTest() override { fs::remove_all(root_); }

  const fs::path root_ =
      fs::path(testing::TempDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(ApplicationPathsTest, XdgFoldersAreCreatedOnFirstUse) {
  // "share/" here and the asset root below end in a slash; the expected paths show no doubled
  // slash and none left at the end.
  ScopedEnv data("XDG_DATA_HOME", (root_ / "share/").string());
  ScopedEnv cache("XDG_CACHE_HOME", (root_ / "cache").string());
  ApplicationPaths paths("org.example.game", "/opt/game/assets/");

  EXPECT_FALSE(fs::exists(root_ / "share"));
  EXPECT_EQ(paths.persistent_data_path(), (root_ / "share/org.example.game").string());
  EXPECT_EQ(paths.temporary_cache_path(), (root_ / "cache/org.example.game").string());
  EXPECT_TRUE(fs::is_directory(paths.persistent_data_path()));
  EXPECT_TRUE(fs::is_directory(paths.temporary_cache_path()));
  EXPECT_EQ(paths.asset_root(), "/opt/game/assets");
  EXPECT_EQ(paths.streaming_assets_path(), "/opt/game/assets/StreamingAssets");
}

TEST_F(ApplicationPathsTest, HomeFallbackIgnoresRelativeXdgValues) {
  ScopedEnv home("HOME", root_.string() + "/");
  // A relative value is treated as if unset, so data falls back to .local/share, and the unset
  // cache variable to .cache.
  ScopedEnv data("XDG_DATA_HOME", "relative/share");
  ScopedEnv cache("XDG_CACHE_HOME", std::nullopt);
  ApplicationPaths paths("game", "assets");

  EXPECT_EQ(paths.persistent_data_path(), (root_ / ".local/share/game").string());
  EXPECT_EQ(paths.temporary_cache_path(), (root_ / ".cache/game").string());
  EXPECT_TRUE(fs::is_directory(paths.persistent_data_path()));
}

TEST_F(ApplicationPathsTest, DataDirOverrideHoldsDataAndCache) {
  ScopedEnv data("XDG_DATA_HOME", (root_ / "share").string());
  ApplicationPaths paths("game", "assets");
  EXPECT_EQ(paths.persistent_data_path(), (root_ / "share/game").string());

  // Set after a path was already given out: later calls must use the new folder, without the
  // "game" part.
  paths.set_data_dir((root_ / "run/").string());
  EXPECT_EQ(paths.persistent_data_path(), (root_ / "run/data").string());
  EXPECT_EQ(paths.temporary_cache_path(), (root_ / "run/cache").string());
  EXPECT_TRUE(fs::is_directory(root_ / "run/data"));
  EXPECT_TRUE(fs::is_directory(root_ / "run/cache"));
}

TEST_F(ApplicationPathsTest, DesktopStartUpAppliesOptions) {
  // LC_ALL outranks LANG and the other LC_ variables, so the expected language does not depend on
  // the machine's locale.
  ScopedEnv all("LC_ALL", "ru_RU.UTF-8");
  LaunchOptions options;
  options.profile = Platform::LinuxPlayer;
  options.data_dir = root_.string();
  ApplicationFacts facts;
  configure_facts_for_desktop(facts, options);
  EXPECT_EQ(facts.platform(), Platform::LinuxPlayer);
  EXPECT_EQ(facts.persistent_data_path(), (root_ / "data").string());
  EXPECT_EQ(facts.system_language(), 30);
  EXPECT_GT(facts.system_info().processor_count, 0);
}

}  // namespace
}  // namespace engine
