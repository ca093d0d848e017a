/*
 * Runs the ads SDK against an engine stepped in fixed frames and checks the timing and order of
 * its events. A test builds a manager, lets ads load by running time or makes them ready at once,
 * shows them, and compares the recorded events. Events come out in engine steps, not inside the
 * calls that cause them. Presets supply the delays, settings the intervals, and a state file in a
 * temporary folder carries the impression ledger from one SDK instance to the next. The
 * presentation tells what is on screen and whether it takes the pointer.
 */
#include "sdk/ads/ads_sdk.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/render/render_world.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine::sdk::ads {
namespace {

constexpr double kFrame = 0.1;

class AdsSdkTest : public ::testing::Test {
 protected:
  AdsSdkTest() { engine.step(kFrame); }  // the clocks start

  // Rounds to whole frames: 0.8 s gives eight steps even if the division falls just below 8.
  // Anything under half a frame runs none.
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.step(kFrame);
  }

  // Subscribes the recorder right after the build, before any step, so the first load events are
  // caught. If the SDK's build throws, nothing is recorded.
  AdManager& build(std::vector<AdType> types = {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) {
    AdManager& manager = sdk->build(types, 0, {{"LDU", "1"}});
    record(manager);
    return manager;
  }

  // Every event as text, checked never to come inside a call into the SDK.
  void record(AdManager& manager) {
    // Only the two full-screen formats are recorded; the banner test subscribes to impressions
    // itself.
    for (AdType type : {AdType::Interstitial, AdType::Rewarded}) {
      FullScreenEvents& events = type == AdType::Rewarded ? manager.rewarded() : manager.interstitial();
      const std::string prefix = enum_name(type) + " ";
      events.opening.add([this, prefix](const ImpressionMeta& meta) {
        // The number is the impression depth, giving lines like "Rewarded opening 1".
        note(prefix + "opening " + std::to_string(meta.impression_depth));
      });
      events.failed_to_show.add([this, prefix](const AdError& error) { note(prefix + "failedToShow " + error.name); });
      events.closed.add([this, prefix] { note(prefix + "closed"); });
      events.loaded.add([this, prefix] { note(prefix + "loaded"); });
      events.failed_to_load.add([this, prefix](const AdError& error) { note(prefix + "failedToLoad " + error.name); });
      events.completed.add([this, prefix] { note(prefix + "completed"); });
    }
  }

  void note(std::string event) {
    // The depth is above zero only inside call, so a test has to wrap an SDK call in it for this
    // check to mean anything.
    EXPECT_EQ(call_depth, 0) << event << " raised inside a call";
    events.push_back(std::move(event));
  }

  template <class F>
  void call(F&& f) {
    ++call_depth;
    f();
    --call_depth;
  }

  // Hands over the events and leaves the list empty, so each comparison covers what happened since
  // the last take.
  std::vector<std::string> take() { return std::exchange(events, {}); }

  test_support::TempFolder folder;
  LogCapture log;
  Engine engine;
  AdsPreset preset;
  // Declared after the folder, engine and preset it is built from, and destroyed before them.
  std::unique_ptr<AdsSdk> sdk = std::make_unique<AdsSdk>(engine, preset, folder / "sdk/ads_state.json");
  std::vector<std::string> events;
  int call_depth = 0;
};

TEST_F(AdsSdkTest, FormatsLoadAfterTheDelayAndRetryAfterAFailedLoad) {
  AdManager& manager = build({AdType::Interstitial, AdType::Rewarded});
  // Affects one load: the retry after retry_delay succeeds without further help.
  manager.fail_next_load(AdType::Rewarded);
  run(0.8);
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(manager.is_ready(AdType::Interstitial));
  // Now 1.2 s after the build. Nothing had loaded at 0.8 s, so the load delay is bracketed between
  // the two.
  run(0.4);
  EXPECT_EQ(take(), (std::vector<std::string>{"Interstitial loaded", "Rewarded failedToLoad NoFill"}));
  EXPECT_TRUE(manager.is_ready(AdType::Interstitial));
  run(preset.retry_delay + 0.2);
  EXPECT_EQ(take(), (std::vector<std::string>{"Rewarded loaded"}));
  // Switching a format off makes it not ready at once, although its ad has loaded.
  manager.set_enabled(AdType::Rewarded, false);
  EXPECT_FALSE(manager.is_ready(AdType::Rewarded));
}

TEST_F(AdsSdkTest, InterstitialReadyOnlyAfterTheIntervalAndACloseRestartsIt) {
  AdManager& manager = build({AdType::Interstitial});
  sdk->settings().interstitial_interval = 10;
  sdk->restart_interstitial_interval();
  // Long enough for the ad to load, so what holds it back is the interval. The next run brings the
  // total to 10.2 s, just past the 10.
  run(2);
  EXPECT_FALSE(manager.is_ready(AdType::Interstitial));
  run(8.2);
  EXPECT_TRUE(manager.is_ready(AdType::Interstitial));
  manager.show(AdType::Interstitial);
  // Covers the close and the following load, so the new ad is there and only the interval, counted
  // again from the close, keeps it from being ready.
  run(preset.close_delay + preset.load_delay + 0.5);
  EXPECT_FALSE(manager.is_ready(AdType::Interstitial)) << "the close restarted the interval";

  // The interval is read at the time of the question: with 0 the ad is ready without another step.
  sdk->settings().interstitial_interval = 0;
  take();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(manager.is_ready(AdType::Interstitial));
    manager.show(AdType::Interstitial);
    run(preset.close_delay + preset.load_delay + 0.2);
  }
  // The depth starts at 2 because the show before the loop was the first impression.
  EXPECT_EQ(take(), (std::vector<std::string>{"Interstitial opening 2", "Interstitial closed", "Interstitial loaded",
                                              "Interstitial opening 3", "Interstitial closed",
                                              "Interstitial loaded"}));
}

