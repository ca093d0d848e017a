/*
 * Gives the hub tests a complete hub with known positions, clip lengths and animations. The member
 * initializers create the objects under an inactive root, then the constructor registers the clips
 * and Build connects the components to one another. A test may call Store to set the saved
 * progress, must call Open to wake everything, and then drives the hub with Tap and Run. Because
 * the objects sleep until Open, references can be filled in after the components have been added.
 */
#pragma once

#include <string>
#include <vector>

#include "burrito_fixture.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/burrito/folding/cook_meat_controller.hpp"
#include "game/burrito/folding/tortilla_controller.hpp"
#include "game/burrito/ingredients/chilli_sauce_ingredient.hpp"
#include "game/burrito/ingredients/multiple_ingredient_controller.hpp"
#include "game/burrito/ingredients/open_beans_bank.hpp"
#include "game/burrito/ingredients/table_ingredients.hpp"
#include "game/burrito/ingredients/tortilla_ingredient_controller.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/burrito/scene/tortilla_cooking.hpp"
#include "game/shell/kit/tap_manager_base.hpp"

namespace Burrito::testing {

// Shortens the wiring below: a component yields a reference of its own type, while a SceneObject
// picks the plain overload and yields a reference to the object itself.
template <class T>
engine::Ref<T> RefOf(T& component) {
  // The word `template` is required because the type of `component` depends on T; without it the
  // `<` would be read as a comparison.
  return component.template ref_as<T>();
}
inline engine::Ref<engine::SceneObject> RefOf(engine::SceneObject& object) { return object.ref(); }

// The hub built in code, as the scene file lays it out: the table, the stack
// of three tortillas, the bottle, the tin, the cob, the three spreads (beans
// stage 0, corn bowl stage 1, vegetable bowl stage 2), the fried-meat bowl
// and the folding tortilla; every voice key a clip of 1 s. The hub's objects
// wake when Open() activates them.
class HubTest : public BurritoTest {
 protected:
  // Runs after all the member initializers, so Build can rely on each object and component
  // declared at the bottom of the class.
  HubTest() {
    // One second per line makes the moments in the tests easy to add up: a line followed by a
    // pause of 0.2 s hands on after 1.2 s.
    for (const char* key : {"br-qz-108", "jy-48", "br-qz-109", "jy-49", "br-qz-110", "jy-51", "br-qz-113", "br-qz-114",
                            "jy-52", "br-qz-118", "br-qz-119", "br-qz-120", "br-qz-122", "br-qz-123", "jy-53",
                            "br-qz-124", "jy-54", "br-qz-125", "br-qz-148", "br-qz-149", "br-qz-150", "br-qz-151"}) {
      AddClip(key, 1);
    }
    for (const char* effect : {"MoveTortila", "OpeningPlug", "ClosePlug", "OpeningPlugBeans", "StackingBeans",
                               "MakeJuice"}) {
      AddClip(effect, 0.3);
    }
    AddClip("PouringSauce", 1);
    Build();
  }

