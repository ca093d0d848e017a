/*
 * Checks the localization storage that takes its voices and pictures from one bundle per language,
 * and the interface parts that follow it. Each language's clip has its own length and its flag its
 * own width, so a test can tell from the value which bundle is in use. Installing the storage
 * chooses a first target language, and stepped frames then carry the downloads until
 * LocalizationManager reports that language ready. Later target changes collect in targets_.
 * Server replies and saved preferences have to be set before Install, since the first download
 * follows from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bundles_fixture.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "service/content/bundles/bundle_loading_progress.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/bundles/image_from_bundle.hpp"
#include "service/content/bundles/language_bundle_progress.hpp"
#include "service/content/bundles/localization_bundles.hpp"
#include "service/content/bundles/main_manifest.hpp"
#include "service/content/bundles/update_asset_bundles_button.hpp"
#include "service/core/localization/lang_button.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace KWO::AssetBundles {
namespace {

using engine::web::FakeResponse;
using Language = Languages::Language;
using namespace KWO::testing;

// The English bundle has no constant here, because the fixture's kAddress already points to it.
const std::string kRussianAddress = std::string(kRoot) + "AndroidBundles/russian.locale";
const std::string kFrenchAddress = std::string(kRoot) + "AndroidBundles/french.locale";
const std::string kSoundsAddress = std::string(kRoot) + "AndroidBundles/nonlanguage.locale";
constexpr double kEnglishSeconds = 0.25;
constexpr double kRussianSeconds = 0.5;

// The bundle storage installed out of the boot scene, with the default bundle
// entries (".locale" per language, "nonlanguage.locale").
class LocalizationBundlesTest : public BundlesEngineTest {
 protected:
  // bundle_fields is raw JSON text added to the fixture's bundle settings. It has to begin with a
  // comma, as in the tests that turn the manifest on.
  void StartOnMainMenu(const std::string& bundle_fields = "") {
    Start(engine::Platform::Android, kRoot, "", bundle_fields);
    GoTo("MainMenu");
  }
  void ServeLanguages() {
    // The last argument comes back as the width of the "flag" sprite: 4 for English and 8 for
    // Russian.
    transport_->respond(kAddress, FakeResponse{.body = VoiceBundleBody("english.locale", kEnglishSeconds, 4)});
    transport_->respond(kRussianAddress, FakeResponse{.body = VoiceBundleBody("russian.locale", kRussianSeconds, 8)});
  }
  void ServeSounds() {
    engine::BundleWriter writer("nonlanguage.locale");
    writer.add(engine::BundleAssetType::Clip, "splash", "wav", test_support::wav_bytes(0.1));
    // The shared bundle has a "qz-1" as well, 0.75 s long. A language's own clip must win over it,
    // and the length shows at once if it does not.
    writer.add(engine::BundleAssetType::Clip, "qz-1", "wav", test_support::wav_bytes(0.75));
    const auto bytes = writer.finish();
    transport_->respond(kSoundsAddress, FakeResponse{.body = std::string(bytes.begin(), bytes.end())});
  }
  // With the manifest off its answer comes at once, so the first target is
  // chosen before the test subscribes.
  LocalizationBundles& Install() {
    // The manager takes ownership, so the storage is fetched back from it and the reference holds
    // only while the manager keeps it. None leaves the choice of language to the saved preference
    // or to detection.
    LocalizationManager::Initialize(std::make_unique<LocalizationBundles>(), Language::None);
    auto* storage = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage());
    EXPECT_NE(storage, nullptr);
    storage->OnTargetChanged() += [this](Language lang) { targets_.push_back(lang); };
    return *storage;
  }
  // Both languages served, the storage installed and English in.
  void StartWithEnglishLoaded() {
    StartOnMainMenu();
    ServeLanguages();
    ServeSounds();
    Install();
    RunUntilReady(Language::English);
    ASSERT_TRUE(LocalizationManager::IsLanguageReady());
  }
  // Steps until the storage reports `lang` ready (at most `seconds`).
  void RunUntilReady(Language lang, double seconds = 10) {
    // Both conditions are needed, as "ready" alone can still refer to the previous language just
    // after a change. When time runs out the loop simply ends, so callers check readiness
    // themselves.
    for (double t = 0; t < seconds && !(LocalizationManager::IsLanguageReady() && LocalizationManager::GetLanguage() == lang);
         t += 0.1) {
      engine_->step(0.1);
    }
  }
  static double VoiceSeconds() {
    const auto clip = LocalizationManager::GetSound("qz-1");
    // A missing clip gives -1, which cannot be mistaken for the length of a real one.
    return clip ? clip->length() : -1;
  }
  engine::SceneObject& Ui(const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject& object = engine_->create_object_with_transform<engine::ui::RectTransform>(name, parent);
    // Objects start inactive so that a test can add components and set their fields before
    // activation makes them act.
    object.set_active(false);
    return object;
  }

  std::vector<Language> targets_;
};

TEST_F(LocalizationBundlesTest, TheDetectedLanguageAndTheSoundsComeFromTheirBundles) {
  StartWithEnglishLoaded();
  EXPECT_NEAR(VoiceSeconds(), kEnglishSeconds, 0.01);
  EXPECT_NE(LocalizationManager::GetSound("splash"), nullptr);
  EXPECT_EQ(dynamic_cast<LocalizationBundles*>(LocalizationManager::storage())->target_lang, Language::English);
  // The language is saved once its bundle is in. The default of 0 would show that nothing had been
  // stored.
  EXPECT_EQ(engine_->prefs().get_int(Languages::settings_lang_pref, 0), static_cast<int>(Language::English));
}

TEST_F(LocalizationBundlesTest, TheSameTargetIsIgnoredAndAnotherAbortsTheRunningDownload) {
  StartOnMainMenu();
  const std::string english = VoiceBundleBody("english.locale", kEnglishSeconds);
  // At a twentieth of the body per second the download takes 20 s, so it is still running when the
  // next calls arrive.
  transport_->respond(kAddress, FakeResponse{.body = english, .bytes_per_second = static_cast<double>(english.size()) / 20});
  transport_->respond(kRussianAddress, FakeResponse{.body = VoiceBundleBody("russian.locale", kRussianSeconds)});
  ServeSounds();
  LocalizationBundles& storage = Install();
  engine_->step_frames(5, 0.1);
  // Asking for the language that is already on its way must neither start a second request nor
  // cancel the first.
  storage.InitLanguage(Language::English);
  engine_->step(0.1);
  EXPECT_EQ(transport_->request_count(kAddress), 1);
  EXPECT_EQ(transport_->cancel_count(), 0);

  Languages::SetLanguage(Language::Russian);
  engine_->step(0.1);
  EXPECT_EQ(transport_->cancel_count(), 1);
  RunUntilReady(Language::Russian);
  EXPECT_TRUE(LocalizationManager::IsLanguageReady());
  EXPECT_NEAR(VoiceSeconds(), kRussianSeconds, 0.01);
  // English is not in the list: it was chosen before the subscription, and asking for it again
  // announced nothing.
  EXPECT_EQ(targets_, std::vector<Language>{Language::Russian});
}

TEST_F(LocalizationBundlesTest, AnUnlistedLanguageKeepsTheLoadedOneWhenTheManifestIsIn) {
  // In this state the storage first reads the manifest and learns from it which language bundles
  // exist.
  StartOnMainMenu(R"(, "manifest_state": "CheckLanguages")");
  transport_->respond(LoadManifestBundle::GetMainManifestURL(),
                      FakeResponse{.body = ManifestBundleBody(std::vector<std::string>{"english.locale", "russian.locale",
                                                                                       "nonlanguage.locale"})});
  ServeLanguages();
  ServeSounds();
  LocalizationBundles& storage = Install();
  RunUntilReady(Language::English);
  ASSERT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
  ASSERT_TRUE(LocalizationManager::IsLanguageReady());
  // The manifest's answer comes some frames after Install, so a first choice of language may
  // already have been noted. Only the next change is of interest.
  targets_.clear();

  storage.InitLanguage(Language::French);
  engine_->step_frames(3, 0.1);
  EXPECT_EQ(storage.target_lang, Language::English);
  // English was the target before, yet it is announced again, so listeners that asked for French
  // learn what they get. French is turned down from the manifest alone, without a request.
  EXPECT_EQ(targets_, std::vector<Language>{Language::English});
  EXPECT_EQ(transport_->request_count(kFrenchAddress), 0);
  EXPECT_TRUE(LocalizationManager::IsLanguageReady());
}

TEST_F(LocalizationBundlesTest, AMissingLanguageBundleFallsBackToTheMainLanguage) {
  StartOnMainMenu();
  transport_->respond(kAddress, FakeResponse{.body = VoiceBundleBody("english.locale", kEnglishSeconds)});
  ServeSounds();
  // Set before Install, which takes the saved language as its first target. No Russian reply is
  // served, so that download fails and English takes over.
  engine_->prefs().set_int(Languages::settings_lang_pref, static_cast<int>(Language::Russian));
  Install();
  // Two downloads follow each other here, the failed one and the fallback, hence the longer limit.
  RunUntilReady(Language::English, 20);
  EXPECT_EQ(transport_->request_count(kRussianAddress), 1);
  EXPECT_TRUE(LocalizationManager::IsLanguageReady());
  EXPECT_NEAR(VoiceSeconds(), kEnglishSeconds, 0.01);
  EXPECT_EQ(targets_, std::vector<Language>{Language::English});
}

TEST_F(LocalizationBundlesTest, AMissingMainBundleLeavesTheMainLanguageReadyWithoutClipsAndUnsaved) {
  StartOnMainMenu();
  // Only the shared sounds are served. The main language has nothing to fall back on, so it is
  // declared ready without clips and the game does not wait for it for ever.
  ServeSounds();
  Install();
  RunUntilReady(Language::English, 30);
  EXPECT_TRUE(LocalizationManager::IsLanguageReady());
  EXPECT_TRUE(LocalizationManager::storage()->language_sounds.empty());
  EXPECT_NE(LocalizationManager::GetSound("splash"), nullptr);
  // A language whose bundle failed is not saved, so the preference still gives its default.
  EXPECT_EQ(engine_->prefs().get_int(Languages::settings_lang_pref, 0), 0);
}

TEST_F(LocalizationBundlesTest, AFailedNewLanguageKeepsTheLoadedOneAsTarget) {
  StartOnMainMenu();
  transport_->respond(kAddress, FakeResponse{.body = VoiceBundleBody("english.locale", kEnglishSeconds)});
  ServeSounds();
  LocalizationBundles& storage = Install();
  RunUntilReady(Language::English);
  ASSERT_TRUE(LocalizationManager::IsLanguageReady());

  Languages::SetLanguage(Language::Russian);
  // Waits for the request itself, as the number of frames before it is not fixed. The 20 frames
  // after it let the failure come in and be dealt with.
  for (int i = 0; i < 50 && transport_->request_count(kRussianAddress) == 0; ++i) engine_->step(0.1);
  engine_->step_frames(20, 0.1);
  // A failed change is undone completely: target, last announcement, current language and clips
  // are English again, and the loaded bundle was kept for this.
  EXPECT_EQ(storage.target_lang, Language::English);
  EXPECT_EQ(targets_.back(), Language::English);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
  EXPECT_TRUE(LocalizationManager::IsLanguageReady());
  EXPECT_NEAR(VoiceSeconds(), kEnglishSeconds, 0.01);
}

TEST_F(LocalizationBundlesTest, WhileTheNewClipsAreReadNoLookupGivesAClipOfTheUnloadedBundle) {
  StartWithEnglishLoaded();
  // This pointer keeps the clip object in hand after its bundle is unloaded, so is_alive can still
  // be asked of it.
  const auto english = LocalizationManager::GetSound("qz-1");

  Languages::SetLanguage(Language::Russian);
  bool english_died = false;
  // Comparing with == works here because 0.5 has an exact binary form. The limit of 100 frames
  // ends the loop if Russian never comes in.
  for (int i = 0; i < 100 && !(LocalizationManager::IsLanguageReady() && VoiceSeconds() == kRussianSeconds); ++i) {
    engine_->step(0.1);
    english_died = english_died || !english->is_alive();
    // Asked again after each frame, also between the two languages. Any living clip will do at
    // that point, the shared bundle's included, but not a null or a dead one.
    const auto clip = LocalizationManager::GetSound("qz-1");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->is_alive());
  }
  // Shows that the English bundle really was unloaded along the way. Without this the checks in
  // the loop could pass with nothing having been at risk.
  EXPECT_TRUE(english_died);
  EXPECT_NEAR(VoiceSeconds(), kRussianSeconds, 0.01);
}

TEST(BundleLoadingProgressText, WholePercentCutTowardZeroAndBlankWhenLoaded) {
  struct Case {
    float value;
    const char* text;
  };
  // 0.429 becomes 42.9 and is cut to 42. 0.999 gives 99, so "100%" does not appear before the end,
  // and at exactly 1 the text is a single blank.
  for (const auto& c : {Case{0.F, "0%"}, Case{0.429F, "42%"}, Case{0.999F, "99%"}, Case{1.F, " "}}) {
    EXPECT_EQ(BundleLoadingProgress::ProgressText(c.value), c.text) << c.value;
  }
}

TEST_F(LocalizationBundlesTest, TheUpdateButtonReloadsOnItsFirstClickOnly) {
  StartOnMainMenu(R"(, "manifest_state": "CheckAll")");
  const std::string manifest = LoadManifestBundle::GetMainManifestURL();
  transport_->respond(manifest, FakeResponse{.body = ManifestBundleBody(std::vector<std::string>{"english.locale"})});
  engine::SceneObject& object = Ui("Update");
  engine_->dont_destroy_on_load(object);  // the reload switches to the scene again
  auto& button = object.add_component<UpdateAssetBundlesButton>();
  object.set_active(true);
  engine::ui::PointerEventData click;
  // Each click gets 30 frames, 3 s, so a reload caused by the second one would have time to ask
  // for the manifest again. The count of 1 shows that it did not.
  for (int i = 0; i < 2; ++i) {
    button.on_pointer_click(click);
    for (int frame = 0; frame < 30; ++frame) engine_->step(0.1);
  }
  EXPECT_EQ(transport_->request_count(manifest), 1);
  EXPECT_FALSE(button.valid);
}

TEST_F(LocalizationBundlesTest, BundleComponentsRemoveThemselvesWhereBundlesAreNotAllowed) {
  struct Case {
    const char* what;
    engine::Platform platform;
    bool bundles_enabled;
  };
  for (const auto& c : {Case{"editor", engine::Platform::Editor, true},
                        Case{"bundles off", engine::Platform::Android, false}}) {
    SCOPED_TRACE(c.what);
    engine_.reset();
    // Has to be set before Start, which builds the engine's settings from it. The old engine is
    // dropped first so that each case begins anew.
    bundles_enabled_ = c.bundles_enabled;
    Start(c.platform);
    engine::SceneObject& object = Ui("Flag");
    object.add_component<engine::ui::Image>();
    object.add_component<ImageFromBundle>().sprite_name = "flag";
    object.add_component<BundleLoadingProgress>();
    object.add_component<UpdateAssetBundlesButton>();
    object.set_active(true);
    // The components remove themselves after activation, and these frames give the removal time to
    // take effect.
    engine_->step_frames(2, 0.1);
    EXPECT_EQ(object.get_component<BundleBehaviour>(), nullptr);
    EXPECT_FALSE(log_.contains(engine::LogLevel::Error, ""));
  }
}

TEST_F(LocalizationBundlesTest, AnImageFromALanguageBundleFollowsTheLanguage) {
  StartWithEnglishLoaded();
  engine::SceneObject& object = Ui("Flag");
  auto& image = object.add_component<engine::ui::Image>();
  auto& from_bundle = object.add_component<ImageFromBundle>();
  // The name is set before activation, because the sprite is fetched at that moment: the check
  // below finds it without a frame in between.
  from_bundle.sprite_name = "flag";
  object.set_active(true);
  ASSERT_NE(image.sprite(), nullptr);
  EXPECT_FLOAT_EQ(image.sprite()->rect().width, 4);

  // The test does not touch the component here. It has to notice the language change itself and
  // replace the 4 wide flag with the 8 wide one.
  Languages::SetLanguage(Language::Russian);
  RunUntilReady(Language::Russian);
  ASSERT_NE(image.sprite(), nullptr);
  EXPECT_FLOAT_EQ(image.sprite()->rect().width, 8);

  // A sprite the bundle lacks leaves the image as it is.
  from_bundle.sprite_name = "missing";
  from_bundle.Refresh();
  EXPECT_FLOAT_EQ(image.sprite()->rect().width, 8);
}

TEST_F(LocalizationBundlesTest, TheLanguageButtonGreysWithTheLoadingFlagUntilTheBundleIsIn) {
  StartWithEnglishLoaded();
  engine::SceneObject& object = Ui("LangButton");
  auto& button_image = object.add_component<engine::ui::Image>();
  auto& lang_button = object.add_component<LangButton>();
  lang_button.lang_array = {engine::Sprite::create(engine::Texture::create(4, 4, "Russian"), {0, 0, 4, 4},
                                                   {0.5F, 0.5F}, 100, "Russian")};
  engine::SceneObject& overlay = Ui("Overlay", &object.transform());
  auto& flag = overlay.add_component<engine::ui::Image>();
  // The parent is still inactive, so the overlay really becomes active only together with the
  // button.
  overlay.set_active(true);
  auto& progress = object.add_component<LanguageBundleProgress>();
  object.set_active(true);
  engine_->step_frames(3, 0.1);
  // The test did not assign this field. The component found the child's image by itself and did
  // not take the one on the button.
  EXPECT_EQ(progress.progress.get(), &flag);
  EXPECT_FALSE(flag.enabled());

  Languages::SetLanguage(Language::Russian);
  // No frame is stepped after SetLanguage, so the flag and the grey tint have to appear within
  // that call.
  EXPECT_TRUE(flag.enabled());
  EXPECT_EQ(flag.sprite(), lang_button.lang_array.front());
  EXPECT_FLOAT_EQ(button_image.color().r, 0.5F);
  RunUntilReady(Language::Russian);
  // The bundle is in, and a few more frames let the component notice it. It then clears the flag's
  // sprite as well as hiding it, and the button gets its full colour back.
  engine_->step_frames(3, 0.1);
  EXPECT_FALSE(flag.enabled());
  EXPECT_EQ(flag.sprite(), nullptr);
  EXPECT_FLOAT_EQ(button_image.color().r, 1.F);
}

}  // namespace
}  // namespace KWO::AssetBundles