TEST_F(AdsSdkTest, RewardedOutcomesGiveTheirExactEventOrderNeverInsideShow) {
  struct Case {
    std::optional<ShowScript> script;  // nullopt: not ready
    std::vector<std::string> expected;
  };
  // The depth counts ads that opened, so the second case has 2. A reward is completed before the
  // ad closes, closing early skips the completion, and a failed show gives a single event with
  // neither an opening nor a close.
  const std::vector<Case> cases{
      {ShowScript::Default, {"Rewarded opening 1", "Rewarded completed", "Rewarded closed"}},
      {ShowScript::CloseEarly, {"Rewarded opening 2", "Rewarded closed"}},
      {ShowScript::FailToShow, {"Rewarded failedToShow Timeout"}},
      {std::nullopt, {"Rewarded failedToShow NotReady"}},
  };
  AdManager& manager = build({AdType::Rewarded});
  for (const Case& c : cases) {
    if (c.script) {
      manager.set_ready(AdType::Rewarded);
      // The error is used when the script fails the show; the recorder prints its name, Timeout.
      manager.script_next_show(AdType::Rewarded, *c.script, {2, "timed out", "Timeout"});
    } else {
      manager.set_enabled(AdType::Rewarded, false);
    }
    // Lets the loaded event from set_ready come out, so that take can drop it before the show.
    run(0.2);
    take();
    // Wrapped in call so that an event raised inside show would be reported by note.
    call([&] { manager.show(AdType::Rewarded); });
    EXPECT_TRUE(events.empty());
    run(preset.reward_delay + 0.5);
    std::vector<std::string> outcome = take();
    std::erase(outcome, "Rewarded loaded");  // the reload after a close
    EXPECT_EQ(outcome, c.expected);
    manager.set_enabled(AdType::Rewarded, true);
  }
}

TEST_F(AdsSdkTest, HeldOpenAdsCloseOrCompleteOnRequest) {
  AdManager& manager = build({AdType::Rewarded});
  for (const bool complete : {false, true}) {
    manager.set_ready(AdType::Rewarded);
    manager.script_next_show(AdType::Rewarded, ShowScript::HoldOpen);
    manager.show(AdType::Rewarded);
    // Three times the reward delay passes without the ad ending. Had it closed by itself, take
    // would drop that event and the comparison below would fail.
    run(preset.reward_delay * 3);
    take();
    if (complete) {
      // Completing also closes the ad, so both events follow from one request.
      manager.complete_now();
    } else {
      manager.close_now();
    }
    run(0.2);
    const std::vector<std::string> expected =
        complete ? std::vector<std::string>{"Rewarded completed", "Rewarded closed"}
                 : std::vector<std::string>{"Rewarded closed"};
    EXPECT_EQ(take(), expected);
  }
}

