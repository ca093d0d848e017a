/*
 * Checks how the chosen pizza is built from a template and how its layers, ingredient pieces and
 * steam change with its state. The manager reads the choice from the preferences, creates the
 * matching pizza under the spawn place on first request and returns the same one afterwards. Fades
 * run over frames of 0.1 s, so tests step past them before reading alphas. Pieces carry a default
 * sorting order, a tint and a block flag, which the showing, hiding and baking calls work on.
 */
#include <memory>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Pizza::IngredientManager;
using Game::Scripts::Pizza::PizzaManager;
using Game::Scripts::Pizza::PizzasManager;
using Game::Scripts::Pizza::PizzaState;
using IngredientType::IngredientName;

// The kitchen's pizzas manager over two fixture templates: "OtherPizza"
// (Chili, listed first) and "TestPizza" (Margarita: layers, steam, three
// Basil pieces authored at orders 5, 9, 7, an Olive at 3, poured cheese at 2).
class PizzaTemplateTest : public PizzaTest {
 protected:
  PizzaTemplateTest() {
    engine::SceneObject& spawn = engine_.create_object("Spawn");
    spawn.transform().set_position({2.0F, -1.0F, 0.0F});
    engine::SceneObject& object = engine_.create_object("Pizzas");
    manager_ = &object.add_component<PizzasManager>();
    // The pizza wanted by default is second in the list, so taking the first entry would be
    // noticed.
    manager_->pizzas = {Load("OtherPizza"), Load("TestPizza")};
    manager_->respawnPosition = spawn.transform().ref_as<engine::Transform>();
  }
  std::shared_ptr<engine::Template> Load(const char* name) {
    return engine_.resources().load<engine::Template>(std::string("Pizza/Templates/") + name);
  }
  // The first call in a test creates the pizza, which also starts its opening fades; tests that
  // need settled alphas call Settle afterwards.
  PizzaManager& Pizza() {
    PizzaManager* pizza = manager_->GetPizzaToCook();
    EXPECT_NE(pizza, nullptr);
    return *pizza;
  }
  static float Alpha(const engine::Ref<engine::SpriteRenderer>& sprite) { return sprite->color.a; }
  // Steps well past every fade.
  void Settle() { Step(6); }

  PizzasManager* manager_ = nullptr;
};

TEST_F(PizzaTemplateTest, TheChosenPizzaIsCreatedOnceAtTheSpawnPlaceUnderIt) {
  PizzaManager& first = Pizza();
  EXPECT_EQ(&Pizza(), &first);
  EXPECT_EQ(first.PizzaName(), PizzaType::PizzaName::Margarita);
  EXPECT_EQ(first.transform().parent()->object().name(), "Spawn");
  // The pizza takes the spawn place's position, with no offset left over from its template.
  EXPECT_EQ(first.transform().position(), engine::Vector3(2.0F, -1.0F, 0.0F));
  // Only the chosen template is instantiated; the other one adds no PizzaManager to the scene.
  EXPECT_EQ(engine_.find_objects_of_type<PizzaManager>().size(), 1U);
}

TEST_F(PizzaTemplateTest, AMissCachesNothingAndTheNextCallSearchesAgain) {
  // A valid pizza name with no template in the list gives null, and a later change of the choice
  // is still honoured.
  PrefsHelper::SetPizzaIDToCook(static_cast<int>(PizzaType::PizzaName::Morska));
  EXPECT_EQ(manager_->GetPizzaToCook(), nullptr);
  PrefsHelper::SetPizzaIDToCook(static_cast<int>(PizzaType::PizzaName::Chili));
  ASSERT_NE(manager_->GetPizzaToCook(), nullptr);
  EXPECT_EQ(manager_->GetPizzaToCook()->PizzaName(), PizzaType::PizzaName::Chili);
}

TEST_F(PizzaTemplateTest, AnOutOfRangeChoiceRaisesTheChoicesError) {
  PrefsHelper::SetPizzaIDToCook(12);
  // A number outside the names throws, unlike a known name that merely has no template.
  EXPECT_THROW(manager_->GetPizzaToCook(), engine::ArgumentOutOfRangeError);
}

