/*
 * Checks painting that uncovers a hidden picture texel by texel. InitiateDrawData builds a
 * transparent copy of the source as an overlay; while the controller is active, each accepted
 * world point becomes a texel, a disc around it regains its alpha, and the painted share goes out
 * through Draw, followed by DrawComplete at the target. Initiation therefore has to come before
 * activation, and activation before painting. The fixture records both events and reads the
 * overlay's alpha to see which texels were painted.
 */
#include <set>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/draw/custom_draw_controller.hpp"
#include "game/pizza/draw/gravy_boat_draw_controller.hpp"
#include "paint_fixture.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::Controller::GravyBoatDrawController;
using Game::Scripts::Vorlo::DrawController;
using Game::Scripts::Vorlo::DrawSpriteData;
using Texel = std::pair<int, int>;

constexpr int kSide = 8;
constexpr int kClearCorner = 2;
// 64 - 4 = 60 texels, the whole that painted percentages are taken from.
constexpr int kOpaqueTexels = kSide * kSide - kClearCorner * kClearCorner;

// An 8 x 8 sauce (8 texels per unit, origin at its bottom-left texel) with a
// transparent 2 x 2 top-right corner, and its draw controller.
class DrawKitTest : public PizzaTest {
 protected:
  DrawKitTest() {
    texture_ = PictureWithClearCorner(kSide, kSide, kClearCorner);
    engine::SceneObject& sauce = engine_.create_object("Sauce");
    source_ = &sauce.add_component<engine::SpriteRenderer>();
    source_->sprite = BottomLeftSprite(texture_, kSide);
    source_->sorting_order = 7;
    controller_ = &engine_.create_object("Painter").add_component<DrawController>();
    controller_->spriteRenderer = source_->ref_as<engine::SpriteRenderer>();
    // The two alphas differ from each other and from 1, so a mix-up between source and overlay
    // would show.
    controller_->sourceAlpha = 0.25F;
    controller_->drawAlpha = 0.75F;
    controller_->Draw.add([this](float percent) { percents_.push_back(percent); });
    controller_->DrawComplete.add([this] { ++completions_; });
  }

  DrawSpriteData& Data() { return *controller_->GetDrawSpriteData(); }

  // Initiates and then puts the overlay at the world origin at scale 1, so a
  // world point (x, y) is texel (8x, 8y) exactly.
  void InitiateAtOrigin() {
    controller_->InitiateDrawData();
    engine::Transform& overlay = Data().DrawSpriteRenderer()->transform();
    // The overlay's parent is the source's own transform, which initiation has shifted; both the
    // shift and the overlay's scale must be undone for the texel arithmetic to hold.
    overlay.parent()->set_position({});
    overlay.set_local_scale({1, 1, 1});
    controller_->SetActive(true);
  }
  void PaintAtTexel(float x, float y, float radius) {
    controller_->drawRadius = radius;
    // The division is exact because kSide is a power of two, so a half such as 2.5 reaches the
    // controller as a true half.
    controller_->DrawPosition({x / kSide, y / kSide});
  }
  // The copy starts with alpha 0 throughout, so a texel with alpha above 0 is one that was
  // painted.
  std::set<Texel> Uncovered() const {
    std::set<Texel> texels;
    const auto& draw = *controller_->GetDrawSpriteData()->DrawTexture();
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (draw.get_pixel32(x, y).a > 0) texels.insert({x, y});
      }
    }
    return texels;
  }

  std::shared_ptr<engine::Texture> texture_;
  engine::SpriteRenderer* source_ = nullptr;
  DrawController* controller_ = nullptr;
  std::vector<float> percents_;
  int completions_ = 0;
};