TEST_F(AdsSdkTest, AFullScreenPanelCapturesThePointerAndShowsItsCloseButtonAfterTheDelay) {
  AdManager& manager = build({AdType::Interstitial});
  manager.set_ready(AdType::Interstitial);
  manager.script_next_show(AdType::Interstitial, ShowScript::HoldOpen);
  EXPECT_FALSE(sdk->presentation().captures_pointer());
  manager.show(AdType::Interstitial);
  ASSERT_TRUE(sdk->presentation().panel);
  EXPECT_TRUE(sdk->presentation().captures_pointer());
  EXPECT_EQ(sdk->presentation().panel->network, preset.network_name);
  // Stops half a second before the close button is due, so the countdown reads 0.5. The tolerance
  // is for the sum of many 0.1 s steps.
  run(preset.close_delay - 0.5);
  EXPECT_FALSE(sdk->presentation().panel->close_button);
  EXPECT_NEAR(sdk->presentation().panel->countdown, 0.5, 1e-6);
  run(0.5);
  EXPECT_TRUE(sdk->presentation().panel->close_button);
  manager.close_now();
  // The pointer is released in the call itself, while the close event waits for a step.
  EXPECT_FALSE(sdk->presentation().captures_pointer());
}

TEST_F(AdsSdkTest, WhileAPanelShowsThePointerNeverReachesTheGameAndItsCloseButtonClosesTheAd) {
  // A reference to the live state, so the later checks see the input of the latest step.
  const InputState& game_input = input_system(engine).state();
  const RenderWorld& world = engine.module_state<RenderWorld>();
  const Rect button = close_button_rect(
      {static_cast<float>(world.screen_width()), static_cast<float>(world.screen_height())});
  InputInjector inject(engine);
  AdManager& manager = build({AdType::Interstitial});
  manager.set_ready(AdType::Interstitial);
  manager.script_next_show(AdType::Interstitial, ShowScript::HoldOpen);
  manager.show(AdType::Interstitial);
  run(0.1);
  take();

  // An early tap is swallowed: it neither closes the ad, as the panel is still there after the
  // delay, nor reaches the game.
  inject.tap(button.center());  // before the button shows
  run(0.1);
  EXPECT_FALSE(game_input.button_up(PointerButton::Primary));
  run(preset.close_delay);
  ASSERT_TRUE(sdk->presentation().panel);
  ASSERT_TRUE(sdk->presentation().panel->close_button);

  // Ten pixels outside the button's corner on both axes. The panel takes this tap too and stays
  // open.
  inject.tap({button.x - 10, button.y - 10});  // beside it
  run(0.1);
  ASSERT_TRUE(sdk->presentation().panel);
  EXPECT_FALSE(game_input.button_up(PointerButton::Primary));

  inject.tap(button.center());
  // The tap removes the panel during injection, before the engine is stepped.
  EXPECT_FALSE(sdk->presentation().panel);
  EXPECT_TRUE(take().empty()) << "the close event comes in a later frame";
  run(0.1);
  EXPECT_EQ(take(), std::vector<std::string>{"Interstitial closed"});
  EXPECT_FALSE(input_system(engine).pointer_captured());
  inject.tap(button.center());
  run(0.1);
  EXPECT_TRUE(game_input.button_up(PointerButton::Primary)) << "the game has the pointer back";
}

