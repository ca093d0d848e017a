/*
 * Checks the stamping of ingredient pictures onto a copy of a pizza sheet, and the brush that
 * supplies the stamps. A test gives the controller a sheet and a brush, then sends world points; a
 * point that qualifies becomes a texel, the current stamp is written around it, and the share of
 * writes against opaque texels goes out through Draw, with DrawComplete once the target is
 * reached. The fixture records both events, so results are read from percents_ and completions_ as
 * well as from the texture.
 */
#include <memory>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/brush/brush.hpp"
#include "game/pizza/brush/ingredient_draw_controller.hpp"
#include "paint_fixture.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Vorlo::Brush;
using Game::Scripts::Vorlo::BrushController;

constexpr int kSheetSide = 10;

// The stamp is one flat colour, so a single texel is enough to tell which stamp was written.
std::shared_ptr<engine::Sprite> Stamp(int side, float pixelsPerUnit, engine::Color32 colour,
                                      const char* name) {
  auto texture = engine::Texture::create(side, side, name);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) texture->set_pixel32(x, y, colour);
  }
  return BottomLeftSprite(texture, pixelsPerUnit);
}

std::shared_ptr<Brush> BrushOf(std::vector<std::shared_ptr<engine::Sprite>> sprites, float intensity) {
  auto brush = std::make_shared<Brush>();
  brush->brushes = std::move(sprites);
  brush->intensity = intensity;
  return brush;
}

// A 10 x 10 opaque sheet at the origin (10 texels per unit, so a world point
// (x, y) is texel (10x, 10y)) and a controller with a 4 x 4 stamp.
class BrushKitTest : public PizzaTest {
 protected:
  BrushKitTest() {
    engine::SceneObject& sheet = engine_.create_object("Pizza");
    sheet_ = &sheet.add_component<engine::SpriteRenderer>();
    sheet_->sprite =
        BottomLeftSprite(PictureWithClearCorner(kSheetSide, kSheetSide, 0, "Outline"), kSheetSide);
    sheet_->sorting_order = 3;
    controller_ = &engine_.create_object("Pour").add_component<BrushController>();
    // The sheet has 100 opaque texels, so here one written texel is worth one percent.
    controller_->percentToSuccess = 100;
    controller_->Draw.add([this](float percent) { percents_.push_back(percent); });
    controller_->DrawComplete.add([this] { ++completions_; });
  }

  void Prepare(std::shared_ptr<Brush> brush) {
    controller_->SetSheet(sheet_->ref_as<engine::SpriteRenderer>());
    controller_->SetBrush(std::move(brush));
  }
  // Counts visible texels whether stamped or copied from the sheet, so it reads 0 only when the
  // copy was cleared.
  int Stamped() const { return static_cast<int>(controller_->SheetTexture()->count_alpha_above(0)); }
  bool IsStamped(int x, int y) const {
    return controller_->SheetTexture()->get_pixel32(x, y) == kStampColour;
  }

  // Differs from the sheet's kOpaque, which lets IsStamped tell a stamp from the picture copied
  // beneath it.
  static constexpr engine::Color32 kStampColour{255, 255, 0, 255};
  engine::SpriteRenderer* sheet_ = nullptr;
  BrushController* controller_ = nullptr;
  std::vector<float> percents_;
  int completions_ = 0;
};

TEST_F(BrushKitTest, TheSheetCopyShowsInANewResultChildEachTime) {
  controller_->hideSheet = true;
  controller_->sheetAlpha = 0.5F;
  Prepare(BrushOf({Stamp(4, 100, kStampColour, "Cheese")}, 0.01F));
  EXPECT_TRUE(controller_->IsReady());
  EXPECT_EQ(Stamped(), 0) << "hideSheet clears the copy";
  const auto& result = *controller_->SpriteResult();
  EXPECT_EQ(result.object().name(), "Outline result");
  EXPECT_EQ(result.transform().parent(), &sheet_->transform());
  EXPECT_EQ(result.sorting_order, 3);
  EXPECT_FLOAT_EQ(result.color.a, 0.5F);
  EXPECT_EQ(result.sprite->texture(), controller_->SheetTexture());
  controller_->PrepareSheet();
  // Preparing again adds a second result child and leaves the first under the sheet.
  EXPECT_EQ(sheet_->transform().child_count(), 2U);
  controller_->SetSheetActive(false);
  EXPECT_FALSE(controller_->SpriteResult()->enabled());
}

