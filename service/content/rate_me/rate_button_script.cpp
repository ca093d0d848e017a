/*
 * Holds the rate button back until a star is tapped, then turns its clicks into the shared
 * OnRateClicked event. Enabling locks the button and subscribes to star taps; a tap unlocks it and
 * starts the animation.
 */
#include "service/content/rate_me/rate_button_script.hpp"

#include "engine/core/scene_object.hpp"
#include "service/content/rate_me/rate_me_events.hpp"
#include "service/content/rate_me/rate_me_module.hpp"

namespace RateMePlugin {

void RateButtonScript::awake() {
  if (auto* button = object().get_component<engine::ui::Button>()) btn = button->ref_as<engine::ui::Button>();
}

void RateButtonScript::on_enable() {
  if (ignoreStars) return;
  if (btn) btn->set_interactable(false);
  RateMeEvents::Current().OnStarClicked += KWO::Bind(this, &RateButtonScript::OnStarTapped);
  SetAnimationEnabled(false);
}

void RateButtonScript::on_disable() {
  RateMeEvents::Current().OnStarClicked -= KWO::Bind(this, &RateButtonScript::OnStarTapped);
}

void RateButtonScript::OnStarTapped(bool, float) {
  if (btn) btn->set_interactable(true);
  SetAnimationEnabled(true);
}

void RateButtonScript::SetAnimationEnabled(bool enabled) {
  if (animator) animator->set_enabled(enabled);
}

void RateButtonScript::on_pointer_click(engine::ui::PointerEventData&) {
  // The flag is set before the event is raised, because the module's click handler reads it to
  // choose between the review and the negative count.
  if (ignoreStars) RateMeModule::StateOf().positive = true;
  auto& clicked = RateMeEvents::Current().OnRateClicked;
  // A missing button counts as interactable, so the click still goes through.
  if ((!btn || btn->interactable()) && clicked) clicked.Invoke();
}

}  // namespace RateMePlugin