TEST_F(DrawKitTest, InitiatingHidesACopyUnderTheOverlayAndDimsTheSource) {
  controller_->InitiateDrawData();
  DrawSpriteData& data = Data();
  EXPECT_EQ(data.PixelsCount(), kOpaqueTexels);
  EXPECT_FLOAT_EQ(data.PixelUnitX, 8.0F);
  engine::Transform& overlay = data.DrawSpriteRenderer()->transform();
  EXPECT_EQ(overlay.object().name(), "PaintResult");
  EXPECT_EQ(overlay.parent(), &source_->transform()) << "the parent defaults to the source's own transform";
  // The overlay is 1 unit wide at scale 1.3 with its origin at the bottom left, so a shift of
  // -0.65, half of 1.3, centres it.
  EXPECT_NEAR(source_->transform().local_position().x, -0.65F, 1e-6F);
  EXPECT_NEAR(source_->transform().local_position().y, -0.65F, 1e-6F);
  EXPECT_NEAR(overlay.local_scale().x, 1.3F, 1e-6F);
  const auto& renderer = *data.DrawSpriteRenderer();
  EXPECT_EQ(renderer.sorting_order, 7);
  EXPECT_FLOAT_EQ(renderer.color.a, 0.75F);
  EXPECT_FLOAT_EQ(source_->color.a, 0.25F);
  EXPECT_FLOAT_EQ(renderer.sprite->pixels_per_unit(), 8.0F);
  EXPECT_EQ(renderer.sprite->pivot(), (engine::Vector2{0, 0}));
  EXPECT_TRUE(Uncovered().empty()) << "the copy starts fully transparent";
  // Keeping the colours means that painting only has to bring the alpha back.
  EXPECT_EQ(data.DrawTexture()->get_pixel32(0, 0).r, kOpaque.r) << "colours are kept, only alpha is cleared";
}

TEST_F(DrawKitTest, InitiatingAgainKeepsTheOverlayAndThePaintedCount) {
  InitiateAtOrigin();
  PaintAtTexel(2, 2, 1);
  // Rebuilding clears the overlay's alpha but not this count, so after a second initiation the
  // count no longer matches the visible texels.
  const int painted = Data().PixelsCountPainted();
  ASSERT_GT(painted, 0);
  const auto overlay = Data().DrawSpriteRenderer();
  controller_->InitiateDrawData();
  EXPECT_EQ(Data().DrawSpriteRenderer(), overlay);
  EXPECT_EQ(Data().PixelsCountPainted(), painted);
  EXPECT_EQ(overlay->transform().parent()->child_count(), 1U);
  EXPECT_TRUE(Uncovered().empty()) << "the textures are rebuilt";
}

TEST_F(DrawKitTest, TexelHalvesRoundToEven) {
  InitiateAtOrigin();
  // 2.5 goes down to 2 and 3.5 goes up to 4; rounding halves upwards would give 3 for the first.
  // Radius 0.5 limits each disc to its centre texel.
  PaintAtTexel(2.5F, 1, 0.5F);
  PaintAtTexel(3.5F, 5, 0.5F);
  EXPECT_EQ(Uncovered(), (std::set<Texel>{{2, 1}, {4, 5}}));
}

TEST_F(DrawKitTest, ADiscAtTheWidthPaintsItsInsideTexelsOnly) {
  InitiateAtOrigin();
  // Texel 8 is one past the last column and is still accepted as a centre. Of its disc, (6, 4)
  // lies exactly 2 away and is painted, while (7, 2) at about 2.24 is not.
  PaintAtTexel(8, 4, 2);
  EXPECT_EQ(Uncovered(), (std::set<Texel>{{6, 4}, {7, 3}, {7, 4}, {7, 5}}));
  PaintAtTexel(8.6F, 4, 2);   // texel 9: beyond the width
  PaintAtTexel(-0.6F, 4, 2);  // texel -1
  EXPECT_EQ(Uncovered().size(), 4U);
  EXPECT_EQ(percents_.size(), 1U) << "ignored points report nothing";
}

TEST_F(DrawKitTest, RepaintingAndTransparentTexelsAddNothing) {
  InitiateAtOrigin();
  PaintAtTexel(1, 1, 1);  // the disc's far edges are open: (0, 1), (1, 0), (1, 1)
  EXPECT_EQ(Uncovered(), (std::set<Texel>{{0, 1}, {1, 0}, {1, 1}}));
  PaintAtTexel(1, 1, 1);
  // Painting the same disc again leaves the count at 3 but still sends a report, 3 / 60 = 5
  // percent.
  EXPECT_EQ(Data().PixelsCountPainted(), 3);
  ASSERT_EQ(percents_.size(), 2U);
  EXPECT_FLOAT_EQ(percents_[1], 3.0F / kOpaqueTexels * 100.0F);

  PaintAtTexel(7, 7, 2);  // the transparent corner and two opaque texels, (5, 7) and (7, 5)
  // Both opaque texels lie exactly 2 from the centre; the four clear ones inside the disc are left
  // out of the count.
  EXPECT_EQ(Data().PixelsCountPainted(), 5);
  EXPECT_FALSE(Uncovered().contains({7, 7}));
  EXPECT_FALSE(Uncovered().contains({6, 7}));
  EXPECT_TRUE(Uncovered().contains({7, 5}));
}

