#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/classic/chain_checks.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/burrito_play.hpp"
#include "support/children/cake_play.hpp"
#include "support/children/cupcake_play.hpp"
#include "support/children/eclair_play.hpp"
#include "support/children/egg_play.hpp"
#include "support/children/jam_play.hpp"
#include "support/children/map_start.hpp"
#include "support/children/pancake_play.hpp"
#include "support/children/pizza_dish_child.hpp"
#include "support/children/pizza_kitchen_child.hpp"
#include "support/children/rolls_play.hpp"
#include "support/children/smoothie_play.hpp"
#include "support/children/sponge_cake_play.hpp"

namespace {

using test_support::ScriptedChild;

constexpr int kBackToTheMap = 40 * 60;

// The pizza: the intro, the Margherita chosen, the kitchen's seven steps, the
// eating cutscene and the map.
void PlayMargheritaToTheMap(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("PizzaIntro"));
  ASSERT_NO_FATAL_FAILURE(pizza_dish::ChooseThePizza(child, 0, "Margherita"));
  ASSERT_TRUE(child.wait_for_scene("PizzaCooking"));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_NO_FATAL_FAILURE(pizza_kitchen::CookInTheKitchen(child));
  ASSERT_TRUE(child.wait_for_scene("PizzaEating"));
  ASSERT_TRUE(child.wait_for_scene("Map", pizza_dish::kCutsceneFrames));
}

// A dish button of the map, the scenes its run passes before the map and the
// dish's own scripted child, which plays it to its end.
struct Visit {
  const char* button;
  const char* chain;
  void (*play)(ScriptedChild&);
};

constexpr Visit kVisits[] = {
    {"Dishes/Blin", "Blin Blin_Bake Blin_Decor Eating", classic_testing::pancakes::PlayToTheMap},
    {"Dishes/Keks", "Keks Keks_Bake Keks_Decor Eating", classic_testing::cupcakes::PlayToTheMap},
    {"Dishes/Tort", "Tort Tort_Bake Tort_Decor Eating", classic_testing::cake::PlayToTheMap},
    {"Dishes/Egg", "Egg Egg_Decor Eating", classic_testing::fried_eggs::PlayToTheMap},
    {"Dishes/Ekler", "Ekler EklerDecoration Eating", classic_testing::eclairs::PlayToTheMap},
    {"Dishes/Biscuit", "Biscuit BiscuitOven BiscuitDecoration Eating", classic_testing::sponge_cake::PlayToTheMap},
    {"Dishes/IceCream", "IceCream Eating", classic_testing::smoothie::PlayToTheMap},
    {"Dishes/NewJam", "NewJam NewJamStove NewJamInBank Eating", classic_testing::jam::PlayToTheMap},
    {"Dishes/PizzaIntro", "PizzaIntro PizzaCooking PizzaEating", PlayMargheritaToTheMap},
    {"Dishes/Roles", "Roles Dragon", rolls_testing::PlayToTheMap},
    {"Dishes/CookingScene",
     "CookingScene CornCleaning CookingScene SlicingVegetables CookingScene MeatCooking Sunsgrita CookingScene",
     burrito_testing::PlayToTheMap},
};

// "A B" as the scene log prints it, the map after it.
std::string SceneLines(std::string_view chain) {
  std::string lines;
  while (!chain.empty()) {
    const auto end = chain.find(' ');
    lines += "scene: " + std::string(chain.substr(0, end)) + "\n";
    chain = end == std::string_view::npos ? std::string_view() : chain.substr(end + 1);
  }
  return lines + "scene: Map\n";
}

// One run from the map into every dish and back; its recording is the
// committed tests/e2e/all_dishes.input that game_headless replays (see
// tests/CMakeLists.txt), in the sanitizer pass with leak detection on.
TEST(AllDishes, FromTheMapIntoEveryDishAndBack) {
  ScriptedChild child({.seed = 7, .start_scene = "Map"});
  std::string road = "scene: Map\n";
  for (const Visit& visit : kVisits) {
    SCOPED_TRACE(visit.button);
    ASSERT_TRUE(child.wait_for_scene("Map", kBackToTheMap));
    ASSERT_TRUE(app_testing::WaitForTheMapToStart(child));
    ASSERT_TRUE(child.tap(visit.button));
    const std::string_view chain = visit.chain;
    ASSERT_TRUE(child.wait_for_scene(chain.substr(0, chain.find(' '))));
    visit.play(child);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(child.wait_for_scene("Map", kBackToTheMap));
    road += SceneLines(visit.chain);
  }
  EXPECT_EQ(child.scene_log(), road);
  classic_testing::ExpectNoErrors(child);
  for (const char* tag : {"DontDestroy", "DontDestroyFull", "bank"}) {
    EXPECT_EQ(child.find_tagged(tag), nullptr) << tag;
  }
  classic_testing::ExpectDishFlagsClear();
  child.keep_run("all_dishes");
}

}  // namespace