TEST_F(PizzaTemplateTest, PiecesOfOneIngredientEndLevelAndSortedAfterCreation) {
  PizzaManager& pizza = Pizza();
  std::vector<std::int32_t> orders;
  std::vector<std::int32_t> defaults;
  for (const auto& piece : pizza.ingredients) {
    orders.push_back(piece->ingredientOnPizzaSprite->sorting_order);
    defaults.push_back(piece->_defaultSortingOrder);
  }
  // The Basil pieces come in at 5, 9 and 7 and all end at 5; the list is then sorted by order,
  // which puts the cheese first.
  EXPECT_EQ(orders, (std::vector<std::int32_t>{2, 3, 5, 5, 5}));
  // The default follows the levelled order, so a raised piece later returns to 5 and not to its
  // authored 9 or 7.
  EXPECT_EQ(defaults, orders);
  // The evening-out found the names in authored order; asked after creation they follow the sorted list.
  EXPECT_EQ(pizza.IngredientNames(),
            (std::vector<IngredientName>{IngredientName::Basil, IngredientName::Olives, IngredientName::Mozzarella}));
  const std::vector<IngredientName> offered = {IngredientName::Mozzarella, IngredientName::Olives,
                                               IngredientName::Basil};
  // GetIngredientNames collects the names afresh from the sorted list and also replaces what
  // IngredientNames returns, hence the second check.
  EXPECT_EQ(pizza.GetIngredientNames(), offered);
  EXPECT_EQ(pizza.IngredientNames(), offered);
  // The three Basil pieces keep their authored list order.
  const std::vector<IngredientManager*> basil = pizza.GetIngredientsByName(IngredientName::Basil);
  // Equal orders must not shuffle the pieces: GetIngredientManagerAny takes the first match, so
  // the list order decides which piece it returns.
  ASSERT_EQ(basil.size(), 3U);
  EXPECT_EQ(basil[0]->object().name(), "Basil1");
  EXPECT_EQ(basil[1]->object().name(), "Basil2");
  EXPECT_EQ(basil[2]->object().name(), "Basil3");
  EXPECT_EQ(pizza.GetIngredientManagerAny(IngredientName::Basil), basil[0]);
  // An ingredient that is not on this pizza gives null.
  EXPECT_EQ(pizza.GetIngredientManagerAny(IngredientName::Ham), nullptr);
}

TEST_F(PizzaTemplateTest, ItStartsRawWithItsPiecesAndTypePicturesHidden) {
  PizzaManager& pizza = Pizza();
  Step(2);  // the fast fades end
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaBakedSprite), 0.0F);
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaDoughSprite), 1.0F);
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaDoughSauceSprite), 1.0F);
  // At 0.2 s the pieces are only part of the way through their fade.
  EXPECT_GT(Alpha(pizza.ingredients[0]->ingredientOnPizzaSprite), 0.0F);  // the pieces take 0.4 s
  Settle();
  for (const auto& piece : pizza.ingredients) {
    EXPECT_FLOAT_EQ(Alpha(piece->ingredientOnPizzaSprite), 0.0F);
    // The type picture loses its colour along with its alpha, so the whole colour is compared.
    EXPECT_EQ(piece->ingredientSprite->color, engine::Color::clear());
  }
  EXPECT_FALSE(pizza.hotParticleSystem->is_playing());
}

