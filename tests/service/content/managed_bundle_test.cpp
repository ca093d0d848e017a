/*
 * Tests how configured bundles are named, loaded, kept and unloaded, and how they hook into scene
 * changes. Three bundles are set up through the settings JSON: a localized one, one tied to the
 * Biscuit scene and one for all scenes, and the cases reach them by index through BundlesManager.
 * A load is started directly or by a scene change, and the engine is then stepped until the fake
 * transport's reply has been handled. The manifest logic stays off here, so the bundles work
 * without a manifest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundles_fixture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/bundles/main_manifest.hpp"
#include "service/core/container/service_container.hpp"
#include "service/core/ui/canvas_constructor.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace KWO::AssetBundles {
namespace {

using engine::web::FakeResponse;
using namespace KWO::testing;

// The order matters: GetBundle(0) is the localized bundle, GetBundle(1) the Biscuit one and
// GetBundle(2) the music. Zero restart attempts make a failed Biscuit load final at once.
constexpr const char* kBiscuitBundle = R"(, "debug_mode": true, "bundles": [
    {"path": {"prefix": "main", "postfix": ".locale"}, "localized": true},
    {"path": {"prefix": "main", "postfix": "folder/nonlanguage.locale"}, "dependentScenesArray": ["Biscuit"],
     "unloadOnOtherScenes": true, "allowRestartAfterErrorAttemts": 0},
    {"path": {"prefix": "main", "postfix": "music.bundle"}, "dependentAllScenes": true}])";

class ManagedBundleTest : public BundlesEngineTest {
 protected:
  void StartWithBundles() {
    // Written before Start, so that the engine knows the Biscuit scene that the second bundle
    // depends on.
    root_.Write("BuildSettings.json",
                R"({"scenes": [{"name": "InitScene", "file": "Scenes/InitScene.scene.json"},
                               {"name": "MainMenu", "file": "Scenes/MainMenu.scene.json"},
                               {"name": "Biscuit", "file": "Scenes/Biscuit.scene.json"}]})");
    Start(engine::Platform::Android, kRoot, "", kBiscuitBundle);
    GoTo("MainMenu");
  }
  ManagedBundle& Biscuit() { return *BundlesManager::GetBundle(1); }
  void ServeBiscuit() {
    // The bundle is not localized, so its address is asked for with language None.
    transport_->respond(Biscuit().GetURL(Languages::Language::None),
                        FakeResponse{.body = BundleBody("nonlanguage.locale")});
  }
};

TEST_F(ManagedBundleTest, NamesFollowTheLoaderTheLanguageOrThePostfix) {
  StartWithBundles();
  EXPECT_EQ(Biscuit().name(), "nonlanguage.locale");
  ManagedBundle& localized = *BundlesManager::GetBundle(0);
  EXPECT_EQ(localized.name(),
            std::string(engine::enum_name(LocalizationManager::GetLanguage())) + ".locale");
  // Changing the language renames the bundle and also moves its loader to the new address.
  localized.SetTargetLang(Languages::Language::Russian);
  EXPECT_EQ(localized.name(), "russian.locale");
  EXPECT_TRUE(localized.loader()->bundle_url().ends_with("/russian.locale"));
}

TEST_F(ManagedBundleTest, TheListedSceneWaitsForTheBundleAndOtherScenesUnloadIt) {
  StartWithBundles();
  ServeBiscuit();
  BundlesManager::PrepareLoaders(nullptr);
  EXPECT_TRUE(SceneLoaderBase::ContainsOffer(&Biscuit()));
  // A bundle for all scenes does not hold back a particular scene, so it is not registered as an
  // offer.
  EXPECT_FALSE(SceneLoaderBase::ContainsOffer(BundlesManager::GetBundle(2)));
  GoTo("Biscuit");
  EXPECT_EQ(engine_->scenes().active().name(), "Biscuit");
  ASSERT_TRUE(Biscuit().isLoaded());
  EXPECT_EQ(Biscuit().loadedBundle()->name(), "nonlanguage.locale");
  // Leaving the listed scene drops the bundle because unloadOnOtherScenes is set.
  GoTo("MainMenu");
  EXPECT_FALSE(Biscuit().isLoaded());
}

TEST_F(ManagedBundleTest, ALoadedBundleAnswersPendingCallbacksAndAFailedLoadKeepsIt) {
  StartWithBundles();
  ServeBiscuit();
  Biscuit().LoadAsync();
  for (int i = 0; i < 20 && !Biscuit().isLoaded(); ++i) engine_->step(0.1);
  ASSERT_TRUE(Biscuit().isLoaded());
  const auto first = Biscuit().loadedBundle();

  BundlePtr answered;
  // The bundle is already loaded, so the callback runs inside LoadAsync, with no step in between
  // and no second request.
  Biscuit().OnNextLoad([&](const BundlePtr& bundle) { answered = bundle; }).LoadAsync();
  EXPECT_EQ(answered, first);
  EXPECT_EQ(transport_->started().size(), 1U);

  // A new address that fails: the old bundle stays.
  Biscuit().SetTargetLang(Languages::Language::None);
  // No reply is registered for this address, so the load fails while the earlier bundle is still
  // held.
  Biscuit().PrepareLoader(std::string(kRoot) + "AndroidBundles/missing.locale").AllowUpdateApp(false);
  Biscuit().LoadAsync();
  // Runs all 20 steps without an early exit, since success here means that nothing changes.
  for (int i = 0; i < 20; ++i) engine_->step(0.1);
  EXPECT_EQ(Biscuit().loadedBundle(), first);
  EXPECT_TRUE(log_.contains("OnBundleLoaded is Null"));
}

TEST_F(ManagedBundleTest, NoRetriesOnceSwitchedOffAndAllScenesBundlesAreNoOffers) {
  StartWithBundles();
  ManagedBundle& localized = *BundlesManager::GetBundle(0);
  localized.AllowRestartAfterError(false).WaitNetworkReachable(true).AllowUpdateApp(true);
  EXPECT_EQ(localized.loader()->allowed_attempts, 0);
  localized.AbortLoad();
  // The loader prepared after the abort must also get 0 attempts, so the setting lives in the
  // bundle and not just in the loader it was applied to.
  EXPECT_EQ(localized.PrepareLoader().allowed_attempts, 0);

  ManagedBundle& music = *BundlesManager::GetBundle(2);
  EXPECT_TRUE(music.IsEmpty());
  EXPECT_FALSE(music.IsNeedPrepareLoad());
}

TEST_F(ManagedBundleTest, TheBackgroundChainNeedsAwakePrepareAndSkipsCachedSceneBundles) {
  StartWithBundles();
  ManagedBundle& biscuit = Biscuit();
  EXPECT_FALSE(biscuit.IsNeedPrepareLoad());
  // The bundle's scene alone does not put it in the background chain; this flag does.
  biscuit.awakePrepare = true;
  EXPECT_TRUE(biscuit.IsNeedPrepareLoad());
  ServeBiscuit();
  biscuit.LoadAsync();
  for (int i = 0; i < 20 && !biscuit.isLoaded(); ++i) engine_->step(0.1);
  EXPECT_FALSE(biscuit.IsNeedPrepareLoad());  // loaded
  // Dispose drops the loaded bundle but leaves the download in the cache, which is what the next
  // check relies on.
  biscuit.Dispose();
  EXPECT_FALSE(biscuit.IsNeedPrepareLoad());  // cached, listed for a scene
  // Once the bundle is no longer unloaded with its scene, being cached does not keep it out of the
  // chain.
  biscuit.unloadOnOtherScenes = false;
  EXPECT_TRUE(biscuit.IsNeedPrepareLoad());
}

TEST_F(ManagedBundleTest, StartUpWithTheManifestOffStillPreparesTheLoaders) {
  StartWithBundles();
  BundlesManager::StaticAwake();
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  EXPECT_TRUE(SceneLoaderBase::ContainsOffer(&Biscuit()));
  EXPECT_TRUE(BundlesManager::GetBundle(2)->loader() != nullptr);  // all scenes: queued at once
}

TEST_F(ManagedBundleTest, TheUpdateButtonOfTheHiddenMenuDoesNothingWhileTheManifestIsOff) {
  StartWithBundles();
  // Filled in by AddObject, then used as the row that the button is added to.
  engine::ui::RectTransform* parent = nullptr;
  CanvasConstructor::AddObject("HiddenMenu", ServiceContainer::canvas(), parent);
  BundlesManager::AddReloadBundlesToHiddenMenu(*parent);
  auto* button = parent->object().get_component_in_children<engine::ui::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->object().get_component_in_children<engine::ui::Text>()->text(), "Update bundles");
  button->on_click().invoke();
  engine_->step(0.1);
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  // With the manifest off, the click must neither send a request nor start a scene change.
  EXPECT_TRUE(transport_->started().empty());
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
}  // namespace KWO::AssetBundles