  // `at` is a position in the scene and not an offset from the parent: TinCap at {3, 1, 0} under
  // Tin at {3, 0, 0} stands one unit above the tin. Left out, it puts the object at the origin.
  engine::SceneObject& Under(const std::string& name, engine::SceneObject& parent, engine::Vector3 at = {}) {
    engine::SceneObject& made = engine_.create_object(name);
    made.transform().set_parent(&parent.transform(), false);
    made.transform().set_position(at);
    return made;
  }
  // An empty object that serves as a place to move to or from.
  engine::Ref<engine::Transform> Point(const std::string& name, engine::Vector3 at) {
    return RefOf(Under(name, root, at).transform());
  }
  // Called from member initializers, so it may use only members declared before them: `root` and
  // `filling`. The bowls stand 2 units apart by stage, at x = 0, 2 and 4.
  Cooking::MultipleIngredientController& Spread(const std::string& name, int stage, int pieces, bool shown) {
    engine::SceneObject& bowl = Under(name, root, {static_cast<float>(stage) * 2, -2, 0});
    auto& spread = bowl.add_component<Cooking::MultipleIngredientController>();
    spread.stage = stage;
    spread.startPos = Point(name + "Start", {-2, 0, 0});
    spread.endPos = Point(name + "End", {2, 0, 0});
    // Pieces that leave the bowl end up under `filling`; the tests take the parent of corns[0] as
    // the sign that a step is done.
    spread.newParent = RefOf(filling.transform());
    for (int j = 0; j < pieces; ++j) {
      engine::SceneObject& piece = Under(name + std::to_string(j), bowl, {0, -2, 1});
      auto& mover = piece.add_component<IngredientMovementHandler>();
      mover._spriteIngredient = RefOf(piece.add_component<engine::SpriteRenderer>());
      // The two lists run in parallel: entry j of each belongs to the same piece.
      spread.corns.push_back(RefOf(piece.transform()));
      spread.ingredientMoves.push_back(RefOf(mover));
    }
    bowl.set_active(shown);
    return spread;
  }
  void Build() {
    // The two characters are made outside the hub, so they are moved under the root to sleep and
    // wake with the rest.
    mascot.transform().set_parent(&root.transform(), false);
    father.transform().set_parent(&root.transform(), false);
    for (int i = 0; i < 3; ++i) stack.tortillias.push_back(RefOf(Under("Tortilla" + std::to_string(i), stackObject)));
    bottle.cap = RefOf(Under("BottleCap", bottleObject, {0, 1, 0}));
    bottle.capOffPosition = Point("BottleCapOff", {1, 1, 0});
    bottle.bottleTortPos = Point("BottleOverTortilla", {0, 2, 0});
    bottle.sauce = RefOf(Under("Sauce", root));
    tin.cap = RefOf(Under("TinCap", tinObject, {3, 1, 0}).transform());
    tin._capOffPosition = Point("TinCapOff", {5, 1, 0});
    tin.beans = RefOf(beans);
    BuildFolding();
    table.tortilla = RefOf(stack);
    table.chilli = RefOf(bottle);
    table.beansBank = RefOf(tin);
    // The names cross here: `cornBowl` receives the cob, while `_corn` receives the object of the
    // corn bowl.
    table.cornBowl = RefOf(cob);
    table._corn = RefOf(corn.object());
    table._bowlWithPepper = RefOf(vegetables.object());
    table.meat = RefOf(meat);
    table.peper = RefOf(peper);
    table.m_CookMeat = RefOf(meatBowl);
    table.m_TortillaController = RefOf(folding);
    table.platePosition = Point("PlatePosition", {0, -1, 0});
    table._gubbo = RefOf(mascot);
    table._father = RefOf(father);
    // The hub and the table keep separate references to the same objects, so a replaced object has
    // to be set in both.
    hub._gubbo = RefOf(mascot);
    hub._father = RefOf(father);
    hub.m_Tortilla = RefOf(stack);
    hub.m_Chili = RefOf(bottle);
    hub.m_Beans = RefOf(tin);
    hub.m_Corn = RefOf(cob);
    // The same spread goes into `m_CornBowl` and `_corn`, and the vegetables likewise fill two
    // fields; `m_Corn` is the cob.
    hub.m_CornBowl = RefOf(corn);
    hub.m_PepperHolder = RefOf(vegetables);
    hub._beans = RefOf(beans);
    hub._corn = RefOf(corn);
    hub._pepperHolder = RefOf(vegetables);
    hub._tortillaCooking = RefOf(table);
  }
  void BuildFolding() {
    meatBowl.randomRadius = 0.1F;
    meatBowl.startPos = Point("MeatStart", {-1, 0, 0});
    meatBowl.endPos = Point("MeatEnd", {1, 0, 0});
    meatBowl.newParent = RefOf(filling.transform());
    meatBowl._gubbo = RefOf(mascot);
    // Piece j fills corns[j], ingredientMoves[j] and m_MeatParts[j], so the three lists must keep
    // the same length and order.
    for (int j = 0; j < 6; ++j) {
      engine::SceneObject& piece = Under("Meat" + std::to_string(j), meatBowl.object());
      piece.add_component<engine::SpriteRenderer>();
      meatBowl.corns.push_back(RefOf(piece.transform()));
      meatBowl.ingredientMoves.push_back(RefOf(piece.add_component<IngredientMovementHandler>()));
      meatBowl.m_MeatParts.push_back(RefOf(Under("BowlPart" + std::to_string(j), meatBowl.object())
                                               .add_component<engine::SpriteRenderer>()));
    }
    // Hidden from the start, so that the bowl appears only when the hub reaches the meat part.
    meatBowl.object().set_active(false);
    auto& skeleton = foldingObject.add_component<sk::SkeletonAnimation>();
    // The tests wait for exactly these lengths: 0.8 s for "2" and "3" and 1 s for "4". Changing
    // one here shifts the checks on the folds.
    skeleton.skeleton_data = SkeletonWith(
        {{"1_Idle", 1}, {"2", 0.8F}, {"2_Idle", 1}, {"3", 0.8F}, {"3_Idle", 1}, {"4", 1}, {"4_Idle", 1}});
    // Nothing here assigns the controller's m_Collider, which the tests read, so the collider must
    // be on this object before Open wakes it.
    foldingObject.add_component<engine::BoxCollider2D>();
    folding.m_SplashEffects = RefOf(Under("Highlight", foldingObject).add_component<engine::SpriteRenderer>());
    // One marker for each fold, all hidden, so a marker seen later was shown by the controller.
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& marker = Under("Splash" + std::to_string(i), foldingObject, {static_cast<float>(i), 1, 0});
      folding.m_SplashMask.push_back(RefOf(marker.add_component<engine::SpriteMask>()));
      marker.set_active(false);
    }
    // The masks begin away from their resting places at -3.71, -2.55 and 2.55, so a fold that
    // moves nothing would be noticed.
    folding.m_BottomIngradientMask = RefOf(Under("BottomMask", foldingObject, {0, -5, 0}).transform());
    folding.m_LeftIngradientMask = RefOf(Under("LeftMask", foldingObject, {-5, 0, 0}).transform());
    folding.m_RightIngradientMask = RefOf(Under("RightMask", foldingObject, {5, 0, 0}).transform());
  }
  // Wakes the hub: creation callbacks now, starts on the next frame.
  void Open() {
    root.set_active(true);
    Run(0.05);
  }
  // Call it before Open. Without it the key is absent and the hub starts from the beginning.
  void Store(int state) { engine_.prefs().set_int(Cooking::kProgressKey, state); }
  // Sends the tap through the shared event, as for any tapped object, so the ingredient itself
  // decides whether to accept it; `executable` is not looked at here.
  void Tap(Cooking::IngredientControllerBase& ingredient) {
    TouchSystem::TapManagerBase::OnObjectSimpleTap().Invoke(RefOf(ingredient.object()));
  }

