/*
 * Ties the panel's enabled state to the background fade, its entry in the ordered views and the
 * module's sound. Enabling starts all three; disabling stops the sound and removes the entry.
 */
#include "service/content/rate_me/panel_script.hpp"

#include <memory>

#include "engine/core/scene_object.hpp"
#include "service/content/rate_me/rate_me_module.hpp"
#include "service/core/utils/do_smooth_instruction.hpp"

namespace RateMePlugin {

void PanelScript::awake() {
  if (auto* image = object().get_component<engine::ui::Image>()) background = image->ref_as<engine::ui::Image>();
}

void PanelScript::on_enable() {
  auto dimming = std::make_shared<KWO::DoSmoothInstruction>(0.F, target_alpha, 1.F, [image = background](float alpha) {
    // Without a background image the fade has no effect.
    if (!image) return;
    engine::Color color = image->color();
    color.a = alpha;
    image->set_color(color);
  });
  start_routine(KWO::DoSmoothInstruction::AsRoutine(std::move(dimming)));
  KWO::OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::on_disable() {
  RateMeModule::PlaySound(false);
  KWO::OrderedViewsManager::RemoveView(this);
}

void PanelScript::OnVisibilityChanged(bool visible) {
  // Hiding by zero scale leaves the object enabled, so the view stays registered and can be shown
  // again.
  object().transform().set_local_scale(visible ? engine::Vector3::one() : engine::Vector3::zero());
}

}  // namespace RateMePlugin
