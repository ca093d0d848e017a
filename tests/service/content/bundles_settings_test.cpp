/*
 * Checks how the bundle settings are read and looked up, and which header strings count as a
 * content length. A settings test first writes its files through root_, then calls Start, and
 * afterwards reads the outcome through the static BundlesManager calls and the captured log. The
 * exact counts of errors and warnings are part of what is checked, so an extra lookup added to a
 * test can change its last line. The two table tests, on flag states and on header parsing, need
 * no engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "bundles_fixture.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/bundles/content_length.hpp"
#include "service/content/bundles/manifest_logic.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO::AssetBundles {
namespace {

using KWO::testing::BundlesAssetRoot;

// Members are destroyed in reverse order, so the engine goes first, while both folders and the log
// capture still exist.
class BundlesSettingsTest : public ::testing::Test {
 protected:
  // The engine is built here rather than in a constructor, because the test must have written its
  // settings under root_ before this runs.
  void Start() { engine_ = std::make_unique<engine::Engine>(KWO::testing::BundlesConfig(root_.path(), data_.path())); }

  BundlesAssetRoot root_;
  test_support::TempFolder data_;
  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST(ManifestLogicTest, HasStateNeedsEveryBitOfTheValidState) {
  struct Case {
    ManifestLogic current, valid;
    bool expected;
  };
  // CheckAll holds both single flags, but CheckLanguages lacks the hash-version part of CheckAll
  // and so fails. Disabled is matched by Disabled alone: CheckAll does not have it.
  for (const auto& c : {Case{ManifestLogic::CheckAll, ManifestLogic::CheckLanguages, true},
                        Case{ManifestLogic::CheckAll, ManifestLogic::CheckHashVersion, true},
                        Case{ManifestLogic::CheckLanguages, ManifestLogic::CheckAll, false},
                        Case{ManifestLogic::Disabled, ManifestLogic::CheckLanguages, false},
                        Case{ManifestLogic::Disabled, ManifestLogic::Disabled, true},
                        Case{ManifestLogic::CheckAll, ManifestLogic::Disabled, false}}) {
    EXPECT_EQ(HasState(c.current, c.valid), c.expected)
        << static_cast<int>(c.current) << " has " << static_cast<int>(c.valid);
  }
}

// The settings file exists and even names a manifest state, yet the project switch wins:
// settings() is null, the count is 0 and lookups by name and by index both give null.
TEST_F(BundlesSettingsTest, BundlesOffLeaveTheSettingsAbsentAndFindNoBundle) {
  root_.ProjectSettings(false);
  root_.BundlesSettings(R"("manifest_state": "CheckAll")");
  Start();
  EXPECT_EQ(BundlesManager::settings(), nullptr);
  EXPECT_EQ(BundlesManager::CountBundles(), 0);
  EXPECT_EQ(BundlesManager::GetBundle(".locale"), nullptr);
  EXPECT_EQ(BundlesManager::GetBundle(0), nullptr);
  // Four queries ran above, so this count also shows that the error is not repeated for each of
  // them.
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 1U);
}

TEST_F(BundlesSettingsTest, MissingSettingsGiveTheFreshDefaults) {
  root_.ProjectSettings(true);
  Start();
  const auto* settings = BundlesManager::settings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->manifest_state, ManifestLogic::Disabled);
  EXPECT_EQ(settings->update_manifest_delay, 7);
  EXPECT_FALSE(settings->debug_mode);
  EXPECT_FALSE(settings->wait_network_for_sounds);
  EXPECT_TRUE(settings->global_bundle_storage_alernativePath.empty());
  ASSERT_EQ(BundlesManager::CountBundles(), 2);

  const auto* localized = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  ASSERT_NE(localized, nullptr);
  EXPECT_EQ(localized->path, (PathInfo{PathInfo::main_project_folder, ".locale"}));
  EXPECT_TRUE(localized->localized);
  EXPECT_EQ(localized->versionFolder, "gvf");
  EXPECT_EQ(localized->allowRestartAfterErrorAttemts, 3);

  const auto* language_free = BundlesManager::GetBundle("nonlanguage.locale");
  // The lookup by name and the lookup by index return the same address, so both point at one
  // stored entry and not at copies.
  EXPECT_EQ(language_free, BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle));
  ASSERT_NE(language_free, nullptr);
  EXPECT_FALSE(language_free->localized);
  EXPECT_EQ(BundlesManager::GetBundle("other.locale"), nullptr);
  // With two bundles the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
  // first one below.
  EXPECT_EQ(BundlesManager::GetBundle(2), nullptr);
  EXPECT_EQ(BundlesManager::GetBundle(-1), nullptr);
  // Three lookups failed above but the total is two, so not every failed lookup adds an error.
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 2U);
}

TEST_F(BundlesSettingsTest, AuthoredSettingsAreReadWithFlagNamesAndSwitchTheChannel) {
  root_.ProjectSettings(true);
  // Flag names are joined with a bar inside one string: the two named here add up to CheckAll. The
  // delay of 0 must replace the default of 7, so a written zero is not taken for a missing value.
  root_.BundlesSettings(R"("manifest_state": "CheckLanguages|CheckHashVersion", "update_manifest_delay": 0,
      "debug_mode": true, "wait_network_for_sounds": true,
      "global_bundle_storage_alernativePath": "https://mirror.example/files/",
      "bundles": [
        {"path": {"prefix": "main", "postfix": "folder/nonlanguage.locale"}, "versionFolder": "2",
         "allowRestartAfterErrorAttemts": 2147483647, "dependentScenesArray": ["Biscuit", "MainMenu"],
         "unloadOnOtherScenes": true, "awakePrepare": true},
        {"path": {"prefix": "", "postfix": "music.bundle"}, "allowRestartAfterErrorAttemts": 0,
         "dependentAllScenes": true}])");
  Start();
  const auto* settings = BundlesManager::settings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->manifest_state, ManifestLogic::CheckAll);
  EXPECT_EQ(settings->update_manifest_delay, 0);
  EXPECT_TRUE(settings->wait_network_for_sounds);
  EXPECT_EQ(settings->global_bundle_storage_alernativePath, "https://mirror.example/files/");
  // No test code touches the channel; debug_mode in the settings is what turned it on.
  EXPECT_TRUE(KWODebugExtensions::IsEnabled(KWODebug::AssetBundles));
  ASSERT_EQ(BundlesManager::CountBundles(), 2);

  const auto& first = settings->bundles[0];
  EXPECT_EQ(first.versionFolder, "2");
  // 2147483647 is the largest 32-bit signed number and stands for no limit, while the 0 of the
  // second entry forbids a restart altogether.
  EXPECT_TRUE(first.isInfinityAttemptsRestartAfterError());
  EXPECT_EQ(first.dependentScenesArray, (std::vector<std::string>{"Biscuit", "MainMenu"}));
  EXPECT_TRUE(first.unloadOnOtherScenes);
  EXPECT_TRUE(first.awakePrepare);
  const auto& second = settings->bundles[1];
  // An empty prefix is what makes a path unique.
  EXPECT_TRUE(second.path.IsUnique());
  EXPECT_FALSE(second.isAllowedRestartAfterError());
  EXPECT_TRUE(second.dependentAllScenes);
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 0U);
}

// Equality looks at the path and not at the flags: the first two entries are equal although just
// one of them sets localized. Duplicates are kept, so the count stays 3, and the two repeats of
// the first path give one warning together.
TEST_F(BundlesSettingsTest, EntriesWithOnePathAreEqualAndWarnedOnce) {
  root_.ProjectSettings(true);
  root_.BundlesSettings(R"("bundles": [
        {"path": {"prefix": "main", "postfix": "a.locale"}, "localized": true},
        {"path": {"prefix": "main", "postfix": "a.locale"}},
        {"path": {"prefix": "main", "postfix": "a.locale"}, "awakePrepare": true}])");
  Start();
  ASSERT_EQ(BundlesManager::CountBundles(), 3);
  const auto& bundles = BundlesManager::settings()->bundles;
  EXPECT_EQ(bundles[0], bundles[1]);
  // The same postfix under another prefix is a different path.
  EXPECT_NE(bundles[0], (ManagedBundle(PathInfo{"", "a.locale"}, true)));
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 1U);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "a.locale"));
}

TEST(ContentLengthTest, OnlyNonNegative64BitNumbersCount) {
  struct Case {
    const char* header;
    std::optional<std::int64_t> expected;
  };
  // Blanks around the digits are dropped, but a sign, a blank between digits or trailing letters
  // refuse the whole text. 9223372036854775807 is the largest signed 64-bit value; one more gives
  // no value instead of wrapping to a negative one. Empty text is also no value, which keeps it
  // apart from a real length of 0.
  for (const auto& c : {Case{"0", 0}, Case{"1048576", 1048576}, Case{" 42\t", 42},
                        Case{"9223372036854775807", 9223372036854775807LL}, Case{"9223372036854775808", std::nullopt},
                        Case{"-5", std::nullopt}, Case{"+5", std::nullopt}, Case{"", std::nullopt},
                        Case{"  ", std::nullopt}, Case{"12abc", std::nullopt}, Case{"1 2", std::nullopt},
                        Case{"0x10", std::nullopt}}) {
    EXPECT_EQ(ParseContentLength(c.header), c.expected) << '"' << c.header << '"';
  }
}

}  // namespace
}  // namespace KWO::AssetBundles