  // Members are initialized in the order they are declared. The root comes first because the
  // others hang under it, `filling` precedes the spreads that refer to it, and each object
  // precedes the component added to it.
  engine::SceneObject& root = Inactive("Hub");
  sk::SkeletonAnimation& mascot = Character("Mascot");
  sk::SkeletonAnimation& father = Character("Father");
  engine::SceneObject& filling = Under("Filling", root);
  Cooking::TortillaCooking& table = Under("Table", root).add_component<Cooking::TortillaCooking>();
  engine::SceneObject& stackObject = Under("Stack", root, {-3, 0, 0});
  Cooking::TortillaIngredientController& stack = stackObject.add_component<Cooking::TortillaIngredientController>();
  engine::SceneObject& bottleObject = Under("Bottle", root, {1, 0, 0});
  Cooking::ChilliSauceIngredient& bottle = bottleObject.add_component<Cooking::ChilliSauceIngredient>();
  engine::SceneObject& tinObject = Under("Tin", root, {3, 0, 0});
  Cooking::OpenBeansBank& tin = tinObject.add_component<Cooking::OpenBeansBank>();
  Cooking::CornIngradient& cob = Under("Cob", root).add_component<Cooking::CornIngradient>();
  // Only the beans are visible at first; the corn and vegetable bowls wait for their own steps.
  Cooking::MultipleIngredientController& beans = Spread("Beans", 0, 8, true);
  Cooking::MultipleIngredientController& corn = Spread("CornBowl", 1, 10, false);
  Cooking::MultipleIngredientController& vegetables = Spread("VegetableBowl", 2, 10, false);
  Cooking::PepperIngredientController& meat = Under("Meat", root).add_component<Cooking::PepperIngredientController>();
  Cooking::PepperIngredientController& peper = Under("Peper", root).add_component<Cooking::PepperIngredientController>();
  Cooking::CookMeatController& meatBowl = Under("FriedMeat", root).add_component<Cooking::CookMeatController>();
  engine::SceneObject& foldingObject = Under("FoldingTortilla", root);
  Cooking::TortillaController& folding = foldingObject.add_component<Cooking::TortillaController>();
  Cooking::CookingController& hub = Under("CookingController", root).add_component<Cooking::CookingController>();
};

}  // namespace Burrito::testing