TEST_F(PizzaTemplateTest, ShowIngredientTintsRaisesAndFadesInOnlyPastedPieces) {
  PizzaManager& pizza = Pizza();
  Settle();
  IngredientManager& olive = *pizza.GetIngredientManagerAny(IngredientName::Olives);
  // The flag decides between the tint on a raised piece and plain white at the default order; with
  // false, the black passed in has no effect.
  pizza.ShowIngredient(olive, true, engine::Color::black());
  Settle();
  EXPECT_EQ(olive.ingredientOnPizzaSprite->color, engine::Color::black());
  EXPECT_EQ(olive.ingredientOnPizzaSprite->sorting_order, 3 + IngredientManager::TopSortingOrder);
  pizza.ShowIngredient(olive, false, engine::Color::black());
  Settle();
  EXPECT_EQ(olive.ingredientOnPizzaSprite->color, engine::Color::white());
  EXPECT_EQ(olive.ingredientOnPizzaSprite->sorting_order, 3);

  IngredientManager& cheese = *pizza.GetIngredientManagerAny(IngredientName::Mozzarella);
  pizza.ShowIngredient(cheese, true, engine::Color::black());
  Settle();
  // The cheese is poured rather than pasted, so it stays white, transparent and at its own order 2
  // even when asked to stand out.
  EXPECT_EQ(cheese.ingredientOnPizzaSprite->color, engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
  EXPECT_EQ(cheese.ingredientOnPizzaSprite->sorting_order, 2);
}

TEST_F(PizzaTemplateTest, TopOrderIsTheDefaultPlusEightAndNeverCumulative) {
  IngredientManager& basil = *Pizza().GetIngredientManagerAny(IngredientName::Basil);
  basil.SetTopOrder(true);
  // The second call starts from the default again: 5 + 8 = 13, not 21.
  basil.SetTopOrder(true);
  EXPECT_EQ(basil.ingredientOnPizzaSprite->sorting_order, 5 + 8);
  basil.SetTopOrder(false);
  EXPECT_EQ(basil.ingredientOnPizzaSprite->sorting_order, 5);
}

TEST_F(PizzaTemplateTest, ABlockedPieceIgnoresFadesTintsAndOrdersUntilBaking) {
  PizzaManager& pizza = Pizza();
  Settle();
  IngredientManager& olive = *pizza.GetIngredientManagerAny(IngredientName::Olives);
  // The piece starts hidden, so it is made visible before blocking; otherwise the hiding calls
  // below could not be seen to fail.
  olive.SetAlpha(1.0F);
  Settle();
  olive.SetIsBlocked(true);
  olive.SetAlpha(0.3F);
  olive.SetColor(engine::Color::red());
  olive.SetTopOrder(true);
  olive.RestoreAlphaOnPizza();
  pizza.ShowAs(PizzaState::SpeciesArrangement);
  // Hiding is tried both for the whole pizza and by name, since each is a separate way to reach
  // the piece.
  pizza.HideIngredients(false, false);
  pizza.HideIngredients(IngredientName::Olives, false, true);
  Settle();
  EXPECT_EQ(olive.ingredientOnPizzaSprite->color, engine::Color::white());
  EXPECT_EQ(olive.ingredientOnPizzaSprite->sorting_order, 3);

  pizza.ShowAs(PizzaState::Baked);
  // Baking lifts the block at once, and only then can the fade to 0 reach the piece.
  EXPECT_FALSE(olive.IsBlocked());
  Settle();
  EXPECT_FLOAT_EQ(Alpha(olive.ingredientOnPizzaSprite), 0.0F);
}

TEST_F(PizzaTemplateTest, HidingWithSkipBlockedHidesNothing) {
  PizzaManager& pizza = Pizza();
  Settle();
  IngredientManager& olive = *pizza.GetIngredientManagerAny(IngredientName::Olives);
  // Pieces start at alpha 0, so the olive is raised first to give the call something to hide. It
  // is not blocked here and still keeps its alpha.
  olive.SetAlpha(1.0F);
  Settle();
  pizza.HideIngredients(true, true);
  Settle();
  EXPECT_FLOAT_EQ(Alpha(olive.ingredientOnPizzaSprite), 1.0F);
}

TEST_F(PizzaTemplateTest, BakingSwapsTheLayersSwitchesTheUnderLayerOffAndStartsTheSteam) {
  PizzaManager& pizza = Pizza();
  Settle();
  pizza.ShowAs(PizzaState::Baked);
  Step(2);  // 0.2 s: the baked layer is in, dough and sauce still fading out
  // The baked layer finishes before the dough has gone, so the pizza is never left without a
  // visible layer between the two.
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaBakedSprite), 1.0F);
  EXPECT_GT(Alpha(pizza.pizzaDoughSprite), 0.0F);
  Step(2);
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaDoughSprite), 0.0F);
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaDoughSauceSprite), 0.0F);
  // The under-layer is deactivated as an object, not faded, so its active state is checked in
  // place of an alpha.
  EXPECT_FALSE(pizza.pizzaDoughIngredientSprite->object().active_self());
  EXPECT_TRUE(pizza.hotParticleSystem->is_playing());
}

TEST_F(PizzaTemplateTest, OnlyEnteringTheOvensZoneBakesAndEachEntryBakesAgain) {
  PizzaManager& pizza = Pizza();
  // The pizza gets its collider here, so that the zones have something to detect.
  pizza.object().add_component<engine::BoxCollider2D>();
  // Zones are 2 x 2 triggers that differ only in tag and place, so a difference in outcome comes
  // from the tag.
  const auto zone = [this](const char* tag, engine::Vector3 position) {
    engine::SceneObject& object = engine_.create_object(tag);
    object.set_tag(tag);
    object.transform().set_position(position);
    auto& collider = object.add_component<engine::BoxCollider2D>();
    collider.size = {2.0F, 2.0F};
    collider.is_trigger = true;
  };
  // This zone lies on the pizza's spawn place, so the two overlap from the start; with the wrong
  // tag the pizza must stay raw.
  zone("Floor", {2.0F, -1.0F, 0.0F});
  zone(PizzaManager::ForgeTag, {10.0F, 0.0F, 0.0F});
  Settle();
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaBakedSprite), 0.0F);

  pizza.transform().set_position({10.0F, 0.0F, 0.0F});
  Settle();
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaBakedSprite), 1.0F);
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaDoughSprite), 0.0F);
  EXPECT_TRUE(pizza.hotParticleSystem->is_playing());

  // The raw look is restored and the pizza moved out before any frame runs; the later return is
  // then a fresh entry, which has to bake it a second time.
  pizza.ShowAs(PizzaState::SpeciesArrangement);
  pizza.transform().set_position({2.0F, -1.0F, 0.0F});
  Settle();
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaBakedSprite), 0.0F);
  pizza.transform().set_position({10.0F, 0.0F, 0.0F});
  Settle();
  EXPECT_FLOAT_EQ(Alpha(pizza.pizzaBakedSprite), 1.0F);
}

}  // namespace
}  // namespace pizza_testing
