/*
 * Links the stars through one shared event: a pressed star sends its own x, and each enabled star
 * compares that with its own position, so no star needs a list of the others. Enabling a star
 * darkens it again.
 */
#include "service/content/rate_me/star_script.hpp"

#include "engine/core/scene_object.hpp"
#include "service/content/rate_me/rate_me_events.hpp"

namespace RateMePlugin {

void StarScript::awake() {
  if (auto* image = object().get_component<engine::ui::Image>()) starImage = image->ref_as<engine::ui::Image>();
}

void StarScript::on_enable() {
  SetActive(false);
  RateMeEvents::Current().OnStarClicked += KWO::Bind(this, &StarScript::CheckIfActive);
}

void StarScript::on_disable() { RateMeEvents::Current().OnStarClicked -= KWO::Bind(this, &StarScript::CheckIfActive); }

void StarScript::on_pointer_down(engine::ui::PointerEventData&) {
  auto& clicked = RateMeEvents::Current().OnStarClicked;
  if (clicked) clicked.Invoke(positive, object().transform().position().x);
}

// With stars at x 10, 20 and 30, a press on the second sends 20: the first two light up and the
// third goes dark.
void StarScript::CheckIfActive(bool, float x) { SetActive(object().transform().position().x <= x); }

void StarScript::SetActive(bool active) {
  if (!starImage) return;
  engine::Color color = starImage->color();
  color.a = active ? 1.F : inactive_alpha;
  starImage->set_color(color);
}

}  // namespace RateMePlugin
