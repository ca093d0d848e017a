/*
 * Tests how the main manifest, a bundle that lists other bundles by name, is requested, shared,
 * cached and read for languages. The fixture starts an Android engine with the manifest logic on,
 * serves a packed listing through a fake transport and steps the engine until the callback has
 * answered. The cases then check the manifest received, the state, the stored cache number and the
 * requests the transport saw. StartWithManifest has to run before Serve, because it fills in the
 * address that Serve answers on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundles_fixture.hpp"
#include "engine/bundle/bundle_manifest.hpp"
#include "engine/bundle/bundle_writer.hpp"
#include "engine/core/errors.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/content/bundles/main_manifest.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::AssetBundles {
namespace {

using engine::web::FakeResponse;
using Language = Languages::Language;
using namespace KWO::testing;

// Starts with a comma because it is spliced in after other fields of the settings JSON. A plain
// Start() leaves it out, and the manifest then ends up as NotFound.
constexpr const char* kCheckAll = R"(, "manifest_state": "CheckAll")";

// Gives every item the same second value, so two listings differ only in their bundle names.
ManifestPtr Listing(const std::vector<std::string>& names) {
  std::vector<engine::BundleManifest::Item> items;
  for (const auto& name : names) items.push_back({name, {0, 0, 0, 1}});
  return std::make_shared<engine::BundleManifest>(std::move(items));
}

// Packs the listing as a JSON asset under kAssetName, so the reply is a bundle that has to be
// unpacked, not bare JSON.
std::string ManifestBundleBody(const std::vector<std::string>& names) {
  engine::BundleWriter writer("AndroidBundles");
  writer.add(engine::BundleAssetType::Manifest, std::string(engine::BundleManifest::kAssetName), "json",
             test_support::bytes_of(Listing(names)->to_json()));
  const auto bytes = writer.finish();
  return {bytes.begin(), bytes.end()};
}

class MainManifestTest : public BundlesEngineTest {
 protected:
  void StartWithManifest(const char* fields = kCheckAll) {
    Start(engine::Platform::Android, kRoot, "", fields);
    GoTo("MainMenu");  // out of the boot scene, a request starts at once
    // Read after Start, because the address depends on the root and platform passed there.
    url_ = LoadManifestBundle::GetMainManifestURL();
  }
  void Serve() { transport_->respond(url_, FakeResponse{.body = ManifestBundleBody({"english.locale"})}); }
  // Requests the manifest and steps until it settled.
  ManifestPtr Request(bool force) {
    ManifestPtr got;
    bool answered = false;
    MainManifest::GetManifest(
        [&](const ManifestPtr& m) {
          got = m;
          answered = true;
        },
        force);
    // At most 50 steps of 0.1, or 5 seconds of engine time, so a request that never settles fails
    // the expectation instead of hanging. If the callback already ran inside GetManifest, the loop
    // is skipped.
    for (int i = 0; i < 50 && !answered; ++i) engine_->step(0.1);
    EXPECT_TRUE(answered);
    return got;
  }
  // The default of -1 keeps a number that was never stored apart from a stored 0.
  int CacheNumber() { return engine_->prefs().get_int(MainManifest::lastManifestCachePref, -1); }

  std::string url_;
};

TEST_F(MainManifestTest, TheManifestPathIsTheRootWithThePlatformFolderTwice) {
  StartWithManifest();
  EXPECT_TRUE(url_.starts_with(std::string(kRoot) + "AndroidBundles/"));
  EXPECT_TRUE(url_.ends_with("/AndroidBundles"));
}

TEST_F(MainManifestTest, DisabledLogicAnswersAtOnceWithNone) {
  Start();
  bool answered = false;
  const auto loader = MainManifest::GetManifest([&](const ManifestPtr& m) { answered = m == nullptr; }, false);
  EXPECT_EQ(loader, nullptr);
  EXPECT_TRUE(answered);
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  EXPECT_TRUE(transport_->started().empty());
  // The inner catch checks that the message names the parameter, then rethrows so that
  // EXPECT_THROW still sees the exception type.
  EXPECT_THROW(
      {
        try {
          MainManifest::GetManifest(nullptr, false);
        } catch (const engine::ArgumentNullError& e) {
          EXPECT_NE(std::string(e.what()).find("resul_call"), std::string::npos);
          throw;
        }
      },
      engine::ArgumentNullError);
}

TEST_F(MainManifestTest, TwoRequestsInFlightShareTheLoaderAndAnswerInOrderAfterBuffering) {
  StartWithManifest();
  Serve();
  std::vector<std::string> order;
  const auto first = MainManifest::GetManifest(
      [&](const ManifestPtr& m) {
        order.push_back(std::string("first ") + (MainManifest::GetState() == MainManifest::State::Loaded ? "loaded" : "?"));
        EXPECT_NE(m, nullptr);
      },
      false);
  // Asked before any step, while the first request is still in flight, so it has to join that
  // loader instead of starting a second download.
  const auto second = MainManifest::GetManifest([&](const ManifestPtr&) { order.push_back("second"); }, false);
  EXPECT_EQ(first, second);
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 20 && order.size() < 2; ++i) engine_->step(0.1);
  EXPECT_EQ(order, (std::vector<std::string>{"first loaded", "second"}));
  EXPECT_EQ(transport_->request_count(url_), 1);
  // Settled: answered at once, nothing new requested.
  bool again = false;
  EXPECT_EQ(MainManifest::GetManifest([&](const ManifestPtr& m) { again = m != nullptr; }, false), nullptr);
  EXPECT_TRUE(again);
}

TEST_F(MainManifestTest, CacheNumberAdvancesOnlyOnlineAndIsStoredOnlyWhenTheManifestArrives) {
  StartWithManifest();
  Serve();
  ASSERT_NE(Request(false), nullptr);
  EXPECT_EQ(CacheNumber(), 1);  // the first start has no stamp: a refresh is due
  EXPECT_TRUE(engine_->prefs().has_key(MainManifest::timeCheckManifestPref));

  // Forced: the number advances, so the hash changes and the server is asked again.
  ASSERT_NE(Request(true), nullptr);
  EXPECT_EQ(CacheNumber(), 2);
  EXPECT_EQ(transport_->request_count(url_), 2);

  // A failed forced refresh stores nothing.
  transport_->respond(url_, FakeResponse{.status = 500});
  // The number would have become 3, but no manifest arrives with status 500, so 2 stays stored.
  EXPECT_EQ(Request(true), nullptr);
  EXPECT_EQ(CacheNumber(), 2);
  // Saved before the engine is destroyed, so that the next start reads cache number 2.
  engine_->prefs().save();

  // The next start offline keeps the number and finds the cached manifest.
  engine_.reset();
  StartWithManifest();
  engine_->facts().set_internet_reachability(engine::InternetReachability::NotReachable);
  EXPECT_NE(Request(false), nullptr);
  EXPECT_EQ(CacheNumber(), 2);
  EXPECT_TRUE(transport_->started().empty());
}

TEST_F(MainManifestTest, LanguagesComeFromBundleNamesAndTheRestIsNotLocalized) {
  StartWithManifest();
  std::vector<std::string> not_localized;
  // "English.locale" repeats "english.locale" in another case: it adds no second language and is
  // not reported as unlocalized either. "10.locale" shows that a number does not pass as a
  // language name.
  const auto languages = MainManifest::GetAvailableInManifes(
      Listing({"russian.locale", "english.locale", "nonlanguage.locale", "x", "10.locale", "English.locale"}),
      &not_localized);
  ASSERT_TRUE(languages.has_value());
  // The locally stored languages come first, and the manifest's languages follow only if they are
  // not there yet.
  std::vector<Language> expected = KWOSettings::settings().localized_local_storage;
  for (const auto language : {Language::Russian, Language::English}) {
    if (std::find(expected.begin(), expected.end(), language) == expected.end()) expected.push_back(language);
  }
  EXPECT_EQ(*languages, expected);
  EXPECT_EQ(not_localized, (std::vector<std::string>{"nonlanguage.locale", "x", "10.locale"}));
  // Without a manifest the answer is no value rather than an empty list, and the output pointer
  // may be null.
  EXPECT_FALSE(MainManifest::GetAvailableInManifes(nullptr, nullptr).has_value());
}

TEST_F(MainManifestTest, TheManifestReplacesTheAvailableLanguagesWhenAskedTo) {
  StartWithManifest();
  MainManifest::UpdateAvailableLanguagesList(Listing({"french.locale"}));
  EXPECT_TRUE(Languages::IsAvailable(Language::French));
}

}  // namespace
}  // namespace KWO::AssetBundles
