/*
 * Serves the hub's table: while enabled it turns taps into ingredient actions, and it stages the
 * ending. LastScene swaps in the fried meat and the folding tortilla, MeatComplete activates the
 * folding after a spoken line, and Finish hands back to the hub controller, which closes the
 * scene. The spoken waits and the mouth animation share one tween handle, which is killed on
 * disable.
 */
#include "game/burrito/scene/tortilla_cooking.hpp"

#include <array>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "game/burrito/folding/cook_meat_controller.hpp"
#include "game/burrito/folding/tortilla_controller.hpp"
#include "game/burrito/ingredients/tortilla_ingredient_controller.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/shell/kit/tap_manager_base.hpp"
#include "service/core/events/callback.hpp"

namespace Cooking {

namespace {

constexpr float kLineGap = 0.2F;
constexpr int kMeatTarget = 5;

TortillaCooking::State& TableState() { return engine::Engine::current().module_state<TortillaCooking::State>(); }

}  // namespace

engine::Ref<TortillaCooking> TortillaCooking::Instance() { return TableState().Instance; }

void TortillaCooking::awake() {
  if (!TableState().Instance) TableState().Instance = ref_as<TortillaCooking>();
}

void TortillaCooking::start() {
  // LastScene shows this object again, so start must run before it, or the folding tortilla would
  // end up hidden.
  if (m_TortillaController) m_TortillaController->object().set_active(false);
  StartIdle(_father);
  StartIdle(_gubbo);
}

void TortillaCooking::on_enable() {
  TouchSystem::TapManagerBase::OnObjectSimpleTap() += KWO::Bind(this, &TortillaCooking::OnTap);
}

void TortillaCooking::on_disable() {
  _tweenSound.kill();
  // Binds the same object and method as on_enable, which is what identifies the handler to remove.
  TouchSystem::TapManagerBase::OnObjectSimpleTap() -= KWO::Bind(this, &TortillaCooking::OnTap);
}

void TortillaCooking::OnTap(engine::Ref<engine::SceneObject> picked) {
  if (!picked) return;
  if (auto* ingredient = picked->get_component<IngredientControllerBase>()) ingredient->ExecuteMe();
}

void TortillaCooking::ActiveCornWithPepper() {
  cornBowl->object().set_active(false);
  _corn->set_active(true);
}

void TortillaCooking::ActiveBowlWithPepper() {
  peper->object().set_active(false);
  _bowlWithPepper->set_active(true);
}

float TortillaCooking::SayAndAnimate(std::string_view phrase) {
  return Cooking::SayAndAnimate(*this, _tweenSound, phrase, _gubbo, _father);
}

void TortillaCooking::LastScene() {
  meat->object().set_active(false);
  m_CookMeat->object().set_active(true);
  m_CookMeat->Activate(m_AllMeatSprites);
  if (fingerController) fingerController->ShowFinger(kMeatTarget);
  m_TortillaController->object().set_active(true);
  // The cast gives null for an empty reference or another ingredient type, and then no flat
  // tortilla is hidden.
  if (auto* stack = dynamic_cast<TortillaIngredientController*>(tortilla.get())) stack->HideCurrentTortilla();
  OnStartTutorial().Invoke(m_CookMeat->transform().position());
}

void TortillaCooking::MeatComplete() {
  // The speech call stores its mouth tween first, then this assignment replaces the handle with
  // the pending continuation.
  _tweenSound = After(*this, SayAndAnimate("br-qz-149") + kLineGap, [this] {
    SayAndAnimate("br-qz-150");
    m_TortillaController->Activate();
  });
}

void TortillaCooking::Finish() {
  _tweenSound = After(*this, SayAndAnimate("br-qz-151") + kLineGap, [] {
    if (const engine::Ref<CookingController> hub = CookingController::Instance()) hub->EndScene();
  });
}

void TortillaCooking::NextPhase() {
  static constexpr std::array<const char*, 7> kNames{"tortilla", "chilli", "beans", "corn", "meat", "peper", "knife"};
  // Both arrays follow the numeric order of Phase: phase 4 picks the name "meat" in one and the
  // meat ingredient in the other.
  const std::array<engine::Ref<IngredientControllerBase>*, 7> ingredients{&tortilla, &chilli,  &beansBank, &cornBowl,
                                                                          &meat,     &peper, &knife};
  const auto index = static_cast<std::size_t>(currentPhase);
  if (index < kNames.size()) {
    engine::log_info(kNames[index]);
    if (*ingredients[index]) (*ingredients[index])->Activate();
  } else {
    engine::log_info("Unknown phase");
  }
  // Moves on even past knife: 6 becomes 7, and the next call logs "Unknown phase".
  currentPhase = static_cast<Phase>(static_cast<std::int32_t>(currentPhase) + 1);
}

}  // namespace Cooking
