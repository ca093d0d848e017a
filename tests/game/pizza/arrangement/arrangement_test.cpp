/*
 * Plays through the topping stage of a pizza: choosing an ingredient icon, dropping a piece on its
 * silhouette and pouring cheese layer by layer. Each test calls MakeKitchen and then
 * PreparePizzaIngredients before it uses an icon. Selecting an icon brings out that ingredient's
 * plates, and placing its last piece or finishing its last layer makes the icon inactive. Drags
 * are injected as screen positions, and Step runs the frames in which plates follow the pointer
 * and tweens play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/pizza/arrangement/arrangement_fixture.hpp"

namespace pizza_testing {
namespace {

// Completes the three icons in turn. The first two completions each select the next icon, the
// third finds none and raises the completion event instead, and repeating the third raises nothing
// more.
TEST_F(ArrangementTest, ThePanelOffersTheIngredientsInTheirOrderAndTheLastCompletionEndsTheArrangementOnce) {
  MakeKitchen();
  types_->PreparePizzaIngredients();
  ASSERT_EQ(types_->TypeControllers().size(), 3U);
  std::vector<IngredientName> offered;
  for (const auto& icon : types_->TypeControllers()) offered.push_back(icon->IngredientManager()->IngredientName());
  EXPECT_EQ(offered, (std::vector{IngredientName::Mozzarella, IngredientName::Olives, IngredientName::Basil}));
  int complete = 0;
  // Both events belong to their class rather than to an instance, so one handler hears whichever
  // icon is selected.
  IngredientsTypeManager::IngredientsArrangementComplete().add([&complete] { ++complete; });
  std::vector<IngredientName> selected;
  IngredientTypeController::IngredientTypeSelected().add(
      [&selected](IngredientTypeController& icon) { selected.push_back(icon.IngredientManager()->IngredientName()); });

  Icon(0).MarkAsComplete();
  EXPECT_TRUE(Icon(0).markAsCompleteImage->active_self()) << "ticked";
  EXPECT_EQ(selected, std::vector{IngredientName::Olives}) << "the next active icon is selected";
  Icon(1).MarkAsComplete();
  EXPECT_EQ(complete, 0);
  Icon(2).MarkAsComplete();
  EXPECT_EQ(complete, 1);
  // Three completions give two selections: Olives after the first and Basil after the second.
  EXPECT_EQ(selected.size(), 2U) << "no icon is left to select";
  Icon(2).MarkAsComplete();
  EXPECT_EQ(complete, 1);
  Step(7);
  EXPECT_FALSE(Icon(0).object().active_self()) << "shrunk away in 0.6 s";
}

// Selects basil twice and then olives, checking that a repeated choice leaves the layout alone and
// that a different choice puts the old one away.
TEST_F(ArrangementTest, SelectingShowsThePlateAndTheSilhouettesAndReselectingChangesNothing) {
  MakeKitchen();
  types_->PreparePizzaIngredients();
  for (const auto* plate : Plates(IngredientName::Basil)) EXPECT_FALSE(plate->active_self()) << "hidden until chosen";
  Icon(2).IngredientTypeSelect();
  Step(4);
  const std::vector<engine::SceneObject*> basil = Plates(IngredientName::Basil);
  // The size is asserted first, because the loops over the plates would pass on an empty list
  // without checking anything.
  ASSERT_EQ(basil.size(), 3U);
  for (const auto* plate : basil) EXPECT_TRUE(plate->active_self());
  // The length counts the pieces of the selected ingredient: 3 for the basil leaves here, 1 for
  // the olive below.
  EXPECT_EQ(species_->IngredientManagersLength(), 3);
  for (IngredientManager* piece : pizza_->GetIngredientsByName(IngredientName::Basil)) {
    EXPECT_EQ(piece->IngredientOnPizzaSprite()->color, engine::Color(0, 0, 0, 1)) << "a black silhouette";
  }
  Icon(2).IngredientTypeSelect();
  Step(4);
  for (const auto* plate : basil) EXPECT_TRUE(plate->active_self()) << "not put away and laid out again";

  Icon(1).IngredientTypeSelect();
  Step(4);
  for (const auto* plate : basil) EXPECT_FALSE(plate->active_self());
  // The silhouette of an ingredient that is no longer selected is hidden through its alpha, not by
  // its colour.
  EXPECT_FLOAT_EQ(pizza_->GetIngredientManagerAny(IngredientName::Basil)->IngredientOnPizzaSprite()->color.a, 0.0F);
  EXPECT_EQ(species_->IngredientManagersLength(), 1);
}

TEST_F(ArrangementTest, APieceDroppedOnItsSilhouetteIsPlacedForGoodAndAFailedDropPunchesItAtTheNextDrag) {
  MakeKitchen();
  types_->PreparePizzaIngredients();
  Icon(1).IngredientTypeSelect();
  Step();
  engine::SceneObject* plate = Plates(IngredientName::Olives).front();
  auto& item = *plate->get_component<PlateItemController>();
  IngredientManager& olive = *pizza_->GetIngredientManagerAny(IngredientName::Olives);
  // Both positions are copied before the first drag, since the plate moves with the pointer. Later
  // presses at this spot need the plate to be back there.
  const engine::Vector2 from{plate->transform().position().x, plate->transform().position().y};
  const engine::Vector2 pizza{olive.transform().position().x, olive.transform().position().y};
  const auto dragTo = [&](engine::Vector2 at) {
    inject_.press(Screen(from));
    Step();
    // The pointer is held at the target for 25 frames so that the dragged piece can catch up
    // before the release. The 10 frames after it give a failed piece time to return.
    for (int i = 0; i < 25; ++i) {
      inject_.move(Screen(at));
      Step();
    }
    inject_.release(Screen(at));
    Step(10);
  };
  dragTo({from.x, from.y + 1.5F});
  EXPECT_EQ(item.TriesToSet(), 1);
  // The size is taken after the failed drop has settled, so a difference two frames into the next
  // press comes from that press.
  const engine::Vector3 size = olive.transform().local_scale();
  inject_.press(Screen(from));
  Step(2);
  EXPECT_NE(olive.transform().local_scale(), size) << "the silhouette punches";
  inject_.release(Screen(from));
  Step(10);

  dragTo(pizza);
  EXPECT_FALSE(plate->active_self()) << "the plate piece goes, the placed piece stays";
  Step(6);  // 0.5 s later the piece is set
  EXPECT_TRUE(olive.IsBlocked());
  // A silhouette is black with red at 0, so red at 1 shows that the piece has its normal colour
  // again.
  EXPECT_EQ(olive.IngredientOnPizzaSprite()->color.r, 1.0F);
  EXPECT_FALSE(Icon(1).IsActive()) << "its only piece is placed";
}

// Stamps the brush over the sheet, row by row, until the plate's brush completes `layers` layers.
void PourLayers(PlateItemToPourController& plate, int layers) {
  // The layer count is remembered at the start of each layer, and the stamping stops as soon as it
  // changes. The isActive check ends the passes once the plate is done, and the limit of 20 passes
  // keeps a layer that never completes from looping forever.
  auto& brush = *plate.brushController;
  for (int layer = 0; layer < layers; ++layer) {
    const int left = plate.LayersToDraw();
    for (int pass = 0; pass < 20 && plate.LayersToDraw() == left && plate.isActive; ++pass) {
      // One row is 15 stamps, x = 2.5 to 9.5 in steps of 0.5. The row repeats every eight passes,
      // so pass 9 stamps again at y = 1.5.
      for (float x = 2.5F; x < 10.0F && plate.LayersToDraw() == left; x += 0.5F) {
        brush.DrawPosition({x, 0.5F + static_cast<float>(pass % 8)});
      }
    }
  }
}

TEST_F(ArrangementTest, ATwoLayerPourNeedsTwoFullSheetsWithTheProgressGoingOn) {
  // Set before MakeKitchen so that the pour plate is spawned for two layers.
  Cheese().layersToDraw = 2;
  MakeKitchen();
  types_->PreparePizzaIngredients();
  PlateItemToPourController& plate = PourPlate();
  std::vector<float> maxima;
  std::vector<float> progress;
  // The handlers are added before the icon is selected, because the selection sends the maximum: 2
  // layers x 50 = 100.
  plate.SetIndicatorMaxValue.add([&maxima](float value) { maxima.push_back(value); });
  plate.SetIndicatorProgress.add([&progress](float value) { progress.push_back(value); });
  Icon(0).IngredientTypeSelect();
  Step(10);
  ASSERT_TRUE(plate.object().active_self());
  EXPECT_EQ(maxima, std::vector{100.0F}) << "twice the brush's 50 %";

  PourLayers(plate, 1);
  EXPECT_EQ(plate.LayersToDraw(), 1);
  EXPECT_FLOAT_EQ(plate.TotalDrawProgress(), 50.0F);
  const float afterFirst = progress.back();
  // The report may pass 50, as the stamp that completes a layer can cover more than was still
  // needed, while TotalDrawProgress counts the finished layer as 50.
  EXPECT_GE(afterFirst, 50.0F);
  PourLayers(plate, 1);
  EXPECT_GT(progress.back(), 100.0F - 1e-3F);
  // The last but one report still belongs to the second layer. If progress began again at 0 for
  // each sheet, it would be below 50.
  EXPECT_GT(progress[progress.size() - 2], 50.0F) << "the second sheet's progress adds to the first";
  std::size_t sheets = 0;
  for (const auto* child : pizza_->pizzaDoughIngredientSprite->transform().children()) {
    sheets += child->object().name() == "Sheet result" ? 1 : 0;
  }
  EXPECT_EQ(sheets, 2U) << "a fresh copy for the second layer";
  EXPECT_FALSE(plate.isActive);
  EXPECT_TRUE(Cheese().IsBlocked());
  Step(7);
  EXPECT_EQ(plate.transform().position(), engine::Vector3(9, -3, 0)) << "off to its out place in 0.6 s";
  EXPECT_FALSE(Icon(0).IsActive());
}

// Drags the pour plate onto the pizza, away and back, then releases it there, watching the grater
// in each phase.
TEST_F(ArrangementTest, TheGraterRunsWhileThePourPlateIsOverThePizza) {
  MakeKitchen();
  types_->PreparePizzaIngredients();
  PlateItemToPourController& plate = PourPlate();
  auto& grater = engine_.create_object("Grater").add_component<Game::Scripts::Cooking::Controller::GreaseController>();
  plate.greaseController = grater.ref_as<Game::Scripts::Cooking::Controller::GreaseController>();
  Icon(0).IngredientTypeSelect();
  Step(10);  // the plate glides to its spawn place (5, -3)
  inject_.press(Screen({5, -3}));
  Step();
  bool grated = false;
  for (int i = 0; i < 30; ++i) {
    inject_.move(Screen({2, 0}));
    Step();
    const engine::Vector3 at = plate.transform().position();
    // The plate trails the pointer, so its own position decides. Only frames more than 1.5 units
    // from (2, 0) must be without grating; nearer ones may go either way, and one grating frame is
    // enough for the check after the loop.
    const bool near = engine::Vector2::distance({at.x, at.y}, {2, 0}) < 1.5F;
    if (!near) {
      EXPECT_FALSE(grater.IsGreasing());
    }
    grated = grated || grater.IsGreasing();
  }
  EXPECT_TRUE(grated);
  for (int i = 0; i < 30; ++i) {
    // The point (7, 3) is about 5.8 units from (2, 0), well outside the range used above.
    inject_.move(Screen({7, 3}));
    Step();
  }
  EXPECT_FALSE(grater.IsGreasing()) << "moved away";
  // The plate is brought back over the pizza before the release, so that the stop comes from
  // letting go and not from distance.
  inject_.move(Screen({2, 0}));
  for (int i = 0; i < 30; ++i) Step();
  inject_.release(Screen({2, 0}));
  Step();
  EXPECT_FALSE(grater.IsGreasing()) << "the release stops it";
}

}  // namespace
}  // namespace pizza_testing
