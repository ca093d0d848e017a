/*
 * Runs the kinds of scene transition: straight to a scene, through an empty one, simulated without
 * a change of scene, and with an offer scene or an ad in between. The tests start one through
 * SceneLoaderBase, step frames while IsLoadingLevel holds, and look at progress, fade alpha and
 * loaded scenes on the way. The loader holds one transition at a time, so a request made while one
 * is set gets that same handler back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application_facts.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "scene_test_support.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/scenes/transition_handler.hpp"
#include "service/core/scenes/warning_panel.hpp"

namespace KWO::testing {
namespace {

using TransitionKindsTest = LoaderFixture;

// Nothing of a transition outlives it: the loader, its routines and its scene
// load all let go once it has completed and its routine has ended.
TEST_F(TransitionKindsTest, AFinishedTransitionAndItsSceneLoadAreReleased) {
  struct Case {
    const char* kind;
    std::function<TransitionPtr()> start;
  };
  const Case cases[] = {
      {"main", [] { return SceneLoaderBase::SwitchToScene("Map", 0.2F); }},
      {"via empty", [] { return SceneLoaderBase::SwitchViaEmpty("Blin"); }},
      {"simulated", [] { return SceneLoaderBase::SimulateTransition(Action(), Action(), 0.2F); }},
      {"simulated with offers", [] { return SceneLoaderBase::SimulateTransition("Pause", nullptr, 0.2F); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Held weakly, because a shared pointer in the test would itself keep the handler alive. The
    // returned pointer is gone at the end of this line, so the check below also shows that the
    // loader holds the transition.
    std::weak_ptr<TransitionHandler> transition = c.start();
    ASSERT_FALSE(transition.expired());
    std::weak_ptr<engine::SceneOperation> operation;
    for (int i = 0; i < 200 && SceneLoaderBase::IsLoadingLevel(); ++i) {
      // The operation may exist only during part of the transition, so it is looked for each
      // frame. The lock ends before the frame is stepped and keeps nothing alive. A kind that
      // never has an operation leaves the weak pointer empty, which counts as expired.
      if (const auto running = transition.lock(); running && running->operation) operation = running->operation;
      Frames(1);
    }
    ASSERT_FALSE(SceneLoaderBase::IsLoadingLevel());
    Frames(1);
    EXPECT_TRUE(transition.expired());
    EXPECT_TRUE(operation.expired());
  }
}

TEST_F(TransitionKindsTest, ViaEmptyPublishesHalfTheUnloadThenTheLoadFromSixtyPercent) {
  engine_.scenes().set_load_duration("Map", 0.5);
  std::vector<float> alphas_at_load;
  SceneLoaderBase::SubscribeLoadProgress(WithToken<void(float)>(&alphas_at_load, [&](float p) {
    // From 0.6 on the new scene is loading, and the alpha noted here must be 1: the fade has to
    // cover the screen all that time.
    if (p >= 0.6F) alphas_at_load.push_back(Alpha());
  }));
  SceneLoaderBase::SwitchViaEmpty("Map");
  RunTransition();
  EXPECT_EQ(Active(), "Map");
  ASSERT_GE(progress_.size(), 3u);
  EXPECT_FLOAT_EQ(progress_.front(), 0.01F);
  EXPECT_FLOAT_EQ(progress_.back(), 1.F);
  bool loading = false;
  int load_steps = 0;
  // The first entry is the opening 0.01, checked above. The unload's progress is halved, so an
  // unload that is half done reports 0.25, and the load runs from 0.6 to 1. No value may fall
  // between the two ranges.
  for (std::size_t i = 1; i < progress_.size(); ++i) {
    const float p = progress_[i];
    EXPECT_FALSE(p > 0.5F && p < 0.6F) << i << ": " << p;
    // Once set, this stays set, so a later value that drops back below 0.6 fails the test.
    if (p >= 0.6F) loading = true;
    if (loading) {
      EXPECT_GE(p, 0.6F) << i;
      ++load_steps;
    } else {
      EXPECT_LE(p, 0.5F) << i;
    }
    if (i > 1) {
      EXPECT_GE(p, progress_[i - 1]) << i;  // after the unload's own start from 0
    }
  }
  EXPECT_GE(load_steps, 3);  // 0.5 s of load at 0.1 s a frame
  for (float alpha : alphas_at_load) EXPECT_FLOAT_EQ(alpha, 1.F);
}

// An ad-only offer: no scene of its own, the transition waits for the ad.
class AdOffer final : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() const override { return 10; }
  OfferReply TryShow(const std::string&, const std::string&) override { return OfferReply::ShowWithAds; }
  // InitScene is the scene that is active when the switch is requested; the target, Map, is not in
  // the list.
  std::vector<std::string> ScenesList() const override { return {"InitScene"}; }
  std::string OfferScene() const override { return {}; }
};

TEST_F(TransitionKindsTest, ShowWithAdsLoadsNothingUntilTheAdReportsItsEnd) {
  SceneLoaderBase::AddOffer(std::make_shared<AdOffer>());
  auto transition = SceneLoaderBase::SwitchToScene("Map", 0);
  Frames(10);
  AdsInterop::isFullscreenAdVisible(true);
  Frames(10);
  // Twenty frames have passed, ten before the ad was visible and ten with it showing. Neither
  // stretch may start the load; only the report that the ad is no longer visible does.
  EXPECT_EQ(transition->operation, nullptr);
  EXPECT_TRUE(progress_.empty());
  EXPECT_EQ(Active(), "InitScene");
  AdsInterop::isFullscreenAdVisible(false);
  RunTransition();
  EXPECT_EQ(Active(), "Map");
  AdsInterop::isFullscreenAdVisible(false);  // no longer heard
  EXPECT_FALSE(log_.contains("was ignored since the load already started"));
}

TEST_F(TransitionKindsTest, AMissingFirstSceneLeavesTheTransitionSetWithTheNoConnectionRequest) {
  // MainMenu is left out of the build list, so that the fallback for the unknown scene fails too
  // and the transition has nowhere to go.
  engine_.scenes().set_build_settings(
      engine::BuildSettings(std::vector<engine::BuildSettings::Entry>{{"InitScene", "Scenes/InitScene.scene.json"}, {"Map", "Scenes/Map.scene.json"}}));
  const TransitionPtr stuck = SceneLoaderBase::SwitchToScene("Nowhere", 0);
  Frames(20);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "First scene MainMenu are not found."));
  ASSERT_TRUE(WarningPanel::IsShown());  // the no-connection form, above the fade
  const engine::Ref<WarningPanel> panel = WarningPanel::agent();
  EXPECT_FALSE(panel->IsEmpty());
  EXPECT_TRUE(panel->image->object().active_self());
  // The panel must be the last child of the canvas, which places it above the fade that still
  // covers the screen.
  EXPECT_EQ(&panel->object().transform(), ServiceContainer::canvas().children().back());
  EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), stuck);
  // Map could be loaded, but a transition is still set, so the request starts nothing and returns
  // the stuck handler.
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("Map"), stuck);
  EXPECT_EQ(Active(), "InitScene");
}

TEST_F(TransitionKindsTest, TheOffersKindShowsTheOfferSceneOnTopAndHandsBack) {
  engine_.facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
  scenes_->builders["RateMe"] = [](engine::Engine& engine) {
    engine.create_object("Camera").add_component<engine::AudioListener>();
    engine.create_object("Second").add_component<engine::AudioListener>();
  };
  // The offer lists "Pause", the name that SimulateTransition is given below.
  auto offer = std::make_shared<RedirectOffer>(1, "RateMe", std::vector<std::string>{"Pause"});
  SceneLoaderBase::AddOffer(offer);
  int changed = 0;
  bool complete_when_changed = false;
  SceneLoaderBase::SimulateTransition("Pause", [&] {
    ++changed;
    // This is read inside the callback, because after RunTransition the loader would be idle in
    // any case.
    complete_when_changed = !SceneLoaderBase::IsLoadingLevel();
  }, 0.F);
  Frames(10);
  ASSERT_EQ(Active(), "RateMe");
  EXPECT_TRUE(engine_.scenes().is_loaded("InitScene"));  // the previous scene keeps running below
  EXPECT_FLOAT_EQ(Alpha(), 0.F);
  std::vector<bool> enabled;
  for (const auto& root : engine_.scenes().active().root_objects()) {
    if (auto* listener = root->get_component<engine::AudioListener>()) enabled.push_back(listener->enabled());
  }
  // The listeners come in order of creation: the camera's is switched off and the second stays on,
  // so the offer scene has one enabled.
  EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
  // The fade has cleared, but the transition stays open while the offer is shown. The callback
  // runs only after OnComplete hands control back.
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(changed, 0);
  offer->OnComplete();
  RunTransition();
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(complete_when_changed);
  EXPECT_FALSE(engine_.scenes().is_loaded("RateMe"));
  EXPECT_EQ(Active(), "InitScene");
}

}  // namespace
}  // namespace KWO::testing
