#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/render_world.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "sdk/ads/ad_presentation.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/content/rate_me/rate_me_module.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/pizza_dish_child.hpp"
#include "support/children/pizza_kitchen_child.hpp"

namespace {

using AdType = KWO::AdsManager::AdType;

bool CloseButtonShown(test_support::ScriptedChild& child) {
  const auto& panel = child.engine().module_state<engine::sdk::ads::AdsSdk>().presentation().panel;
  return panel && panel->close_button;
}

engine::Vector2 CloseButtonCentre(test_support::ScriptedChild& child) {
  const auto& world = child.engine().module_state<engine::RenderWorld>();
  const engine::Vector2 screen{static_cast<float>(world.screen_width()), static_cast<float>(world.screen_height())};
  return engine::sdk::ads::close_button_rect(screen).center();
}

// Steps until `scene` is active with no transition running; every
// interstitial stand-in met on the way is closed with a tap on its close
// button once that shows.
::testing::AssertionResult ArriveClosingInterstitials(test_support::ScriptedChild& child, std::string_view scene,
                                                      int frames = test_support::ScriptedChild::kWaitBudget) {
  const auto arrived = [&] { return child.active_scene() == scene && !KWO::SceneLoaderBase::IsLoadingLevel(); };
  for (;;) {
    const std::string step = "scene " + std::string(scene) + " or an interstitial to close";
    ::testing::AssertionResult waited =
        child.wait_until(step, [&] { return arrived() || CloseButtonShown(child); }, frames);
    if (!waited || !CloseButtonShown(child)) return waited;
    child.tap(CloseButtonCentre(child));
    child.step();
  }
}

// The pizza dish on a connected device with an interstitial ready at every
// hop (the child's ads settings keep no interval between them): leaving the
// map and the intro shows one each (the child closes them); leaving the
// kitchen asks for stars instead (a low rating hands the child on to the
// cutscene, and no interstitial leaves the rate-me scene); leaving the
// cutscene shows the next interstitial, but no rate-me scene within a minute
// of the last one.
TEST(PizzaDishOffers, InterstitialsAndTheRateMeSceneOnTheWayStillEndOnTheMap) {
  std::vector<std::string> interstitials_from;
  test_support::ScriptedChild child;
  child.engine().facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
  ASSERT_NO_FATAL_FAILURE(pizza_dish::GoToTheMap(child));
  KWO::AdsManager::Manager* ads = KWO::AdsManager::current();
  ASSERT_NE(ads, nullptr);
  ads->set_enabled(AdType::Interstitial, true);
  ads->set_ready(AdType::Interstitial);
  // Each interstitial stays until the child closes it.
  KWO::AdsManager::OnInterstitialShown() += KWO::WithToken<void()>(&interstitials_from, [&] {
    interstitials_from.push_back(child.active_scene());
    ads->script_next_show(AdType::Interstitial, engine::sdk::ads::ShowScript::HoldOpen);
  });
  ASSERT_TRUE(child.tap("Dishes/PizzaIntro"));

  ASSERT_TRUE(ArriveClosingInterstitials(child, "PizzaIntro"));
  EXPECT_THAT(interstitials_from, ::testing::ElementsAre("Map"));
  ASSERT_NO_FATAL_FAILURE(pizza_dish::ChooseThePizza(child, 0, "Margherita"));
  ASSERT_TRUE(ArriveClosingInterstitials(child, "PizzaCooking"));
  EXPECT_THAT(interstitials_from, ::testing::ElementsAre("Map", "PizzaIntro"));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_NO_FATAL_FAILURE(pizza_kitchen::CookInTheKitchen(child));

  ASSERT_TRUE(ArriveClosingInterstitials(child, "RateMeScene"));
  ASSERT_TRUE(child.wait_fade_gone());
  EXPECT_TRUE(RateMePlugin::RateMeModule::IsVisible());
  ASSERT_TRUE(child.tap("RateMeCanvas/Panel/Card/Stars/Star2"));
  ASSERT_TRUE(child.tap("RateMeCanvas/Panel/Card/RateButton"));
  ASSERT_TRUE(ArriveClosingInterstitials(child, "PizzaEating"));
  EXPECT_EQ(PrefsHelper::GetPizzaIDToCook(), 0);
  EXPECT_THAT(interstitials_from, ::testing::ElementsAre("Map", "PizzaIntro"));
  ASSERT_TRUE(ArriveClosingInterstitials(child, "Map", pizza_dish::kCutsceneFrames));

  EXPECT_THAT(interstitials_from, ::testing::ElementsAre("Map", "PizzaIntro", "PizzaEating"));
  pizza_dish::ExpectNoErrorLogged(child);
  EXPECT_EQ(child.scene_log(),
            "scene: InitScene\nscene: MainMenu\nscene: Map\nscene: PizzaIntro\nscene: PizzaCooking\n"
            "scene: RateMeScene\nscene: PizzaEating\nscene: Map\n");
}

}  // namespace
