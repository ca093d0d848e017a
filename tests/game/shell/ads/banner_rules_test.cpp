/*
 * Walks through scene transitions and checks whether and where the banner stands under the game's
 * own lifecycle, and under the default one when start-up hooks are off. The game's rules come in
 * either through the registered start-up row or by a direct StaticAwake call, and replace the
 * lifecycle held by the ads manager. Tests then move between scenes and read the result from the
 * banner view. The rules must be installed before the transition they are meant to govern.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/method_registry.hpp"
#include "game/shell/ads/show_small_banner.hpp"
#include "game/shell/ads/small_banner_lifecycle.hpp"
#include "service/content/ads/base_banner_lifecycle.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "game_ads_fixture.hpp"

namespace KWO::testing {
namespace {

using ADS::SmallBannerLifecycle;

// Runs the game's registered start-up row for the banner rules.
void RunRegisteredHook() {
  // The row is copied into a table of its own, so running the wave starts this hook alone and none
  // of the others registered for the same wave.
  StartupHookTable table;
  for (const StartupHook& hook : StartupHookTable::Instance().Hooks()) {
    if (hook.name == "SmallBannerLifecycle.StaticAwake") table.Add(hook.wave, hook.name, hook.run);
  }
  ASSERT_EQ(table.Hooks().size(), 1U);
  EXPECT_EQ(table.Hooks().front().wave, StartupWave::AfterFirstScene);
  table.RunWave(StartupWave::AfterFirstScene);
}

// The cast gives null for the default lifecycle, so this tells which rules are in force without
// comparing pointers.
bool GameRulesActive() { return std::dynamic_pointer_cast<SmallBannerLifecycle>(AdsManager::GetBannerLifecycle()) != nullptr; }

// Transitions without the game's interstitial in the way.
class BannerRulesTest : public GameAdsTest {
 protected:
  SceneOffersLeftOut no_offers_;
};

TEST_F(BannerRulesTest, EachSceneShowsTheBannerWhereTheGameWantsIt) {
  struct Case {
    const char* scene;
    bool shown;
    AdPosition position;  // checked when shown
  };
  const Case cases[] = {
      {"PizzaIntro", false, AdPosition::Undefined}, {"Dragon", true, AdPosition::TopCenter},
      {"Map", true, AdPosition::BottomCenter},      {"Egg", true, AdPosition::BottomLeft},
      {"PizzaEating", false, AdPosition::Undefined}, {"IceCream", true, AdPosition::BottomRight},
      {"RateMeScene", false, AdPosition::Undefined}, {"InitScene", false, AdPosition::Undefined},
      {"CookingScene", true, AdPosition::TopCenter},
  };
  RunRegisteredHook();
  ASSERT_TRUE(GameRulesActive());
  for (const Case& c : cases) {
    GoTo(c.scene);
    ASSERT_EQ(Active(), c.scene);
    EXPECT_EQ(Shown(), c.shown) << c.scene;
    if (c.shown) {
      EXPECT_EQ(Position(), c.position) << c.scene;
    }
  }
}

TEST_F(BannerRulesTest, TakingOverInASceneKeepsTheBannerAndMovesTheFadeReceiver) {
  GoTo("Map");
  ASSERT_TRUE(Shown());
  // Holding the old lifecycle by shared pointer keeps it alive after the replacement, so its fade
  // flag can still be read below.
  const AdsManager::BannerLifecyclePtr before = AdsManager::GetBannerLifecycle();
  SmallBannerLifecycle::StaticAwake();
  const AdsManager::BannerLifecyclePtr after = AdsManager::GetBannerLifecycle();
  ASSERT_NE(after, before);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Position(), AdPosition::BottomCenter);
  EXPECT_TRUE(after->shouldVisible) << "the state came over";

  SceneLoaderBase::SwitchToScene("PizzaIntro", 0);
  // Stops at the first frame with a dark screen, since the flag has to be read in mid-transition;
  // the bound of 300 ends the loop if no fade arrives.
  for (int i = 0; i < 300 && !after->screenIsFaded; ++i) Step();
  EXPECT_TRUE(after->screenIsFaded);
  EXPECT_FALSE(before->screenIsFaded) << "the default lifecycle hears no fade";
  RunTransition(300);
  EXPECT_FALSE(Shown());
}

TEST_F(BannerRulesTest, ASceneRequestShowsTheBannerUntilTheNextFadeOut) {
  RunRegisteredHook();
  GoTo("PizzaEating");
  ASSERT_FALSE(Shown());
  auto& request = engine_.create_object("Request").add_component<ShowSmallBanner>();
  ASSERT_TRUE(engine::MethodRegistry::instance().invoke(request, "ShowBanner"));
  EXPECT_TRUE(Shown());
  Step(30);
  EXPECT_TRUE(Shown()) << "the request holds through the scene";
  SceneLoaderBase::SwitchToScene("PizzaIntro", 0);
  for (int i = 0; i < 300 && Shown(); ++i) Step();
  EXPECT_FALSE(Shown()) << "hidden once the screen darkens";
  RunTransition(300);
  EXPECT_FALSE(Shown()) << "the scene's rule holds again";
}

TEST_F(BannerRulesTest, WithStartUpHooksSwitchedOffTheDefaultRulesStay) {
  // The switch must be off before the hook runs, as the hook is what consults it; the refusal
  // shows up as a logged exception.
  engine_.module_state<SettingsState>().awake_enabled = false;
  RunRegisteredHook();
  EXPECT_FALSE(GameRulesActive());
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "SkipAwakeStatic: by KWO Settings."));
  GoTo("PizzaIntro");
  // PizzaIntro tells the two rule sets apart: the game's rules hide the banner there, the default
  // ones show it at the bottom centre.
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Position(), AdPosition::BottomCenter);
}

}  // namespace
}  // namespace KWO::testing
