/*
 * Boots the service layer twice on one data folder and checks that voice bundles are downloaded on
 * the first run and read from the cache on the second. The constructor puts the bundles and a
 * manifest with their hashes on a local HTTPS server, and Boot starts an engine that trusts its
 * certificate. Each bundle holds a clip of a different length under the same key, so the length
 * heard tells which bundle is in use. The server's request counts show whether a run touched the
 * network.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "bundles_fixture.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/bundle/bundle_header.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/web/hash128.hpp"
#include "service/content/bundles/localization_bundles.hpp"
#include "service/content/bundles/main_manifest.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "support/loopback_server.hpp"
#include "support/test_certificate.hpp"

namespace KWO::AssetBundles {
namespace {

using Language = Languages::Language;
using namespace KWO::testing;
using namespace std::chrono_literals;

struct ServedBundle {
  const char* name;
  double seconds;
};
// The lengths lie 0.25 s apart, far more than the tolerance of 0.01 in the checks, so one bundle
// cannot be taken for another.
constexpr std::array<ServedBundle, 3> kServed{{{"english.locale", 0.25}, {"russian.locale", 0.5},
                                              {"nonlanguage.locale", 0.75}}};

double SecondsOf(const std::string& name) {
  for (const auto& served : kServed) {
    if (name == served.name) return served.seconds;
  }
  return -1;
}

// The whole start-up of the service layer on the Android profile against an
// HTTPS server on loopback: the manifest and the voice bundles come from the
// server, a second run on the same folders from the cache alone.
class BundlesBootTest : public ::testing::Test {
 protected:
  BundlesBootTest()
      : certificate_(test_support::make_test_certificate(certificates_.path(), "local", "localhost",
                                                         "DNS:localhost,IP:127.0.0.1")),
        server_(certificate_) {
    std::vector<engine::BundleManifest::Item> items;
    for (const auto& served : kServed) {
      const std::string body = VoiceBundleBody(served.name, served.seconds);
      const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
      // The hash covers the body after the header only, and the manifest must carry this same
      // value for the bundle to match it.
      items.push_back({served.name, engine::web::Hash128::of(bytes.subspan(engine::kBundleHeaderSize))});
      server_.serve_file(std::string("AndroidBundles/") + served.name, body);
    }
    // Served after the loop, because the manifest needs the hashes of the bundles. Its path
    // repeats the folder name, as the manifest is a file named after its folder.
    server_.serve_file("AndroidBundles/AndroidBundles", ManifestBundleBody(items));
    // The extra text starts with a comma, because it is appended behind the first field of the
    // settings. The address is known only once the server exists.
    root_.ProjectSettings(true, R"(, "global_bundle_storage_path": ")" + server_.url("/files/") + "\"");
    root_.BundlesSettings(R"("manifest_state": "CheckAll", "wait_network_for_sounds": false)");
  }

  std::unique_ptr<engine::Engine> Boot(engine::InternetReachability reachability) {
    auto engine = std::make_unique<engine::Engine>(BundlesConfig(root_.path(), data_.path()));
    // Platform, folders, network state, certificate and scenes are set before InstallServiceCore,
    // so the services start with them already in place.
    engine->facts().set_platform(engine::Platform::Android);
    engine->facts().paths().set_data_dir(data_.path());
    engine->facts().set_internet_reachability(reachability);
    // The server uses a certificate made for the test, so the client has to be given its file to
    // accept the connection.
    engine->module_state<engine::web::WebServices>().set_ca_file(certificate_.certificate_file);
    engine->scenes().set_content_loader(std::make_shared<test_support::CodeScenes>());
    InstallServiceCore(*engine);
    engine->step();
    return engine;
  }
  // Frames, with short sleeps for the transfers, until `done` or 20 s.
  template <class Done>
  static void RunUntil(engine::Engine& engine, Done done) {
    // The limit is real time, because the transfers run outside the engine's frames. Running out
    // of time is not reported here, so the callers check the condition again afterwards.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!done() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(2ms);
      engine.step(1.0 / 60);
    }
  }
  static bool InMainMenu(engine::Engine& engine) {
    // The scene can be active before its transition has ended, so both conditions are needed.
    return engine.scenes().active().name() == "MainMenu" && !SceneLoaderBase::IsLoadingLevel();
  }
  static double VoiceSeconds() {
    const auto clip = LocalizationManager::GetSound("qz-1");
    return clip ? clip->length() : -1;
  }
  static bool LanguageReady(Language lang) {
    // Checks the language as well, since readiness alone could still refer to the previous one
    // just after a switch.
    return LocalizationManager::IsLanguageReady() && LocalizationManager::GetLanguage() == lang;
  }
  int Requests() const {
    int count = server_.request_count("/files/AndroidBundles/AndroidBundles");
    for (const auto& served : kServed) {
      count += server_.request_count(std::string("/files/AndroidBundles/") + served.name);
    }
    return count;
  }

  engine::LogCapture log_;
  test_support::TempFolder certificates_;
  // Declaration order matters here: the certificate is written into the folder above it, and the
  // server is built from the certificate.
  test_support::TestCertificate certificate_;
  test_support::LoopbackServer server_;
  BundlesAssetRoot root_;
  test_support::TempFolder data_;
};

TEST_F(BundlesBootTest, TheFirstTransitionWaitsForTheVoiceBundlesAndASecondRunUsesTheCache) {
  {
    // The scope destroys the first engine before the second one starts on the same folders.
    const auto engine = Boot(engine::InternetReachability::ViaLocalAreaNetwork);
    RunUntil(*engine, [&] { return InMainMenu(*engine); });
    ASSERT_TRUE(InMainMenu(*engine));
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
    ASSERT_NE(dynamic_cast<LocalizationBundles*>(LocalizationManager::storage()), nullptr);
    // The transition waited for both bundles and the clips they hold.
    EXPECT_TRUE(LanguageReady(Language::English));
    EXPECT_NEAR(VoiceSeconds(), SecondsOf("english.locale"), 0.01);

    Languages::SetLanguage(Language::Russian);
    // The clip is read only once the new language is ready, since its bundle may still be loading.
    RunUntil(*engine, [] { return LanguageReady(Language::Russian); });
    EXPECT_NEAR(VoiceSeconds(), SecondsOf("russian.locale"), 0.01);
    engine->prefs().save();  // as the application does when it goes away
  }
  const int requests = Requests();
  // One request for the manifest and one for each of the three bundles, so nothing was fetched
  // twice.
  EXPECT_EQ(requests, 4);
  // With the server stopped and the network reported as unreachable, the second run has only the
  // cache to load from.
  server_.stop();

  const auto offline = Boot(engine::InternetReachability::NotReachable);
  // Russian is not chosen again here, so it must come from the preferences saved at the end of the
  // first run.
  RunUntil(*offline, [&] { return InMainMenu(*offline) && LanguageReady(Language::Russian); });
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
  EXPECT_TRUE(LanguageReady(Language::Russian));
  EXPECT_NEAR(VoiceSeconds(), SecondsOf("russian.locale"), 0.01);
  // The bundle without a language has to come back from the cache too, not just the Russian one.
  EXPECT_NE(LocalizationManager::storage()->nonlanguage_sounds.count("qz-1"), 0U);
  EXPECT_EQ(Requests(), requests);
}

}  // namespace
}  // namespace KWO::AssetBundles
