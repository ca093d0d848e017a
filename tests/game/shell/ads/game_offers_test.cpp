/*
 * Checks which scene offers the shell registers and when an interstitial holds up a change of
 * scene. The registry names are compared first, then the offers gathered from it, which come out
 * ordered by priority. The interstitial tests drive real transitions with a scripted ad and count
 * the shown events to see whether one stepped in. The scene being left decides the outcome, so the
 * order of hops within a test matters.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/app/application_facts.hpp"
#include "engine/app/screen.hpp"
#include "game/shell/ads/interstitial_ads_offer.hpp"
#include "game/shell/rate_me/rate_me_offer.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/scenes/scene_offer.hpp"
#include "game_ads_fixture.hpp"

namespace KWO::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const auto& entry : InitializeSceneOfferTable::Instance().Entries()) names.push_back(entry.full_type_name);
  return names;
}

TEST_F(ShellTest, TheRegistryKeepsTheRateMeOfferAndTheInterstitialAndTheFirstGatheringKeepsTheScreenAwake) {
  EXPECT_THAT(TableNames(), ElementsAre("KWO.SceneManagement.InterstitialAdsOffer",
                                        "KWO.SceneManagement.PremiumInterAdOffer",
                                        "KWO.SceneManagement.SleeplessSceneOffer", "RateMePlugin.RateMeOffer"));
  engine_.facts().set_platform(engine::Platform::Android);
  // Read before Offers() is called, because gathering the offers is what sets the sleep timeout.
  EXPECT_NE(engine_.facts().screen().sleep_timeout(), engine::kSleepTimeoutNever);
  const std::vector<SceneOfferPtr>& offers = SceneLoaderBase::Offers();
  ASSERT_EQ(offers.size(), 2U) << "the premium and sleepless offers are empty";
  EXPECT_NE(dynamic_cast<SceneManagement::InterstitialAdsOffer*>(offers[0].get()), nullptr);
  EXPECT_EQ(offers[0]->priority(), -300);
  EXPECT_NE(dynamic_cast<RateMePlugin::RateMeOffer*>(offers[1].get()), nullptr);
  EXPECT_EQ(offers[1]->priority(), 50);
  EXPECT_EQ(engine_.facts().screen().sleep_timeout(), engine::kSleepTimeoutNever);

  // A value different from the one the gathering set, so a second run of the sleepless offer
  // during the transition would be noticed.
  engine_.facts().screen().set_sleep_timeout(60);
  SceneLoaderBase::SwitchToScene("MainMenu", 0);
  RunTransition();
  ASSERT_EQ(Active(), "MainMenu");
  EXPECT_EQ(engine_.facts().screen().sleep_timeout(), 60) << "the sleepless offer is never asked again";
}

TEST(GameInterstitialOfferTest, NoInterstitialLeavesTheMenuTheRateMeSceneTheAdsBoxOrNoScene) {
  const SceneManagement::InterstitialAdsOffer offer;
  EXPECT_THAT(offer.ScenesList(), ElementsAre("None", "MainMenu", "RateMeScene", "HomeADSBox"));
}

// The interstitial stand-in is ready before each hop and holds open once shown.
class GameInterstitialTest : public GameAdsTest {
 protected:
  GameInterstitialTest() {
    AdsManager::OnInterstitialShown() += WithToken<void()>(this, [this] { ++shown_; });
  }
  // Starts the hop and returns whether an interstitial held it up.
  bool HopHeldByAnAd(const std::string& target) {
    // The counter runs over the whole test, so a hop is judged by its growth and not by its value.
    const int before = shown_;
    AdsManager::current()->set_ready(AdsManager::AdType::Interstitial);
    AdsManager::current()->script_next_show(AdsManager::AdType::Interstitial, engine::sdk::ads::ShowScript::HoldOpen);
    SceneLoaderBase::SwitchToScene(target, 0);
    // Gives the transition time to reach the ad; with HoldOpen the ad then stays until close_now,
    // and the target scene cannot become active before that.
    Step(60);
    const bool held = shown_ > before;
    if (held) {
      EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
      EXPECT_NE(Active(), target) << "waits for the close";
      AdsManager::current()->close_now();
    }
    RunTransition(300);
    EXPECT_EQ(Active(), target);
    return held;
  }
  int shown_ = 0;
};

TEST_F(GameInterstitialTest, OnlyTransitionsFromPlayScenesShowOne) {
  // Each hop starts where the previous one ended: boot scene to MainMenu, MainMenu to Map, Map to
  // Blin. Reordering them changes the scene being left and so the expected answers.
  EXPECT_FALSE(HopHeldByAnAd("MainMenu")) << "from the boot scene";
  EXPECT_FALSE(HopHeldByAnAd("Map")) << "from the menu";
  EXPECT_TRUE(HopHeldByAnAd("Blin")) << "from the map";
}

TEST_F(GameInterstitialTest, NoneLeavesTheRateMeScene) {
  EXPECT_FALSE(HopHeldByAnAd("RateMeScene"));
  EXPECT_FALSE(HopHeldByAnAd("Map"));
}

}  // namespace
}  // namespace KWO::testing