TEST_F(DrawKitTest, CompletionRepeatsWhileActiveAndInactiveAfterDrawStopsIt) {
  InitiateAtOrigin();
  // With a target of 0 every accepted point completes, even the second one, which uncovers nothing
  // new.
  controller_->percentToSuccess = 0;
  PaintAtTexel(3, 3, 1);
  PaintAtTexel(3, 3, 1);
  EXPECT_EQ(completions_, 2);
  controller_->inactiveAfterDraw = true;
  PaintAtTexel(5, 3, 1);
  // The point that switches the controller off still reports and completes; only the next one is
  // ignored.
  EXPECT_EQ(completions_, 3);
  EXPECT_FALSE(controller_->IsActive());
  PaintAtTexel(5, 5, 1);
  EXPECT_EQ(completions_, 3);
  EXPECT_EQ(percents_.size(), 3U);
}

TEST_F(DrawKitTest, NothingPaintsUntilActive) {
  controller_->InitiateDrawData();
  // Initiated but never activated: the point lies well inside the world, and neither an event nor
  // a texel may result.
  controller_->DrawPosition({0.1F, 0.1F});
  EXPECT_TRUE(percents_.empty());
  EXPECT_TRUE(Uncovered().empty());
}

TEST_F(DrawKitTest, EachPaintingCallUploadsOneRectangleAtMost) {
  InitiateAtOrigin();
  UploadCounter uploads;
  // Binding comes before the baseline count, so that only uploads caused by painting are measured.
  uploads.Watch(*Data().DrawTexture());
  const std::size_t before = uploads.Uploads().size();
  PaintAtTexel(4, 4, 2);
  auto after = uploads.Uploads();
  ASSERT_EQ(after.size(), before + 1);
  // The rectangle starts at 4 - 2 = 2 and is 4 wide, since the far edge, texel 6, is open.
  EXPECT_EQ(after.back().rect, (engine::render::IntRect{2, 2, 4, 4}));
  PaintAtTexel(9, 4, 0.5F);  // outside: no upload
  EXPECT_EQ(uploads.Uploads().size(), before + 1);
  // A direct DrawPixel call, without the controller, uploads just its own texel.
  Data().DrawPixel(0, 0, true);
  EXPECT_EQ(uploads.Uploads().size(), before + 2);
  EXPECT_EQ(uploads.Uploads().back().rect, (engine::render::IntRect{0, 0, 1, 1}));
}

TEST_F(DrawKitTest, AnUnreadableSourceRefusesToInitiate) {
  // The flag is cleared after the fixture has built the sprite, so the refusal comes from
  // InitiateDrawData itself.
  texture_->set_readable(false);
  try {
    controller_->InitiateDrawData();
    FAIL() << "no error";
  } catch (const engine::InvalidOperationError& error) {
    EXPECT_STREQ(
        error.what(),
        "Texture is unreadable!. Set in sprite import Settings, Advanced->Read|Write Enabled to true;");
  }
}

TEST_F(PizzaTest, TheGravyBoatCrossFadesTheSauceInAtCompletionAndHidesIt) {
  auto texture = PictureWithClearCorner(4, 4, 0);
  engine::SceneObject& sauce = engine_.create_object("Sauce");
  auto& source = sauce.add_component<engine::SpriteRenderer>();
  source.sprite = BottomLeftSprite(texture, 4);
  auto& gravy = engine_.create_object("Gravy").add_component<GravyBoatDrawController>();
  gravy.spriteRenderer = source.ref_as<engine::SpriteRenderer>();
  // The first painted point is enough to complete, and completion is what starts the cross-fade.
  gravy.percentToSuccess = 0;
  gravy.InitiateDrawData();
  gravy.SetActive(true);
  // The overlay's own position is its bottom-left texel, so the point hits the picture wherever
  // initiation has placed it.
  gravy.DrawPosition(
      static_cast<engine::Vector2>(gravy.GetDrawSpriteData()->DrawSpriteRenderer()->transform().position()));
  // 1.3 s, long enough for both fades to end: the source rises to full alpha while the overlay
  // falls to 0.
  Step(13);
  EXPECT_FLOAT_EQ(source.color.a, 1.0F);
  EXPECT_FLOAT_EQ(gravy.GetDrawSpriteData()->DrawSpriteRenderer()->color.a, 0.0F);
  gravy.HideSauce();
  // HideSauce switches off the renderer and the object as well, so both are checked.
  EXPECT_FALSE(source.enabled());
  EXPECT_FALSE(sauce.active_self());
}

}  // namespace
}  // namespace pizza_testing