TEST_F(BrushKitTest, TheFirstStampNeedsTheDistanceFromTheOriginToMoveByMoreThanTheIntensity) {
  Prepare(BrushOf({Stamp(4, 100, kStampColour, "Cheese")}, 0.5F));
  // The brush's intensity is the threshold, here 0.5. The reference distance starts at 0, so 0.28
  // is too small a change, while (0.3, 0.5) lies 0.58 away and stamps.
  controller_->DrawPosition({0.2F, 0.2F});  // 0.28 from the origin
  EXPECT_TRUE(percents_.empty());
  controller_->DrawPosition({0.3F, 0.5F});
  ASSERT_EQ(percents_.size(), 1U);
  controller_->DrawPosition({0.5F, 0.3F});  // elsewhere, at the same distance from the origin
  EXPECT_EQ(percents_.size(), 1U);
}

TEST_F(BrushKitTest, AStampOverTheLeftEdgeMovesInsideAndEveryWriteCounts) {
  // A target above 100 keeps completion from ending the stamping while the percentage runs past
  // 100.
  controller_->percentToSuccess = 150;
  Prepare(BrushOf({Stamp(4, 100, kStampColour, "Cheese")}, 0.0F));
  UploadCounter uploads;
  // The texture is bound before the count is taken, so an upload made by the binding itself falls
  // into the baseline.
  uploads.Watch(*controller_->SheetTexture());
  const std::size_t before = uploads.Uploads().size();
  controller_->DrawPosition({0.1F, 0.5F});  // centre texel (1, 5): origin (-1, 3) becomes (1, 3)
  EXPECT_FALSE(IsStamped(0, 5));
  EXPECT_TRUE(IsStamped(1, 3));
  EXPECT_TRUE(IsStamped(4, 6));
  EXPECT_FALSE(IsStamped(5, 6));
  ASSERT_EQ(uploads.Uploads().size(), before + 1);
  // The upload covers the moved stamp alone: columns 1 to 4 and rows 3 to 6, 16 writes on 100
  // opaque texels.
  EXPECT_EQ(uploads.Uploads().back().rect, (engine::render::IntRect{1, 3, 4, 4}));
  EXPECT_FLOAT_EQ(percents_.back(), 16.0F);

  // With intensity 0 a small change of distance is enough, so x alternates between 0.10 and 0.11,
  // which both land on texel 1. Even if the first pass, which repeats the earlier point, is not
  // counted, eight stamps of 16 writes make 128 percent, still below the target of 150.
  for (int i = 0; i < 8; ++i) controller_->DrawPosition({0.1F + 0.01F * static_cast<float>(i % 2), 0.5F});
  EXPECT_GT(percents_.back(), 100.0F) << "the same texels count again";
  EXPECT_EQ(completions_, 0);
}

TEST_F(BrushKitTest, CompletionComesOnceAndStopsTheStamping) {
  // A 4 x 4 picture at 50 texels per unit doubles to 8 x 8. The first stamp reaches 64 percent and
  // the second 128, which passes the target of 100.
  Prepare(BrushOf({Stamp(4, 50, kStampColour, "Cheese")}, 0.0F));  // 8 x 8 stamp: 64 writes
  controller_->DrawPosition({0.4F, 0.4F});
  EXPECT_EQ(completions_, 0);
  controller_->DrawPosition({0.5F, 0.5F});
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(controller_->IsComplete());
  controller_->DrawPosition({0.6F, 0.6F});
  EXPECT_EQ(completions_, 1);
  // The third point neither stamps nor reports, so Draw falls silent together with DrawComplete.
  EXPECT_EQ(percents_.size(), 2U);
  controller_->PrepareSheet();
  EXPECT_FALSE(controller_->IsComplete()) << "a new sheet takes stamps again";
}

