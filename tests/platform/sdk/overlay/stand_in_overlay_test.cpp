#include "sdk/overlay/stand_in_overlay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/android/native_class.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "sdk/android/android_stand_ins.hpp"
#include "support/temp_folder.hpp"

namespace engine::sdk {
namespace {

constexpr double kFrame = 0.1;
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The overlay over a rasterizing null backend on a small screen.
class StandInOverlayTest : public ::testing::Test {
 protected:
  StandInOverlayTest() {
    engine.facts().paths().set_data_dir(folder.path());
    // The render world and the application facts hold the screen size separately, and both must
    // agree with the area that pixel() reads.
    engine.module_state<RenderWorld>().set_screen_size(kWidth, kHeight);
    engine.facts().screen().set_dpi(160);
    engine.facts().screen().set_size(kWidth, kHeight);
    backend->set_recording(true);
    engine.step(kFrame);
  }

  void run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses no
    // frame: 0.2 s gives 2.5, cut to 2 steps.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.step(kFrame);
  }

  // The screen as drawn now.
  Color32 pixel(Vector2 point) {
    // Draws a fresh frame without advancing time, so a change made just before the call is
    // visible.
    render.render_frame();
    return backend->read_pixels({0, 0, kWidth, kHeight}).pixel(static_cast<int>(point.x), static_cast<int>(point.y));
  }

  bool overlay_drawn() const {
    const auto& draws = backend->log().draws;
    return std::any_of(draws.begin(), draws.end(), [](const auto& d) { return d.kind == "stand-in overlay"; });
  }

  test_support::TempFolder folder;
  LogCapture log;
  Engine engine;
  std::shared_ptr<render::NullBackend> backend =
      std::make_shared<render::NullBackend>(render::NullBackend::Options{.rasterize = true});
  render::RenderSystem render{engine, backend};
  ads::AdsPreset preset;
  ads::AdsSdk sdk{engine, preset, folder / "sdk/ads_state.json"};
  android::AndroidStandIns android =
      android::install_android_stand_ins(engine.module_state<engine::android::NativeRegistry>(), engine);
  StandInOverlay overlay{engine, render, sdk, android.vibration};
};

// The light and dark limits leave a wide gap, so a mid grey is neither and blending cannot tip a
// check over.
bool is_light(Color32 c) { return c.r > 180 && c.g > 180 && c.b > 180; }
bool is_dark(Color32 c) { return c.r < 60 && c.g < 60 && c.b < 60; }

TEST_F(StandInOverlayTest, NothingShownDrawsNothing) {
  run(0.2);
  EXPECT_FALSE(overlay_drawn());
}

TEST_F(StandInOverlayTest, AFullScreenPanelDimsTheScreenAndItsCloseButtonAppearsAfterTheDelay) {
  ads::AdManager& manager = sdk.build({ads::AdType::Interstitial}, 0, {});
  manager.set_ready(ads::AdType::Interstitial);
  // Keeps the interstitial open until close_now(), so it cannot end by itself during the delay.
  manager.script_next_show(ads::AdType::Interstitial, ads::ShowScript::HoldOpen);
  manager.show(ads::AdType::Interstitial);
  run(0.2);
  EXPECT_TRUE(overlay_drawn());
  const Rect button = ads::close_button_rect({kWidth, kHeight});
  // Two pixels inside the button's corner, to sample its fill and not its border with the panel.
  const Vector2 button_corner{button.x + 2, button.y + 2};
  EXPECT_TRUE(is_dark(pixel({4, 4})));
  EXPECT_TRUE(is_dark(pixel(button_corner))) << "no close button yet";
  run(preset.close_delay);
  EXPECT_TRUE(is_light(pixel(button_corner)));
  manager.close_now();
  run(0.1);
  EXPECT_FALSE(overlay_drawn());
}

TEST_F(StandInOverlayTest, TheBannerStripFillsItsRect) {
  ads::AdManager& manager = sdk.build({ads::AdType::Banner}, 0, {});
  ads::BannerView& banner = manager.banner_view(ads::BannerSize::Standard);
  banner.show();
  // The banner has to load before its strip appears, so the wait is the load delay plus two
  // frames.
  run(preset.load_delay + 0.2);
  ASSERT_TRUE(sdk.presentation().banner_strip);
  const Rect strip = *sdk.presentation().banner_strip;
  EXPECT_TRUE(is_light(pixel({strip.x + 1, strip.y + 1})));
  // y grows upwards, so four pixels past max().y lies above the strip.
  EXPECT_FALSE(is_light(pixel({strip.x + 1, strip.max().y + 4}))) << "nothing above the strip";
}

TEST_F(StandInOverlayTest, TheDebuggerPanelAndTheVibrationEdgeFlash) {
  sdk.open_debugger(1);
  // The point is (48, 60). No frame is stepped, since pixel() draws by itself.
  const Color32 debugger = pixel({kWidth * 0.15f, kHeight * 0.25f});
  EXPECT_GT(debugger.b, debugger.r) << "the debugger panel";
  sdk.close_debugger();
  // The bridge call needs the Android platform, so this comes before it.
  engine.facts().set_platform(Platform::Android);
  engine::android::NativeClass("vuv.ivuriroruv.uzorevidurireve.Dezazevuv").call_static("Vibrate", std::int64_t{40});
  const Color32 edge = pixel({1, kHeight / 2.0f});
  EXPECT_GT(edge.r, 150);
  EXPECT_LT(edge.b, 100);
  EXPECT_FALSE(is_light(pixel({kWidth / 2.0f, kHeight / 2.0f}))) << "only the edge";
  // Runs past the flash time; with the debugger closed as well, nothing is left to draw.
  run(android::VibrationPlugin::kFlashSeconds + 0.2);
  EXPECT_FALSE(overlay_drawn());
}

}  // namespace
}  // namespace engine::sdk
