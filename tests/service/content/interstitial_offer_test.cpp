/*
 * Checks when the two kinds of full-screen ad offer may be shown and how a scene switch waits for
 * an open ad. A small template completes both offer bases, so the same scene list can be tried on
 * each. The list works in opposite ways: for the main offer it names scenes to leave out, for the
 * premium offer the scenes to allow. The table test asks the offers directly, and the later tests
 * go through the scene loader or TryShow with ads scripted in AdsManager.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ads_fixture.hpp"
#include "service/content/ads/interstitial_ads_base_offer.hpp"
#include "service/content/ads/premium_inter_ad_base_offer.hpp"
#include "service/core/ads/ads_interop.hpp"

namespace KWO::testing {
namespace {

using Scenes = std::optional<std::vector<std::string>>;

// Supplies the scene list and the show callback to either base. OnShow only notes the scene it is
// given, so a test can see how often and from where the offer was shown.
template <class Base>
class FixtureOffer final : public Base {
 public:
  explicit FixtureOffer(Scenes scenes) : scenes_(std::move(scenes)) {}
  Scenes OptionalScenesList() const override { return scenes_; }
  void OnShow(const std::string& scene) override { shown_from.push_back(scene); }
  std::vector<std::string> shown_from;

 private:
  Scenes scenes_;
};

using Interstitial = FixtureOffer<ADS::Core::InterstitialAdsBaseOffer>;
using Premium = FixtureOffer<ADS::PremiumInterAdBaseOffer>;

struct ShowCase {
  const char* scene;
  Scenes scenes;
  bool interstitial;  // CanBeShown of the main offer
  bool premium;       // CanBeShown of the premium offer while additional ads are off
};

class OfferCanBeShownTest : public AdsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(OfferCanBeShownTest, ByTheListAndTheBootScene) {
  Boot();
  const ShowCase& c = GetParam();
  Interstitial interstitial(c.scenes);
  Premium premium(c.scenes);
  EXPECT_EQ(interstitial.CanBeShown(c.scene), c.interstitial);
  // The premium offer is refused as long as additional ads are allowed, whatever its list says.
  // Hence it is asked twice, before and after enabledAds(None) withdraws that permission.
  EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
  EXPECT_FALSE(premium.CanBeShown(c.scene));
  AdsInterop::enabledAds(ADS::AdTypeFlags::None);
  EXPECT_EQ(premium.CanBeShown(c.scene), c.premium);
}

// InitScene is refused even when the premium list names it. "Map" listed as "Map" blocks the main
// offer and admits the premium one; "MainMenu" with the same list gives the reverse.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferCanBeShownTest,
    ::testing::Values(ShowCase{"InitScene", std::nullopt, false, false},
                      ShowCase{"InitScene", std::vector<std::string>{"InitScene"}, false, false},
                      ShowCase{"Map", std::nullopt, true, false},
                      ShowCase{"Map", std::vector<std::string>{"Map"}, false, true},
                      ShowCase{"MainMenu", std::vector<std::string>{"Map"}, true, false}));

TEST(InterstitialOfferTest, PrioritiesListsAndEmptiness) {
  Interstitial unlisted(std::nullopt);
  EXPECT_EQ(unlisted.priority(), -300);
  // Having no list does not make the main offer empty, since it then leaves no scene out by list.
  // The premium offer needs at least one listed scene, so both a missing and an empty list make it
  // empty.
  EXPECT_FALSE(unlisted.IsEmpty());
  EXPECT_TRUE(unlisted.IsValid());
  EXPECT_TRUE(unlisted.ScenesList().empty());
  EXPECT_EQ(unlisted.OfferScene(), "");
  EXPECT_EQ(Premium(std::nullopt).priority(), -290);
  EXPECT_TRUE(Premium(std::nullopt).IsEmpty());
  EXPECT_TRUE(Premium(std::vector<std::string>{}).IsEmpty());
  EXPECT_FALSE(Premium(std::vector<std::string>{"Map"}).IsEmpty());
}

// A transition with the offer registered shows the interstitial and waits
// for its close before the target scene loads.
TEST_F(AdsTest, ATransitionWaitsForTheOffersInterstitial) {
  BootWithManager();
  // The offer refuses to show in InitScene, so the switch under test has to start from another
  // scene.
  GoTo("MainMenu");
  auto offer = std::make_shared<Interstitial>(std::nullopt);
  SceneLoaderBase::AddOffer(offer);
  AdsManager::current()->set_ready(AdsManager::AdType::Interstitial);
  // HoldOpen keeps the ad on screen until close_now, which gives the test time to look at the
  // loader while it waits.
  AdsManager::current()->script_next_show(AdsManager::AdType::Interstitial, engine::sdk::ads::ShowScript::HoldOpen);
  SceneLoaderBase::SwitchToScene("Map", 0);
  Frames(60);
  EXPECT_THAT(offer->shown_from, ::testing::ElementsAre("MainMenu"));
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Active(), "MainMenu");
  AdsManager::current()->close_now();
  // Steps only as long as the loader is busy, with 300 frames as the limit, so a switch that hangs
  // fails at the scene check below.
  for (int i = 0; i < 300 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
  EXPECT_EQ(Active(), "Map");
  EXPECT_TRUE(AdsManager::GetBannerView()->shown());
}

// The interstitial asked while a rewarded ad is on screen stands for that ad.
TEST_F(AdsTest, AnOfferDuringARewardedAdAnswersWithAds) {
  BootWithManager();
  AdsManager::current()->set_ready(AdsManager::AdType::Rewarded);
  AdsManager::current()->script_next_show(AdsManager::AdType::Rewarded, engine::sdk::ads::ShowScript::HoldOpen);
  // The rewarded ad has to be open before the offer is tried. No interstitial is made ready here,
  // so the reply rests on the ad already on screen.
  ASSERT_TRUE(AdsManager::ShowRewardedVideoAd());
  Interstitial offer(std::nullopt);
  EXPECT_EQ(offer.TryShow("MainMenu", "Map"), OfferReply::ShowWithAds);
}

}  // namespace
}  // namespace KWO::testing