TEST_F(BrushKitTest, StampsOnlyWhereTheSheetIsOpaque) {
  sheet_->sprite = BottomLeftSprite(PictureWithClearCorner(kSheetSide, kSheetSide, 5, "Outline"), kSheetSide);
  Prepare(BrushOf({Stamp(4, 100, kStampColour, "Cheese")}, 0.0F));
  controller_->DrawPosition({0.5F, 0.5F});  // texels 3..6: 16, 4 of them in the clear corner
  // The clear 5 x 5 corner leaves 75 of 100 texels opaque, and those are the whole that the
  // percentage is taken from.
  EXPECT_FLOAT_EQ(percents_.back(), 12.0F / 75.0F * 100.0F);
  EXPECT_FALSE(IsStamped(5, 5));
  EXPECT_EQ(controller_->SheetTexture()->get_pixel32(5, 5).a, 0);
}

TEST_F(PizzaTest, StampsAreResampledTo100TexelsPerUnitOfTheirSprite) {
  // The side scales by 100 / ppu: 6 texels at 40 per unit become 6 x 2.5 = 15.
  for (const auto& [ppu, side] : {std::pair{100.0F, 6}, std::pair{50.0F, 12}, std::pair{40.0F, 15}}) {
    Brush brush;
    const auto stamp = brush.InitiateTexture(*Stamp(6, ppu, {1, 2, 3, 255}, "Shred"));
    EXPECT_EQ(stamp->width(), side) << ppu;
    EXPECT_EQ(stamp->height(), side) << ppu;
    // The far corner is read to show that the colour fills the resampled stamp right to its edge.
    EXPECT_EQ(stamp->get_pixel32(side - 1, side - 1), (engine::Color32{1, 2, 3, 255}));
  }
}

TEST_F(PizzaTest, StampsRotateThroughTheBrushesUnlessThereIsOne) {
  auto three = BrushOf({Stamp(2, 100, {1, 0, 0, 255}, "A"), Stamp(3, 100, {2, 0, 0, 255}, "B"),
                        Stamp(4, 100, {3, 0, 0, 255}, "C")},
                       0);
  EXPECT_EQ(three->GetNextBrush(), nullptr) << "nothing before PrepareBrush";
  three->PrepareBrush();
  std::vector<int> sides;
  // The fourth call wraps round to the first stamp, which leaves A as the current one for the
  // checks below.
  for (int i = 0; i < 4; ++i) sides.push_back(three->GetNextBrush()->width());
  EXPECT_EQ(sides, (std::vector<int>{2, 3, 4, 2}));
  EXPECT_EQ(three->Size(), (Brush::Size2{2, 2}));
  EXPECT_EQ(three->Pixels()->At(1, 1), (engine::Color32{1, 0, 0, 255}));
  // The stamp is 2 wide, so column 2 lies one past its last texel and is still readable.
  EXPECT_EQ(three->Pixels()->At(2, 1), (engine::Color32{0, 0, 0, 0})) << "the extra column is transparent";
  // GetBrush returns the current stamp without advancing; a step forward would give side 3.
  EXPECT_EQ(three->GetBrush()->width(), 2);

  auto one = BrushOf({Stamp(2, 100, {1, 0, 0, 255}, "A")}, 0);
  one->PrepareBrush();
  const auto first = one->GetNextBrush();
  EXPECT_EQ(one->GetNextBrush(), first);
  // The stamp keeps its identity, so a second PrepareBrush does not build new textures.
  one->PrepareBrush();  // once only
  EXPECT_EQ(one->GetNextBrush(), first);
}

TEST_F(BrushKitTest, AnUnpreparedBrushWithoutStampsStopsWithTheMessage) {
  Prepare(BrushOf({}, 0));
  // DrawBrush takes texel coordinates, so no world point or distance is involved; with no stamps
  // to prepare, the call must throw, and the exact text is part of the check.
  try {
    controller_->DrawBrush(5, 5);
    FAIL() << "no error";
  } catch (const engine::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "Brush is null!: Do you forget prepare the brush?");
  }
}

TEST_F(BrushKitTest, AnUnpreparedBrushIsPreparedAtTheFirstStamp) {
  controller_->SetSheet(sheet_->ref_as<engine::SpriteRenderer>());
  // Assigning the field goes round SetBrush, so the brush reaches DrawBrush still unprepared.
  controller_->brush = BrushOf({Stamp(4, 100, kStampColour, "Cheese")}, 0);
  controller_->DrawBrush(5, 5);
  EXPECT_TRUE(controller_->brush->IsPrepared());
  EXPECT_TRUE(IsStamped(5, 5));
}

}  // namespace
}  // namespace pizza_testing