TEST_F(AdsSdkTest, BannerRectImpressionsPerRefreshAndALedgerKeptAcrossARestart) {
  AdManager& manager = build({AdType::Banner});
  BannerView& banner = manager.banner_view(BannerSize::Standard);
  std::vector<ImpressionMeta> impressions;
  banner.impression().add([&](BannerView&, const ImpressionMeta& meta) { impressions.push_back(meta); });
  banner.set_position(AdPosition::TopCenter);
  banner.show();
  engine.facts().screen().set_size(1000, 800);
  // Centred, x is (1000 - 320) / 2 = 340. At the top, y is 800 - 50 = 750, so y counts up from the
  // bottom of the screen.
  EXPECT_EQ(banner.rect_pixels(), (Rect{340, 750, 320, 50}));
  engine.facts().screen().set_dpi(320);
  // At 320 dpi the banner doubles to 640 x 100, which moves x to 180 and y to 700.
  EXPECT_EQ(banner.rect_pixels(), (Rect{180, 700, 640, 100}));
  banner.set_position(AdPosition::BottomRight);
  EXPECT_EQ(banner.rect_pixels(), (Rect{360, 0, 640, 100}));

  sdk->settings().banner_refresh_interval = 10;
  run(1.2);
  EXPECT_TRUE(banner.visible());
  EXPECT_EQ(sdk->presentation().banner_strip, banner.rect_pixels());
  ASSERT_EQ(impressions.size(), 1u);
  // One refresh interval later the same banner counts a second impression, and the lifetime
  // revenue grows with it.
  run(10);
  ASSERT_EQ(impressions.size(), 2u);
  EXPECT_EQ(impressions[1].impression_depth, 2);
  EXPECT_DOUBLE_EQ(impressions[1].lifetime_revenue, 2 * preset.revenue_per_impression);
  banner.hide();
  // Two intervals pass while hidden without an impression, and the strip is gone from the
  // presentation.
  run(20);
  EXPECT_EQ(impressions.size(), 2u);
  EXPECT_FALSE(sdk->presentation().banner_strip);

  // The same path as before, so the new instance picks up the ledger. It is constructed before the
  // assignment destroys the old one.
  sdk = std::make_unique<AdsSdk>(engine, preset, folder / "sdk/ads_state.json");
  AdManager& restarted = sdk->build({AdType::Banner}, 0, {});
  restarted.banner_view(BannerSize::Standard).impression().add(
      [&](BannerView&, const ImpressionMeta& meta) { impressions.push_back(meta); });
  restarted.banner()->show();
  run(1.2);
  ASSERT_EQ(impressions.size(), 3u);
  // Continues from the two impressions of the previous instance, in depth as well as in revenue.
  EXPECT_EQ(impressions[2].impression_depth, 3);
  EXPECT_DOUBLE_EQ(impressions[2].lifetime_revenue, 3 * preset.revenue_per_impression);
}

TEST_F(AdsSdkTest, BuildThrowsOutsideTheMobileAndEditorProfilesAndWhenMadeTo) {
  engine.facts().set_platform(Platform::LinuxPlayer);
  EXPECT_THROW(build(), AdsNotSupportedError);
  // A build that throws leaves no manager behind.
  EXPECT_EQ(sdk->manager(), nullptr);
  engine.facts().set_platform(Platform::Editor);
  sdk->make_build_throw(AdsSdk::BuildFailure::Other);
  EXPECT_THROW(build(), std::runtime_error);
  sdk->make_build_throw(AdsSdk::BuildFailure::None);
  int initialized = 0;
  AdManager& manager = sdk->build({AdType::Interstitial}, 0, {{"LDU", "1"}}, [&] { ++initialized; });
  EXPECT_EQ(sdk->manager(), &manager);
  EXPECT_EQ(manager.extras(), (MediationExtras{{"LDU", "1"}}));
  // The callback does not run inside build; it comes in a later step.
  EXPECT_EQ(initialized, 0);
  run(0.2);
  EXPECT_EQ(initialized, 1);
  // The second argument selects which manager is built. Number 1 is called promo, and manager()
  // goes on returning the first one.
  AdManager& promo = sdk->build({AdType::Interstitial}, 1, {});
  EXPECT_EQ(promo.id(), "promo");
  EXPECT_EQ(sdk->manager(), &manager);
  // Two builds threw and two succeeded; failed ones count as well.
  EXPECT_EQ(sdk->call_count("build"), 4);
}

// Notes application pauses among the ad events.
class PauseProbe : public Component {
 public:
  void on_application_pause(bool paused) override { events->push_back(paused ? "pause" : "resume"); }
  // Must be set before the first pause callback, which uses it unchecked. It points at the
  // fixture's event list, so pauses and ad events keep their common order.
  std::vector<std::string>* events = nullptr;
};

TEST_F(AdsSdkTest, PauseCallbacksAroundFullScreenAdsWhenAsked) {
  AdManager& manager = build({AdType::Interstitial});
  engine.create_object("probe").add_component<PauseProbe>().events = &events;
  sdk->set_pause_around_full_screen(true);
  manager.set_ready(AdType::Interstitial);
  manager.show(AdType::Interstitial);
  run(preset.close_delay + 0.3);
  // The loaded event comes from set_ready. The pause comes before the opening and the resume after
  // the close, so the two callbacks enclose the ad.
  EXPECT_EQ(take(), (std::vector<std::string>{"Interstitial loaded", "pause", "Interstitial opening 1",
                                              "Interstitial closed", "resume"}));
}

}  // namespace
}  // namespace engine::sdk::ads
