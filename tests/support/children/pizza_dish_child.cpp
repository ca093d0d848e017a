#include "pizza_dish_child.hpp"

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/scenes/ingridient_panel_controller.hpp"
#include "map_start.hpp"

namespace pizza_dish {

// From the boot to the map's dish buttons: 6 s on the menu (the ads manager
// exists 5 s into a run), the fade cleared, Play, the map started.
void GoToTheMap(test_support::ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  child.step(6 * 60);
  ASSERT_TRUE(child.wait_fade_gone(120));
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  ASSERT_TRUE(child.wait_for_scene("Map"));
  ASSERT_TRUE(app_testing::WaitForTheMapToStart(child));
}

// On the intro: waits for the grid, taps the pizza `id`, checks that its card
// names `pizza`, waits for the choose button to grow and taps it.
void ChooseThePizza(test_support::ScriptedChild& child, int id, std::string_view pizza) {
  ASSERT_TRUE(child.wait_active("MenuCanvas/Grid", kOpeningFrames));
  ASSERT_TRUE(child.tap(std::string("MenuCanvas/Grid/Pizza") + std::to_string(id)));
  ASSERT_TRUE(child.wait_active("MenuCanvas/RecipeCard"));
  auto* panel = child.find("Director")->get_component<IngridientPanelController>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->currentPizza.name, pizza);
  const engine::Transform& choose = *panel->_buttonChoosePizza;
  ASSERT_TRUE(child.wait_until("the choose button to grow",
                               [&] { return choose.local_scale().x >= panel->_scaleButtonDefault.x; }));
  ASSERT_TRUE(child.tap("MenuCanvas/RecipeCard/Choose"));
}

// Every record the run logged stays below an error.
void ExpectNoErrorLogged(const test_support::ScriptedChild& child) {
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

}  // namespace pizza_dish
