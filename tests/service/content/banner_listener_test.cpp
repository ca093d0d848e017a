/*
 * Checks how the banner's place on screen becomes a pixel size and an anchor for listeners, and
 * then a collider in world units. A listener gets a report as soon as it is added and again when
 * the banner changes. The collider tests call BannerUpdated directly, so they need a camera and a
 * screen size but no shown banner. Camera lookup and the values of AdPosition are checked as well,
 * since placement builds on both.
 */
#include <gmock/gmock.h>

#include "ads_fixture.hpp"
#include "engine/app/application_facts.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "service/content/ads/banner_pannel_collider.hpp"
#include "service/core/screen/get_screen.hpp"

namespace KWO::testing {
namespace {

using ADS::Core::BannerListener;
using ADS::Core::BannerPannelCollider;
using engine::Vector2;

// Remembers the last report.
class RecordingListener final : public BannerListener {
 public:
  void BannerUpdated(Vector2 size, Vector2 anchor) override {
    last_size = size;
    last_anchor = anchor;
  }
  // Starts at -1, which no expected report contains, so a missing report cannot pass for a hidden
  // banner's size of zero.
  Vector2 last_size{-1, -1};
  Vector2 last_anchor{-1, -1};
};

// A 1280x720 screen under an orthographic camera of size 5: 72 pixels per unit.
class BannerAreaTest : public AdsTest {
 protected:
  void Screen(float dpi) {
    // The size is written both to the render world and to the application facts, and the two must
    // agree for the pixel and world results to match.
    engine_.module_state<engine::RenderWorld>().set_screen_size(1280, 720);
    engine_.facts().screen().set_size(1280, 720);
    engine_.facts().screen().set_dpi(dpi);
  }
  void Camera() {
    engine::SceneObject& camera = engine_.create_object("Main Camera");
    camera.transform().set_position({0, 0, -10});
    // An orthographic size is half the visible height, so 10 units span 720 pixels, which gives
    // the 72 pixels per unit.
    camera.add_component<engine::Camera>().orthographic_size = 5;
  }
  BannerPannelCollider& Collider() {
    engine::SceneObject& panel = engine_.create_object("Panel");
    // Added first, so that it is already on the object when the banner collider arrives.
    panel.add_component<engine::BoxCollider2D>();
    return panel.add_component<BannerPannelCollider>();
  }
};

// With no camera the result is null, and a lone camera is taken whatever its name. The one named
// "Main Camera" then wins over it, until the `main` flag on the first camera outranks the name.
TEST_F(BannerAreaTest, FindCameraPrefersTheMainCameraThenTheNamedOne) {
  Boot();
  EXPECT_EQ(GetScreen::FindCamera(), nullptr);
  engine_.create_object("Other").add_component<engine::Camera>();
  engine::Camera* first = GetScreen::FindCamera();
  ASSERT_NE(first, nullptr);
  Camera();
  EXPECT_EQ(GetScreen::FindCamera()->name(), "Main Camera");
  first->main = true;
  EXPECT_EQ(GetScreen::FindCamera(), first);
}

TEST_F(BannerAreaTest, AHiddenBannerReportsNoSizeAtTheBottomCentre) {
  Boot();
  auto& listener = engine_.create_object("Listener").add_component<RecordingListener>();
  EXPECT_EQ(listener.last_size, Vector2(0, 0));
  EXPECT_EQ(listener.last_anchor, Vector2(0.5f, 0));
}

TEST_F(BannerAreaTest, TheShownBannerReportsItsPixelsAndAnchor) {
  // Set before booting, because the banner's pixel size depends on the density: 320 / 160 doubles
  // 320x50 to the 640x100 expected below.
  Screen(320);
  BootWithManager();
  GoTo("MainMenu");
  auto& listener = engine_.create_object("Listener").add_component<RecordingListener>();
  EXPECT_EQ(listener.last_size, Vector2(640, 100));
  EXPECT_EQ(listener.last_anchor, Vector2(0.5f, 0));
  AdsManager::ShowSmallBanner(AdPosition::TopRight);
  // Hiding and showing again without a position must keep TopRight, so the last anchor is (1, 1)
  // and not the bottom centre.
  AdsManager::HideSmallBanner();
  AdsManager::ShowSmallBanner();
  EXPECT_EQ(listener.last_anchor, Vector2(1, 1));
}

// One density and banner position, with the world point where the collider's transform must stand.
struct AreaCase {
  float dpi;
  AdPosition position;
  Vector2 position_world;
};

class BannerColliderTest : public BannerAreaTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(BannerColliderTest, TheColliderCoversTheBannerFromItsAnchor) {
  const AreaCase& c = GetParam();
  Screen(c.dpi);
  Boot();
  Camera();
  BannerPannelCollider& collider = Collider();
  // Turns density into pixels and pixels into units. At 160 dpi the scale is 1, so w = 320 / 72 =
  // 4.44 and h = 50 / 72 = 0.69; at 320 dpi both double.
  const float scale = c.dpi / 160.f;
  const float w = 320 * scale / 72.f;
  const float h = 50 * scale / 72.f;
  const Vector2 anchor = BannerListener::GetAnchor(c.position);
  collider.BannerUpdated({320 * scale, 50 * scale}, anchor);
  const engine::BoxCollider2D& box = *collider.get_component<engine::BoxCollider2D>();
  // Both sides grow by a fifth of the height, not of their own length. At 160 dpi the box is about
  // 4.58 by 0.83 units.
  EXPECT_NEAR(box.size.x, w + 0.2f * h, 1e-4);
  EXPECT_NEAR(box.size.y, h + 0.2f * h, 1e-4);
  // The transform stands on the anchor point, so the box is shifted from there towards the inside
  // of the screen. Anchor 0 gives +w / 2, 0.5 gives 0 and 1 gives -w / 2.
  EXPECT_NEAR(box.offset.x, (1 - 2 * anchor.x) * w / 2, 1e-4);
  EXPECT_NEAR(box.offset.y, (1 - 2 * anchor.y) * h / 2, 1e-4);
  EXPECT_NEAR(collider.transform().position().x, c.position_world.x, 1e-4);
  EXPECT_NEAR(collider.transform().position().y, c.position_world.y, 1e-4);
  EXPECT_EQ(collider.transform().position().z, 0);
}

// Half of the 1280 pixel width in units, about 8.89; the half height is the camera's 5. Edge
// positions in the cases are built from these two.
constexpr float kHalfWidth = 640.f / 72.f;
INSTANTIATE_TEST_SUITE_P(Anchors, BannerColliderTest,
                         ::testing::Values(AreaCase{160, AdPosition::BottomCenter, {0, -5}},
                                           AreaCase{320, AdPosition::BottomCenter, {0, -5}},
                                           AreaCase{160, AdPosition::TopLeft, {-kHalfWidth, 5}},
                                           AreaCase{320, AdPosition::TopRight, {kHalfWidth, 5}},
                                           AreaCase{160, AdPosition::BottomRight, {kHalfWidth, -5}},
                                           AreaCase{320, AdPosition::MiddleCenter, {-kHalfWidth, -5}}));

// Without a camera pixels cannot be turned into units, so the box gets size zero and covers
// nothing.
TEST_F(BannerAreaTest, WithoutACameraTheColliderShrinksToNothing) {
  Boot();
  BannerPannelCollider& collider = Collider();
  collider.BannerUpdated({320, 50}, {0.5f, 0});
  const engine::BoxCollider2D& box = *collider.get_component<engine::BoxCollider2D>();
  EXPECT_EQ(box.size, Vector2(0, 0));
  EXPECT_EQ(collider.transform().position().x, 0);
}

// Pins the numbers, so reordering the enumerators is noticed. Undefined comes right after the last
// real position, 8.
TEST(AdPositionTest, ValuesAndNames) {
  EXPECT_EQ(static_cast<int>(AdPosition::TopCenter), 0);
  EXPECT_EQ(static_cast<int>(AdPosition::BottomCenter), 3);
  EXPECT_EQ(static_cast<int>(AdPosition::MiddleRight), 8);
  EXPECT_EQ(static_cast<int>(AdPosition::Undefined), 9);
  EXPECT_EQ(engine::enum_name(AdPosition::BottomLeft), "BottomLeft");
}

}  // namespace
}  // namespace KWO::testing
