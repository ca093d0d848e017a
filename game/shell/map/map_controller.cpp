/*
 * Plays the map's opening as a chain of coroutines and tweens. awake shrinks both rows of dish
 * buttons, then start launches Opening, which alternates between popping a house and showing its
 * row. A house pop runs through tween completions, from ShowMainBtn to PulseHouse to SettleHouse,
 * independently of Opening's waits. OnStart comes last, and other scripts can hang their work on
 * it.
 */
#include "game/shell/map/map_controller.hpp"

#include "engine/core/scene_object.hpp"
#include "tween/tw.hpp"

namespace KWO {

namespace {

constexpr float kPopIn = 0.15F;
constexpr float kPulseScale = 1.3F;
constexpr float kPulseLeg = 0.2F;
constexpr int kPulseLegs = 3;

engine::Ref<engine::Transform> TransformOf(engine::Component& component) {
  return component.object().transform().ref_as<engine::Transform>();
}

void SettleHouse(const engine::Ref<engine::ui::Button>& house) {
  if (!house) return;
  house->set_interactable(false);
  engine::tw::scale(TransformOf(*house), 1.0F, kPopIn);
}

void PulseHouse(const engine::Ref<engine::ui::Button>& house) {
  if (!house) return;
  // Three yoyo legs go 1 to 1.3, back to 1, and to 1.3 again, so the pulse ends enlarged and
  // SettleHouse has to bring the house back to 1.
  engine::tw::scale(TransformOf(*house), kPulseScale, kPulseLeg)
      .loops(kPulseLegs, engine::tw::LoopType::Yoyo)
      .on_complete([house] { SettleHouse(house); });
}

}  // namespace

void MapController::HideButtons(const std::vector<engine::Ref<DishOnClickController>>& recipesBtn) {
  for (const auto& button : recipesBtn) {
    if (button) button->ShowBtn(false, 0);
  }
}

void MapController::ShowMainBtn(engine::ui::Button& playBtn) {
  auto house = playBtn.ref_as<engine::ui::Button>();
  engine::tw::scale(TransformOf(playBtn), 1.0F, kPopIn).on_complete([house] { PulseHouse(house); });
}

// The list is taken by value because the coroutine still reads it after its caller has moved on.
engine::Coroutine MapController::ShowButtons(std::vector<engine::Ref<DishOnClickController>> recipesBtn, float time,
                                             float wait) {
  for (const auto& button : recipesBtn) {
    if (button) button->ShowBtn(true, time);
    // An empty entry still costs its wait, so a gap in the list shows as a pause in the row.
    co_yield engine::wait_seconds(wait);
  }
}

void MapController::awake() {
  HideButtons(recipesBtnGM);
  HideButtons(recipesBtnGubbo);
}

void MapController::start() { start_routine(engine::routine(Opening())); }

engine::Coroutine MapController::Opening() {
  if (gubboHouseBtn) ShowMainBtn(*gubboHouseBtn);
  co_yield engine::wait_seconds(kAfterFirstHouse);
  // Runs beside Opening: with 0.2 s per entry, five entries fill the 1 s before the second house,
  // and a longer row still appears while that house pops.
  start_routine(engine::routine(ShowButtons(recipesBtnGubbo, kButtonShowTime, kButtonWait)));
  co_yield engine::wait_seconds(kBeforeSecondHouse);
  if (gmHouseBtn) ShowMainBtn(*gmHouseBtn);
  co_yield engine::wait_seconds(kAfterSecondHouse);
  const engine::Yield second_row = engine::routine(ShowButtons(recipesBtnGM, kButtonShowTime, kButtonWait));
  // Unlike the first row, this one is waited for, so OnStart cannot come before its last button's
  // wait is over.
  co_yield second_row;
  if (OnStart.listener_count() > 0 || !OnStart.persistent_calls().empty()) OnStart.invoke();
}

}  // namespace KWO
