#pragma once

#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/ui/button.hpp"
#include "game/shell/map/dish_on_click_controller.hpp"

namespace KWO {

// The map's opening, on scaled time: the mascot's house pops, 1.2 s later
// its dish buttons start appearing one by one (not waited for), 1 s later
// the second house pops, 1.2 s later its buttons appear, and after the last
// one's wait OnStart is raised.
class MapController : public engine::Script {
 public:
  static constexpr float kButtonShowTime = 0.2F;
  static constexpr float kButtonWait = 0.2F;
  static constexpr float kAfterFirstHouse = 1.2F;
  static constexpr float kBeforeSecondHouse = 1.0F;
  static constexpr float kAfterSecondHouse = 1.2F;

  engine::EventBinding<> OnStart;
  engine::Ref<engine::ui::Button> gubboHouseBtn;
  engine::Ref<engine::ui::Button> gmHouseBtn;
  std::vector<engine::Ref<DishOnClickController>> recipesBtnGubbo;
  std::vector<engine::Ref<DishOnClickController>> recipesBtnGM;

  // Every button at once to scale 0.
  static void HideButtons(const std::vector<engine::Ref<DishOnClickController>>& recipesBtn);
  // The house pop: to 1 in 0.15 s, to 1.3 and back three yoyo legs of
  // 0.2 s, back to 1 in 0.15 s; the house stops being interactable as that
  // last tween starts.
  static void ShowMainBtn(engine::ui::Button& playBtn);
  // Shows the buttons in list order, waiting `wait` after each.
  static engine::Coroutine ShowButtons(std::vector<engine::Ref<DishOnClickController>> recipesBtn, float time,
                                       float wait);

  void awake() override;
  void start() override;

 private:
  engine::Coroutine Opening();
};

}  // namespace KWO
