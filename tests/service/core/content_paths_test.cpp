/*
 * Checks how a path made of a prefix and a postfix becomes a full address, a root or a resource
 * path, and how settings build version folders, icon files and store links. Tables pair inputs
 * with the exact expected string and run through one loop. Many results also depend on engine
 * state, such as the platform, the build target and the folders, which tests change through the
 * engine's facts before the call. Tests that need none of the prepared path data use plain TEST
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/io/file_system.hpp"
#include "engine/web/web_services.hpp"
#include "service/core/settings/const_settings.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/settings/settings_types.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using Language = Languages::Language;

// Global root "https://cdn.test/kitchen/", version 3, German stored locally.
class ContentPathsTest : public ServiceTest {
 protected:
  // The data directory is set here, before a test body runs, so that path lookups find the
  // prepared data set.
  ContentPathsTest() : ServiceTest("content_paths") { engine_.facts().paths().set_data_dir(data_.path()); }
};

TEST(PathInfoValueTest, CreationEqualityAndHashFollowTheStoredFields) {
  // A unique path gets an empty prefix and a shared one the word main. That word is stored as it
  // is and turned into the global root only when a path is built.
  EXPECT_EQ(PathInfo::FromPostfix("Bundles", true), (PathInfo{"", "Bundles"}));
  EXPECT_EQ(PathInfo::FromPostfix("Bundles", false), (PathInfo{"main", "Bundles"}));
  // Comparison looks at the stored text: case matters, and main differs from the address it
  // resolves to.
  EXPECT_NE((PathInfo{"main", "a"}), (PathInfo{"main", "A"}));
  EXPECT_NE((PathInfo{"main", "a"}), (PathInfo{"https://cdn.test/kitchen/", "a"}));
  // No path and an empty path are different values, so a missing path can be told from a default
  // one.
  EXPECT_EQ(std::optional<PathInfo>(), std::optional<PathInfo>());
  EXPECT_NE(std::optional<PathInfo>(), std::optional<PathInfo>(PathInfo{}));
  // Four entries with one duplicate leave three. Entries that share only the postfix or only the
  // prefix must stay apart.
  const std::unordered_set<PathInfo> set{{"main", "a"}, {"main", "a"}, {"", "a"}, {"main", "b"}};
  EXPECT_EQ(set.size(), 3u);

  // Texts/ is not main, so it counts as unique. Going to shared and back does not bring it back:
  // the prefix ends up empty.
  PathInfo path{"Texts/", ""};
  EXPECT_TRUE(path.IsUnique());
  path.SetUnique(false);
  EXPECT_EQ(path.prefix, "main");
  EXPECT_FALSE(path.IsUnique());
  path.SetUnique(true);
  EXPECT_EQ(path.prefix, "");
}

TEST_F(ContentPathsTest, FullPathsOfRemoteAndLocalContent) {
  struct Case {
    PathInfo path;
    Language lang;
    std::string local_root, platform, version;
    bool allow_local;
    std::string expected;
  };
  // A remote path is root, platform folder, version folder, language, postfix; a local one swaps
  // in the local root and leaves the version out. The first two rows show both for the same path.
  // German turns remote again once allow_local is false. An empty platform or version drops its
  // folder together with the slash, so the fourth row joins to xf, and Language::None adds no
  // text.
  const std::vector<Case> cases{
      {{"main", ".bundle"}, Language::English, "/sa", "AndroidBundles", "3", true,
       "https://cdn.test/kitchen/AndroidBundles/3/english.bundle"},
      {{"main", ".bundle"}, Language::German, "/sa", "AndroidBundles", "3", true, "/sa/AndroidBundles/german.bundle"},
      {{"main", ".bundle"}, Language::German, "/sa", "AndroidBundles", "3", false,
       "https://cdn.test/kitchen/AndroidBundles/3/german.bundle"},
      {{"https://other.test/x", "f"}, Language::None, "/sa", "", "", true, "https://other.test/xf"},
      {{"", "f"}, Language::Russian, "", "", "3", true, "russianf"},
      {{"", "f"}, Language::Russian, "/sa", "iOSBundles", "3", true, "/sa/iOSBundles/russianf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.path.Path(c.lang, c.local_root, c.platform, c.version, true, c.allow_local), c.expected)
        << c.expected;
  }
  // With only a language given, the local root, platform folder and version come from the engine
  // and the settings. ToString adds none of them, only the resolved prefix and the postfix.
  const std::string streaming = engine_.facts().streaming_assets_path();
  EXPECT_EQ((PathInfo{"main", ""}).Path(Language::English), "https://cdn.test/kitchen/AndroidBundles/3/english");
  EXPECT_EQ((PathInfo{"main", ""}).Path(Language::German), streaming + "/AndroidBundles/german");
  EXPECT_EQ((PathInfo{"main", "x"}).ToString(), "https://cdn.test/kitchen/x");
  EXPECT_EQ((PathInfo{"", "x"}).ToString(), "x");
}

TEST_F(ContentPathsTest, RootsResolveMainAndDropLocalLanguages) {
  const PathInfo main{"main", ""};
  EXPECT_EQ(main.GetRoot(Language::English, true), "https://cdn.test/kitchen/");
  // No root means there is nothing to fetch remotely: German is stored locally and local use is
  // allowed. Passing false on the next line brings the remote root back.
  EXPECT_EQ(main.GetRoot(Language::German, true), std::nullopt);
  EXPECT_EQ(main.GetRoot(Language::German, false), "https://cdn.test/kitchen/");
  EXPECT_EQ(main.GetRoot(Language::None, true), "https://cdn.test/kitchen/");
  // An empty prefix has no root in any case shown here, even for a language that is not stored
  // locally.
  EXPECT_EQ((PathInfo{"", "x"}).GetRoot(Language::English, true), std::nullopt);

  // A locally stored language is local and never https, whatever the prefix.
  for (const PathInfo& path : {PathInfo{"main", ""}, PathInfo{"https://a.test/b/", ""}, PathInfo{"", ""}}) {
    EXPECT_TRUE(path.IsLocal(Language::German, true)) << path.prefix;
    EXPECT_FALSE(path.IsHttps(Language::German, true)) << path.prefix;
  }
  EXPECT_TRUE(main.IsHttps(Language::English, true));
  // English is not stored locally, so here it is the prefix that decides: a plain folder is local.
  // In the next line plain http does not pass as https.
  EXPECT_TRUE((PathInfo{"Texts/", ""}).IsLocal(Language::English, true));
  EXPECT_FALSE((PathInfo{"http://plain.test/", ""}).IsHttps(Language::English, true));
}

TEST_F(ContentPathsTest, ResourcePathsCutTheRootToItsLastFolderWhenLocal) {
  struct Case {
    PathInfo path;
    Language lang;
    bool allow_local, force_local;
    std::string expected;
  };
  const std::vector<Case> cases{
      {{"LanguageText/Text", ""}, Language::English, true, false, "LanguageText/Textenglish"},
      {{"https://a.test/data/AndroidBundles/", ".b"}, Language::English, true, false,
       "https://a.test/data/AndroidBundles/english.b"},
      {{"https://a.test/data/AndroidBundles/", ".b"}, Language::English, true, true, "AndroidBundles/english.b"},
      {{"https://a.test/data/AndroidBundles/", ".b"}, Language::German, true, false, "AndroidBundles/german.b"},
      {{"https://a.test/data/AndroidBundles/", ".b"}, Language::German, false, false,
       "https://a.test/data/AndroidBundles/german.b"},
      {{"Texts/", ""}, Language::German, true, true, "Texts/german"},
      {{"", "plain"}, Language::None, true, true, "plain"},
      {{"main", ""}, Language::German, true, false, "kitchen/german"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.path.PathResource(c.lang, c.allow_local, c.force_local), c.expected);
}

TEST_F(ContentPathsTest, PlatformFolderNames) {
  const std::vector<std::pair<engine::Platform, std::string>> table{
      {engine::Platform::Android, "AndroidBundles"},          {engine::Platform::IPhonePlayer, "iOSBundles"},
      {engine::Platform::OSXPlayer, "StandaloneOSXBundles"},  {engine::Platform::WindowsPlayer, "StandaloneWindowsBundles"},
      {engine::Platform::LinuxPlayer, "LinuxPlayerBundles"},
  };
  for (const auto& [platform, expected] : table) EXPECT_EQ(PathInfo::GetPlatformFolderName(platform), expected);
  // In the editor the call without an argument takes the folder of the build target, so both facts
  // have to be set before it.
  engine_.facts().set_platform(engine::Platform::Editor);
  engine_.facts().set_build_target(engine::Platform::IPhonePlayer);
  EXPECT_EQ(PathInfo::GetPlatformFolderName(), "iOSBundles");
}

TEST_F(ContentPathsTest, ClearingOtherCachedVersionsKeepsOnlyTheGivenOne) {
  engine::web::DownloadCache& cache = engine_.module_state<engine::web::WebServices>().cache();
  const engine::web::Hash128 kept(1, 2, 3, 4);
  const engine::web::Hash128 old(5, 6, 7, 8);
  for (const engine::web::Hash128& version : {kept, old}) {
    // An entry is begun, written and then committed. The bundle text has to be in the returned
    // place before the commit.
    const std::optional<std::string> part = cache.begin_entry("texts.bundle", version);
    ASSERT_TRUE(part);
    ASSERT_TRUE(engine::fs::write_text(*part, "bundle"));
    ASSERT_TRUE(cache.commit_entry("texts.bundle", version));
  }
  // The cache knows the entry as texts.bundle, so the call has to reduce the address to its last
  // part to find the versions to drop.
  PathInfo::ClearOtherCachedVersions("https://cdn.test/kitchen/AndroidBundles/3/texts.bundle", kept);
  EXPECT_TRUE(cache.is_cached("texts.bundle", kept));
  EXPECT_FALSE(cache.is_cached("texts.bundle", old));
}

TEST(GlobalAssetsVersionFolderTest, FollowsTheCustomVersion) {
  engine::Engine engine;
  engine.facts().set_version_text("1.4");
  // A negative number means no folder, zero falls back to the engine's version text without its
  // dot, so 1.4 gives 14, and a positive number is used as written.
  const std::vector<std::pair<int, std::string>> table{{-1, ""}, {-7, ""}, {0, "14"}, {12, "12"}};
  for (const auto& [custom, expected] : table) {
    KWOSettingsData settings;
    settings.custom_global_assets_version = custom;
    EXPECT_EQ(settings.global_assets_version_folder(), expected) << custom;
  }
}

TEST_F(ContentPathsTest, StorageIconPathTakesTheAliasUpToItsFirstSlash) {
  EXPECT_EQ(ConstSettings::GetStorageIconPath(""), std::nullopt);
  // The alias is cut at its first slash, which keeps the icon directly inside the folder instead
  // of in a subfolder. Dots are kept, as the later alias shows.
  const std::optional<std::string> icon = ConstSettings::GetStorageIconPath("12345/extra");
  const std::string folder = engine_.facts().persistent_data_path() + "/KWOPromo/";
  EXPECT_EQ(icon, folder + "12345.png");
  // Asking for the path also creates the folder, so a caller can write the icon straight away.
  EXPECT_TRUE(engine::fs::folder_exists(folder));
  EXPECT_EQ(ConstSettings::GetStorageIconPath("com.kwo.app"), folder + "com.kwo.app.png");
  // An empty alias is an ordinary case: it gives no path and logs nothing.
  EXPECT_EQ(log_.records().size(), 0u);
}

TEST_F(ContentPathsTest, StorageIconPathIsNoneWhenItsFolderCannotBeMade) {
  std::string error;
  // A file with the folder's name blocks its creation. The failure is logged and reported as no
  // path, not thrown to the caller.
  ASSERT_TRUE(engine::fs::write_text(engine_.facts().persistent_data_path() + "/KWOPromo", "a file", &error)) << error;
  EXPECT_EQ(ConstSettings::GetStorageIconPath("12345"), std::nullopt);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Create storage icon"));
}

TEST_F(ContentPathsTest, StoreLinksFollowThePlatform) {
  struct Case {
    engine::Platform platform;
    std::string source, medium, campaign, expected;
  };
  // The source decides whether there is any tracking part: without it, medium and campaign are
  // dropped too. On Android the whole part is one referrer value, so its = and & are written as
  // %3D and %26, while the iPhone link uses plain separators. Empty fields are skipped, as the
  // missing medium in the last row shows.
  const std::vector<Case> cases{
      {engine::Platform::Android, "src", "", "", "market://details?id=com.kwo.app&referrer=utm_source%3Dsrc"},
      {engine::Platform::Android, "src", "m", "c",
       "market://details?id=com.kwo.app&referrer=utm_source%3Dsrc%26utm_medium%3Dm%26utm_campaign%3Dc"},
      {engine::Platform::Android, "", "m", "c", "market://details?id=com.kwo.app"},
      {engine::Platform::WindowsPlayer, "src", "m", "c", ""},
      {engine::Platform::Editor, "src", "m", "c", "market://details?id=com.kwo.app"},
      {engine::Platform::IPhonePlayer, "src", "", "c",
       "https://com.kwo.app.link.invalid/?link=https://apps.store.invalid/app/idcom.kwo.app&utm_source=src"
       "&utm_campaign=c&efr=1"},
  };
  for (const Case& c : cases) {
    // The link depends on the current platform, which is not an argument, so it is set for each
    // row.
    engine_.facts().set_platform(c.platform);
    EXPECT_EQ(ConstSettings::GetUTMLink("com.kwo.app", c.source, c.medium, c.campaign, ""), c.expected)
        << engine::enum_name(c.platform);
  }
  // The loop leaves the platform at its last row, IPhonePlayer, and this call runs under it.
  EXPECT_EQ(ConstSettings::GetMarketURL("x"), "");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "ConstSettings: GetMarketURL( app_alias ) is empty"));
}

}  // namespace
}  // namespace KWO::testing
